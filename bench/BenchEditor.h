#pragma once
// The editor as the benchmarks drive it: a fresh store in a temporary data
// folder (removed again), the Editor scene loaded, and, unless told
// otherwise, SDL's software renderer over a w × h surface to draw it on.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace tav::bench {

// Every category button of the editor, by key ("Btn" + key opens its panel).
inline const char* const kCategories[] = {"piel",   "ojos",     "cejas",         "boca",         "nariz",   "cachetes",
                                          "orejas", "cuernos",  "cabelloFrente", "cabelloAtras", "colitas", "camiseta",
                                          "sueter", "vestido",  "pantalones",    "calcetines",   "zapatos", "guantes",
                                          "alas",   "cola",     "gorro",         "lentes",       "collar",  "adorno",
                                          "manos",  "sostener", "animal",        "extra",        "fondo",   "broche"};

// Resident-set high-water mark of the process, MB.
inline double PeakMB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct EditorOptions {
  int w = 1080, h = 1920;
  bool screen = true;  // a software screen to draw on; without one frames only update
  bool virtualTime = true;
  bool dataFolder = false;  // the app's data folder too (pictures, thumbnails)
  int warmFrames = 2;       // frames run after the scene loads
  // After the store opens, before the scene loads (seeding, services).
  std::function<void(const std::string& dir)> before = nullptr;
  // Last thing the editor does when it goes (services set by `before`).
  std::function<void()> after = nullptr;
};

class BenchEditor {
 public:
  // `tag` names the temporary folder (one per process).
  explicit BenchEditor(const std::string& tag, EditorOptions options = {}) : options_(std::move(options)) {
    dir = (std::filesystem::temp_directory_path() / ("tavrelo-" + tag + "-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    if (!PreferenceStore::Open(dir)) std::abort();
    if (options_.dataFolder) files::SetDataFolder(dir);
    Time::SetVirtual(options_.virtualTime);
    Screen::SetSize(options_.w, options_.h);
    if (options_.screen) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, options_.w, options_.h, 32, SDL_PIXELFORMAT_RGB888);
      sdl = SDL_CreateSoftwareRenderer(surface);
      renderer = std::make_unique<Renderer>(sdl);
      renderer->SetSoftwareTarget(surface);  // as the app's headless run draws
    }
    if (options_.before) options_.before(dir);
    if (!SceneManager::LoadScene("Editor").ok) std::abort();
    for (int i = 0; i < options_.warmFrames; ++i) Frame();
  }
  ~BenchEditor() {
    Scene::Current().Clear(true);
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    PreferenceStore::CloseCurrent();
    if (options_.after) options_.after();
    std::filesystem::remove_all(dir);
  }
  BenchEditor(const BenchEditor&) = delete;
  BenchEditor& operator=(const BenchEditor&) = delete;

  // One frame of scene time; drawn (and flushed) when there is a screen and
  // `draw` holds.
  void Frame(bool draw = true) {
    Scene::Current().Frame(1.0f / 60.0f);
    if (draw && renderer) {
      renderer->DrawScene(Scene::Current());
      SDL_RenderFlush(sdl);
    }
  }
  static GameObject* Obj(const std::string& name) { return Scene::Current().FindIncludingInactive(name); }
  // Presses the button of that object; a missing or refused button ends the run.
  static void Press(const std::string& name) {
    GameObject* go = Obj(name);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    if (!b || !EventSystem::current()->Press(*b)) std::abort();
  }

  std::string dir;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;

 private:
  EditorOptions options_;
};

}  // namespace tav::bench
