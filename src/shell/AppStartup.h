#pragma once
// Wires the app into the engine's runner: default folders, the preference
// store, the scenario hooks the app answers, and closing down cleanly.
#include <string>

namespace tav {
struct AppOptions;
class PreferenceStore;
}  // namespace tav

namespace shell {

// Registers the start and exit hooks of the runner. Call once from main().
void InstallAppHooks();

// Folds the store's write-ahead log in when something was written, nothing
// for `idleSeconds`, and no finger or button is down. True when it did.
// Run at the end of every frame; the store never checkpoints on its own.
bool CheckpointIfIdle(tav::PreferenceStore& store, bool pointerHeld, double idleSeconds);

// $XDG_DATA_HOME/tavrelo (or ~/.local/share/tavrelo), <Pictures folder>/Tavrelo
// (tav::DesktopPicturesDir); TAVRELO_DATA_DIR / TAVRELO_GALLERY_DIR override them.
std::string DefaultDataDir();
std::string DefaultGalleryDir();

// The folders in force after the command line (empty options take defaults).
const std::string& DataDir();
const std::string& GalleryDir();
const std::string& CameraDir();

}  // namespace shell
