#pragma once
// Scene-level tests of the app shell: the real Start, Loading and Editor
// scenes headless over a fresh preference store, on the virtual clock, with
// a browser that opens nothing and a permission request that only counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataTestSupport.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/draw/Screen.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "shell/PermisoAlmacenamiento.h"
#include "shell/introScript.h"
#include "support/EngineReset.h"

namespace tav::test {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    Application::ResetForTests();
    Screen::SetSize(1080, 1920);
    ASSERT_TRUE(PreferenceStore::Open(dir_.path()));
    browser = std::make_shared<RecordingBrowser>();
    Browser::Set(browser);
    shell::SetPedirPermiso([this] { ++permissionAsks; });
  }
  void TearDown() override {
    Scene::Current().Clear(true);
    shell::SetPedirPermiso(nullptr);
    Browser::Set(nullptr);
    Application::ResetForTests();
    PreferenceStore::CloseCurrent();
  }

  // Frames as the runner runs them: the background loader, then the frame.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      SceneManager::Pump();
      Scene::Current().Frame(1.0f / 60.0f);
    }
  }
  static void LoadStart() {
    SceneLoadResult r = SceneManager::LoadScene("Start");
    ASSERT_TRUE(r.ok) << r.error;
    Frames(1);
  }
  static GameObject* Obj(const std::string& name) { return Scene::Current().FindIncludingInactive(name); }
  static bool Active(const std::string& name) {
    GameObject* g = Obj(name);
    return g && g->activeInHierarchy();
  }
  static std::string TextOf(const std::string& name) {
    GameObject* g = Obj(name);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  // Presses an active button as a tap would, then runs a frame.
  static void Press(const std::string& name) {
    GameObject* g = Scene::Current().Find(name);
    ASSERT_NE(g, nullptr) << "no active object " << name;
    Button* b = g->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << name << " is not a button";
    ASSERT_TRUE(EventSystem::current()->Press(*b)) << name << " cannot be pressed";
    Frames(1);
  }
  // Every audio source in the tree playing the music clip.
  static int MusicPlaying() {
    int n = 0;
    Scene::Current().Walk([&](GameObject* g) {
      for (auto* a : g->GetComponents<AudioSource>())
        if (a->clip && a->clip->name.find("musica") != std::string::npos && a->isPlaying()) ++n;
      return true;
    });
    return n;
  }
  static int Intros() {
    int n = 0;
    Scene::Current().Walk([&](GameObject* g) {
      n += static_cast<int>(g->GetComponents<introScript>().size());
      return true;
    });
    return n;
  }

  TempDir dir_;
  std::shared_ptr<RecordingBrowser> browser;
  int permissionAsks = 0;
};

}  // namespace tav::test
