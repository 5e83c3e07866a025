#pragma once
// Scene tests of the UI: loads a scene from text, makes sure an EventSystem
// runs, and feeds the primary pointer in canvas units (origin lower-left,
// y up), converted to screen pixels as the runner would deliver them.
#include <string>

#include "platform/draw/Screen.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/EventSystem.h"
#include "support/SceneFixture.h"

namespace tav::test {

class UiTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override {
    SceneTest::TearDown();
    Screen::SetSize(1080, 1920);
  }
  // Loads <scene>…</scene> around `objects` and runs one frame so every
  // component has started; the journal starts empty after it.
  void Load(const std::string& objects) {
    auto r = SceneLoader::LoadString(scene(), "<scene name=\"t\">" + objects + "</scene>", "test.xml");
    ASSERT_TRUE(r.ok) << r.error;
    EventSystem::Ensure();
    Step();
    Journal().clear();  // life-cycle entries of the loaded components
  }
  EventSystem& es() { return EventSystem::Ensure(); }
  GameObject* Obj(const std::string& name) { return scene().FindIncludingInactive(name); }

  // One frame with touch 0 in `phase` at a canvas point.
  void Touch(TouchPhase phase, Vec2 canvas) {
    Input::BeginFrame();
    Input::TouchEvent(0, phase, Screen::CanvasToScreen(canvas));
    scene().Frame(1.0f / 60);
  }
  void Step() {
    Input::BeginFrame();
    scene().Frame(1.0f / 60);
  }
  void Tap(Vec2 p) {
    Touch(TouchPhase::Began, p);
    Touch(TouchPhase::Ended, p);
  }
  // Began at a, `steps` moved frames, ended at b.
  void Drag(Vec2 a, Vec2 b, int steps = 10) {
    Touch(TouchPhase::Began, a);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Touch(TouchPhase::Moved, {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)});
    }
    Touch(TouchPhase::Ended, b);
  }
  std::string Selected() {
    GameObject* g = es().currentSelectedGameObject();
    return g ? g->name() : "none";
  }
  int Count(const std::string& entry) {
    int n = 0;
    for (auto& j : Journal()) n += j == entry;
    return n;
  }
};

}  // namespace tav::test
