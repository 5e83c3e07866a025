#pragma once
// Gives each test an empty scene tree and a virtual clock, and clears both
// afterwards.
#include <gtest/gtest.h>

#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/EngineReset.h"
#include "support/TestComponents.h"

namespace tav::test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    Journal().clear();
  }
  void TearDown() override {
    Scene::Current().Clear(true);
    Journal().clear();
  }
  Scene& scene() { return Scene::Current(); }
  // Runs n frames of 1/60 s.
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) scene().Frame(dt);
  }
};

}  // namespace tav::test
