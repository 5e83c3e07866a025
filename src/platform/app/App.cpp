#include "platform/app/App.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/app/AppOptions.h"
#include "platform/app/BrowserLoop.h"
#include "platform/app/RendererChoice.h"
#include "platform/app/Runner.h"
#include "platform/app/ScenarioDriver.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/audio/AudioDevice.h"
#include "platform/files/AppFolders.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextMemory.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace tav {
namespace {

std::function<bool(const AppOptions&)>& StartHook() {
  static std::function<bool(const AppOptions&)> h;
  return h;
}
std::function<std::string(const std::string&)>& FirstSceneHook() {
  static std::function<std::string(const std::string&)> h;
  return h;
}
std::function<void()>& ExitHook() {
  static std::function<void()> h;
  return h;
}

// --fresh: the folders named on the command line start empty.
void EmptyFolders(const AppOptions& o) {
  namespace fs = std::filesystem;
  for (const std::string* dir : {&o.dataDir, &o.galleryDir, &o.cameraDir}) {
    if (dir->empty()) continue;
    std::error_code ec;
    fs::remove_all(*dir, ec);
    fs::create_directories(*dir, ec);
  }
}

// Where the first frame's texts of `scene` are remembered; "" (nothing
// remembered) for a headless run unless a cache folder is named for it.
std::string FirstTextsFile(const AppOptions& o, const std::string& scene) {
  if (o.headless && !std::getenv("TAVRELO_CACHE_DIR")) return std::string();
  const std::string choice = RendererMemory::DefaultFile();
  if (choice.empty() || scene.empty()) return std::string();
  std::string name;
  for (char c : scene) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return std::filesystem::path(choice).parent_path().string() + "/first-texts-" + name + ".txt";
}

}  // namespace

void SetAppStartHook(std::function<bool(const AppOptions&)> hook) { StartHook() = std::move(hook); }
void SetAppExitHook(std::function<void()> hook) { ExitHook() = std::move(hook); }
void SetAppFirstSceneHook(std::function<std::string(const std::string&)> hook) { FirstSceneHook() = std::move(hook); }

int RunApp(int argc, char** argv) {
  AppOptions opt;
  std::string err;
  if (!ParseAppOptions(argc, argv, opt, err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 2;
  }
  if (opt.fresh) EmptyFolders(opt);
  // On the heap: in the browser the loop outlives this function.
  auto owned = std::make_unique<Runner>();
  Runner& runner = *owned;
  // The app's own start (its data folder and store) and the first scene's
  // build need no display, and a window's connection to one is most of its
  // start: they run beside it. Until the join the main thread touches only
  // SDL, the window and the renderer, the other thread only the store,
  // scenes, templates and resources; Awake and OnEnable run afterwards, on
  // the main thread, with audio and the renderer up as before. The sound
  // library is loaded there too, once the scene is built.
  //
  // The texts the last start's first frame rasterised are rasterised there
  // too, into a cache of their own (no renderer: pixels only) that the
  // renderer's takes over after the join; its fonts are touched by one
  // thread at a time. Made here so the font library starts up on this thread.
  bool started = true;
  std::string firstScene, loadError, textsFile;
  std::shared_ptr<StagedScene> staged;
  auto early = std::make_unique<TextCache>(nullptr);
  auto prepare = [&] {
    if (StartHook() && !StartHook()(opt)) {
      started = false;
      return;
    }
    firstScene = FirstSceneHook() ? FirstSceneHook()(opt.scene) : opt.scene;
    staged = SceneManager::Prepare(firstScene, loadError);
    textsFile = FirstTextsFile(opt, firstScene);
    for (const TextCache::RasterOrder& t : TextMemory(textsFile).Recall()) early->Prepare(t);
    AudioDevice::LoadLibraryAhead(opt.headless);
  };
  bool up = false;
#ifdef __EMSCRIPTEN__
  // A page's thread may start only once this one yields: one after the other.
  up = runner.Init(opt, err);
  if (up) prepare();
#else
  {
    std::thread beside(prepare);
    up = runner.Init(opt, err);
    beside.join();
  }
#endif
  if (!up) {
    std::fprintf(stderr, "tavrelo: %s\n", err.c_str());
    return 1;
  }
  if (!started) return 1;
  runner.renderer().textCache().Adopt(*early);
  early.reset();
  runner.RememberFirstTextsIn(textsFile);
  runner.ShowWindow(files::DataFolder().empty() ? std::string() : files::InDataFolder("window.txt"));
  SceneLoadResult r = staged ? SceneManager::LoadPrepared(firstScene, *staged) : SceneLoadResult{false, loadError};
  staged.reset();
  if (!r.ok) {
    std::fprintf(stderr, "tavrelo: %s\n", r.error.c_str());
    return 1;
  }

#ifdef __EMSCRIPTEN__
  // The page: the browser calls each frame after main() returns.
  if (opt.scenario.empty() && !opt.headless && opt.frames < 0) {
    BrowserLoop::Run(std::move(owned), [] {
      if (ExitHook()) ExitHook()();
    });
    return 0;
  }
#endif
  int status = 0;
  if (!opt.scenario.empty()) {
    ScenarioDriver driver(runner, GetScenarioHooks());
    status = driver.RunFile(opt.scenario, std::cerr);
    if (opt.frames > 0) runner.Loop(opt.frames);
  } else {
    runner.Loop(opt.frames >= 0 ? opt.frames : (opt.headless ? 1 : -1));
  }
  if (!opt.screenshot.empty()) {
    std::string path = opt.screenshot;
    if (!opt.screenshotDir.empty() && std::filesystem::path(path).is_relative())
      path = (std::filesystem::path(opt.screenshotDir) / path).string();
    if (!runner.renderer().SaveScreenshot(path, err)) {
      std::fprintf(stderr, "tavrelo: screenshot: %s\n", err.c_str());
      if (status == 0) status = 1;
    }
  }
  // A window remembered its first frame's texts once it was drawn; a
  // headless run draws only for its screenshot.
  TextMemory(textsFile).Remember(runner.renderer().textCache().firstFrame());
  runner.RememberWindowPlace();
  if (ExitHook()) ExitHook()();
  SceneManager::CancelBackgroundLoad();
  Scene::Current().Clear(true);
  return status;
}

}  // namespace tav
