#pragma once
// The tavrelo program: options, data folders, the scene and the main loop
// (a window with real time, or headless with virtual time).
//
// App code hooks in without platform/ including app headers:
//   SetAppStartHook  runs after the options are parsed, SDL and the screen
//                    are up and --fresh folders emptied, before the first
//                    scene loads (open the data store, set services, plug in
//                    scenario hooks). Returning false ends the program with
//                    exit code 1 (the hook prints why).
//   SetAppFirstSceneHook  given the scene the options ask for, names the
//                    scene loaded first (the app may put a screen of its own
//                    before it); without it, the one asked for.
//   SetAppExitHook   runs after the last frame, before the scene is cleared.
// Register them from main() or a static initialiser; the last one set wins.
#include <functional>
#include <string>

namespace tav {

struct AppOptions;

int RunApp(int argc, char** argv);

void SetAppStartHook(std::function<bool(const AppOptions&)> hook);
void SetAppFirstSceneHook(std::function<std::string(const std::string& requested)> hook);
void SetAppExitHook(std::function<void()> hook);

}  // namespace tav
