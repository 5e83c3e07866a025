#pragma once
// The app's own life: a request to quit, honoured by the runner after the
// frame that made it (the window loop ends, then the exit hook runs as when
// the window is closed). Main thread only.
namespace tav {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  // Whether the app may end itself: not in a browser, where a stopped loop
  // leaves a frozen page (the tab is closed by the user instead). Quit does
  // nothing there; the app hides its quit buttons.
  static bool CanQuit();
  static void SetCanQuitForTests(bool can);
  static void ResetForTests();
};

}  // namespace tav
