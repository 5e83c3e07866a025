#pragma once
// Ending the program from app code: Quit() asks the runner to stop after the
// current frame (the window loop ends, the exit hook runs, the store closes
// as on a window close). Nothing is asked or saved. Main thread only.
namespace tav {

class Application {
 public:
  static void Quit();
  static bool quitRequested();
  // Forgets a request (tests, a runner starting again).
  static void ResetQuit();
};

}  // namespace tav
