#pragma once
// Scene-level editor tests: the real Editor scene loaded headless over a
// fresh preference store in a temporary folder, with a virtual clock, and
// helpers that press its buttons through the event system (so the selected
// object is the pressed button, as in the app).
#include <gtest/gtest.h>

#include <string>

#include "data/DataTestSupport.h"
#include "editor/ControlJuego.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "stage/Slot.h"
#include "support/EngineReset.h"

namespace tav::test {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    Screen::SetSize(1080, 1920);
    RandomSource::OverrideDefaultSeed(false);
    ASSERT_TRUE(PreferenceStore::Open(dir_.path()));
    SceneLoadResult r = SceneManager::LoadScene("Editor");
    ASSERT_TRUE(r.ok) << r.error;
    Frames(1);
    cj = ControlJuego::Find();
    ASSERT_NE(cj, nullptr);
  }
  void TearDown() override {
    Scene::Current().Clear(true);
    RandomSource::OverrideDefaultSeed(false);
    PreferenceStore::CloseCurrent();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Scene::Current().Frame(1.0f / 60.0f);
  }
  static GameObject* Obj(const std::string& name) { return Scene::Current().FindIncludingInactive(name); }
  // Presses the button named `name` as a tap would, then runs a frame.
  // (A none entry and its button share their name: the button is meant.)
  static void Press(const std::string& name) {
    Button* b = nullptr;
    Scene::Current().Walk([&](GameObject* g) {
      if (!b && g->name() == name) b = g->GetComponent<Button>();
      return !b;
    });
    ASSERT_NE(b, nullptr) << "no button named " << name;
    ASSERT_TRUE(EventSystem::current()->Press(*b)) << name << " cannot be pressed";
    Frames(1);
  }
  // Opens a category with its bar button.
  static void Open(const std::string& key) { Press("Btn" + key); }

  static std::string SpriteOf(const std::string& slot) { return Slot::SpriteName(Obj(slot)); }
  static Color TintOf(const std::string& slot) { return Slot::Color(Obj(slot)); }
  static Vec3 PosOf(const std::string& slot) { return Obj(slot)->transform().localPosition(); }
  // Names of the entries of the open panel, in order.
  static std::vector<std::string> Entries(const std::string& key) {
    std::vector<std::string> out;
    if (GameObject* content = Scene::Current().Find("PANEL" + key))
      for (auto& ch : content->children())
        if (!ch->destroyed()) out.push_back(ch->name());
    return out;
  }

  TempDir dir_;
  ControlJuego* cj = nullptr;
};

}  // namespace tav::test
