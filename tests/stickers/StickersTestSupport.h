#pragma once
// Scene-level fixture for the stickers and labels: a fresh preference store,
// a resource folder that is the generated one plus a small premium brooch
// sheet ("brocheCompra_0" … "brocheCompra_2", drawn like the first free
// brooches), the scene loaded and started, and touch helpers in canvas
// units (origin lower-left, y up; the screen is the 1080 x 1920 reference).
// Every test runs on the real editor scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "editor/ControlJuego.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace tav::test {

// Links every entry of the generated resource folder into `root`, except the
// brooch folder, whose manifest gains a premium set sharing the free pictures.
inline void MakeResourcesWithPremiumBrooches(const std::string& generated, const std::string& root) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(root) / "Sprites" / "broche");
  for (const auto& e : fs::directory_iterator(generated))
    if (e.path().filename() != "Sprites") fs::create_symlink(e.path(), fs::path(root) / e.path().filename());
  for (const auto& e : fs::directory_iterator(fs::path(generated) / "Sprites"))
    if (e.path().filename() != "broche") fs::create_symlink(e.path(), fs::path(root) / "Sprites" / e.path().filename());
  const fs::path src = fs::path(generated) / "Sprites" / "broche";
  for (const auto& e : fs::directory_iterator(src))
    if (e.path().filename() != "sprites.manifest")
      fs::create_symlink(e.path(), fs::path(root) / "Sprites" / "broche" / e.path().filename());
  std::ifstream in(src / "sprites.manifest");
  std::ostringstream out;
  std::string line, premium;
  while (std::getline(in, line)) {
    out << line << "\n";
    for (int i = 0; i < 3; ++i) {
      const std::string free = "sprite broche_" + std::to_string(i) + " ";
      if (line.rfind(free, 0) == 0)
        premium += "sprite brocheCompra_" + std::to_string(i) + " " + line.substr(free.size()) + "\n";
    }
  }
  std::ofstream(fs::path(root) / "Sprites" / "broche" / "sprites.manifest") << out.str() << premium;
}

class StickerSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Screen::SetSize(1080, 1920);
    resourcesRoot_ = Resources::Root();
    MakeResourcesWithPremiumBrooches(resourcesRoot_, dir_ / "resources");
    Resources::SetRoot(dir_ / "resources");
    Resources::ClearCache();
    auto opened = PreferenceStore::OpenAt(dir_ / "data");
    ASSERT_TRUE(opened) << opened.error();
    previous_ = PreferenceStore::ReplaceCurrent(std::move(*opened));
    SceneLoadResult r = SceneManager::LoadScene("Editor");
    ASSERT_TRUE(r.ok) << r.error;
    Frames(1);
    cj_ = ControlJuego::Find();
    ASSERT_NE(cj_, nullptr);
    capa_ = scene().FindIncludingInactive("ObjetosDrag");
    ASSERT_NE(capa_, nullptr);
  }
  void TearDown() override {
    SceneTest::TearDown();
    PreferenceStore::ReplaceCurrent(std::move(previous_));
    Resources::SetRoot(resourcesRoot_);
    Resources::ClearCache();
  }

  struct TouchAt {
    int finger;
    TouchPhase phase;
    Vec2 canvas;
  };
  // One frame carrying these touch events.
  void Step(const std::vector<TouchAt>& events) {
    Input::BeginFrame();
    for (const auto& e : events) Input::TouchEvent(e.finger, e.phase, Screen::CanvasToScreen(e.canvas));
    scene().Frame(1.0f / 60.0f);
  }
  void Touch(TouchPhase phase, Vec2 canvas) { Step({{0, phase, canvas}}); }
  // Frames without new events (held touches become stationary).
  void Hold(int frames) {
    for (int i = 0; i < frames; ++i) Step({});
  }
  // Drags touch 0 from a to b: began, a few moves, no end.
  void DragTo(Vec2 a, Vec2 b, int steps = 4) {
    Touch(TouchPhase::Began, a);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      Touch(TouchPhase::Moved, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }

  std::vector<GameObject*> Dragables() { return scene().FindGameObjectsWithTag("dragable"); }
  GameObject* Bin() { return scene().FindIncludingInactive("borrar"); }
  static Vec2 XY(const GameObject* go) {
    Vec3 p = go->transform().position();
    return {p.x, p.y};
  }

  TempDir dir_;
  std::unique_ptr<PreferenceStore> previous_;
  std::string resourcesRoot_;
  ControlJuego* cj_ = nullptr;
  GameObject* capa_ = nullptr;
};

}  // namespace tav::test
