#pragma once
// The app's own life: a request to quit, honoured by the runner after the
// frame that made it (the window loop ends, then the exit hook runs as when
// the window is closed). Main thread only.
namespace tav {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  static void ResetForTests();
};

}  // namespace tav
