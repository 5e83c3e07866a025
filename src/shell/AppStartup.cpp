#include "shell/AppStartup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/app/AppOptions.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/GifRecorder.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Browser.h"
#include "platform/services/Gallery.h"
#include "platform/services/ImagePicker.h"
#include "platform/services/RewardedAds.h"
#include "shell/EsperaAlmacen.h"
#include "shell/PermisoAlmacenamiento.h"
#include "shell/StartScript.h"

namespace shell {
namespace {

struct Folders {
  std::string data, gallery, camera;
  bool waiting = false;  // the store was in use at the start: EsperaAlmacen goes first
};
Folders& F() {
  static Folders f;
  return f;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string();
}

std::string Home() {
  std::string h = Env("HOME");
  return h.empty() ? std::string(".") : h;
}

constexpr double kIdleSecondsBeforeCheckpoint = 2.0;

void CheckpointWhenIdle() {
  if (tav::PreferenceStore::HasCurrent())
    CheckpointIfIdle(tav::PreferenceStore::Current(), tav::Input::pointerHeld(), kIdleSecondsBeforeCheckpoint);
}

// The part of the start that needs the store open.
void StartWithStore(const tav::AppOptions& o) {
  if (const auto& notice = tav::PreferenceStore::Current().DamageNotice()) tav::Log::Write(*notice);
  tav::files::SetDataFolder(F().data);
  // Partial files a killed run left (a GIF being written, a picture not yet
  // renamed) are removed; recent ones may be another run's.
  for (const std::string& folder : {F().data, F().gallery, F().camera})
    tav::files::RemoveStalePartials(folder, std::chrono::minutes(10));
  tav::GalleryService::SetCurrent(tav::GalleryService::ForFolder(F().gallery));
  tav::StoragePermission::SetCurrent(std::make_unique<tav::DesktopStoragePermission>(F().gallery));
  // The intro's permission request at the first start: on the desktop the
  // gallery's check (a writable album folder); nothing waits for it.
  SetPedirPermiso([] {
    if (!tav::StoragePermission::Current().Granted()) tav::Log::Write("intro: storage permission not granted");
  });
  // Headless runs (tests, CI) never start a browser; the links are logged.
  if (o.headless) tav::Browser::Set(std::make_shared<tav::RecordingBrowser>());
  static int idleHook = 0;
  if (idleHook == 0) idleHook = tav::Scene::Current().AddHook(tav::Scene::Phase::EndOfFrame, CheckpointWhenIdle);

  tav::InstallRewardedAdsScenarioHook();
  auto& hooks = tav::GetScenarioHooks();
  hooks.preference = [](const std::string& key) -> std::optional<std::string> {
    if (!tav::PreferenceStore::HasCurrent()) return std::nullopt;
    auto& store = tav::PreferenceStore::Current();
    if (auto i = store.GetInt(key)) return std::to_string(*i);
    return store.GetString(key);
  };
  // Whether an object's audio source is sounding (the music of "introController").
  hooks.properties["playing"] = [](tav::GameObject& g) -> std::optional<std::string> {
    auto* a = g.GetComponent<tav::AudioSource>();
    if (!a) return std::nullopt;
    return std::string(a->isPlaying() ? "true" : "false");
  };
  hooks.nextPick = [](const std::string& path, bool cancel) -> std::string {
    tav::ImagePicker::AnswerNext(cancel ? std::nullopt : std::optional<std::string>(path));
    return {};
  };
  hooks.permission = [](bool granted) -> std::string {
    tav::StoragePermission::SetCurrent(std::make_unique<tav::FixedStoragePermission>(granted));
    return {};
  };
  hooks.rootDir = [](const std::string& root) -> std::string {
    if (root == "data") return F().data;
    if (root == "gallery") return F().gallery;
    if (root == "camera") return F().camera;
    return {};
  };
}

bool Start(const tav::AppOptions& o) {
  F().data = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  F().gallery = o.galleryDir.empty() ? DefaultGalleryDir() : o.galleryDir;
  F().camera = o.cameraDir.empty() ? F().gallery : o.cameraDir;
  tav::GifRecorder::SetDefaultSaveFolder(F().camera);
  // The language, before the store's notices and the first scene's texts.
  tav::locale::SetLanguage(tav::locale::Choose(
      tav::locale::Remembered((std::filesystem::path(F().data) / StartScript::kArchivoIdioma).string()),
      [](const char* name) { return Env(name); }));
  // A short first wait: past it the window says why it waits (EsperaAlmacen).
  tav::PreferenceStore::OpenOptions first;
  first.wait = std::chrono::milliseconds(1000);
  auto store = tav::PreferenceStore::OpenAt(F().data, first);
  if (store) {
    tav::PreferenceStore::ReplaceCurrent(std::move(*store));
    StartWithStore(o);
    return true;
  }
  if (store.problem() != tav::Problem::InUse) {
    std::fprintf(stderr, "tavrelo: cannot open the data folder %s: %s\n", F().data.c_str(), store.error().c_str());
    return false;
  }
  // Another run is checking the store (or setting a damaged file aside):
  // the window says so and tries again; the first scene waits for it.
  std::fprintf(stderr, "tavrelo: %s (%s); trying again\n", store.error().c_str(), F().data.c_str());
  F().waiting = true;
  EsperaAlmacen::Preparar(F().data, [o] {
    F().waiting = false;
    StartWithStore(o);
    tav::SceneManager::LoadScene(o.scene);
  });
  return true;
}

void Exit() {
  if (!tav::PreferenceStore::HasCurrent()) return;
  // The app is closing: fold the write-ahead log now rather than during a frame.
  tav::Status st = tav::PreferenceStore::Current().Checkpoint();
  if (!st) tav::Log::Write("checkpoint at exit: " + st.error());
  tav::PreferenceStore::CloseCurrent();
}

}  // namespace

bool CheckpointIfIdle(tav::PreferenceStore& store, bool pointerHeld, double idleSeconds) {
  if (pointerHeld || store.writesSinceCheckpoint() == 0 || store.secondsSinceLastWrite() < idleSeconds) return false;
  tav::Status st = store.Checkpoint();
  if (!st) tav::Log::Write("idle checkpoint: " + st.error());
  return static_cast<bool>(st);
}

std::string DefaultDataDir() {
  std::string d = Env("TAVRELO_DATA_DIR");
  if (!d.empty()) return d;
  std::string xdg = Env("XDG_DATA_HOME");
  return (std::filesystem::path(xdg.empty() ? Home() + "/.local/share" : xdg) / "tavrelo").string();
}

std::string DefaultGalleryDir() {
  std::string d = Env("TAVRELO_GALLERY_DIR");
  if (!d.empty()) return d;
  return (std::filesystem::path(tav::DesktopPicturesDir()) / "Tavrelo").string();
}

const std::string& DataDir() { return F().data; }
const std::string& GalleryDir() { return F().gallery; }
const std::string& CameraDir() { return F().camera; }

void InstallAppHooks() {
  tav::SetAppStartHook(Start);
  tav::SetAppExitHook(Exit);
  tav::SetAppFirstSceneHook(
      [](const std::string& requested) { return F().waiting ? std::string("EsperaDatos") : requested; });
}

}  // namespace shell
