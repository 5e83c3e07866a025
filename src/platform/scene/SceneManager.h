#pragma once
// Loads scenes by name from <asset dir>/scenes/<name>.xml into the live tree.
//
// LoadScene replaces the current objects (persistent ones stay) at the end
// of the current frame, or at once when called outside a frame.
//
// LoadSceneAsync loads in the background while frames keep running: a
// worker thread reads and parses the file, then Pump (once a frame, from
// the runner) builds the tree in slices away from the live scene — at most
// backgroundBudget() of work a frame in real time; a fixed number of
// elements a frame on the virtual clock, so headless runs are the same
// however fast they go (they also wait for the worker). Progress: 0.1 once
// the file is parsed, up to 0.9 as the tree is built; it stops at 0.9 while
// allowSceneActivation is false. The switch happens at the end of the frame
// after it is allowed, and progress is then 1 with isDone set. A new
// background load drops one still in progress. Main thread only.
#include <memory>
#include <string>

#include "platform/scene/SceneLoader.h"

namespace tav {

class AsyncOperation {
 public:
  float progress = 0;  // 0 to 1
  bool allowSceneActivation = true;
  bool isDone = false;
  std::string error;  // set (with isDone) when the scene could not be loaded
};

class SceneManager {
 public:
  static SceneLoadResult LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::string ScenePath(const std::string& name);
  // A scene's load done ahead, for the app's start: reads, parses and builds
  // scene `name` away from the live tree (no Awake yet), and LoadPrepared
  // puts it in place at once (outside a frame, main thread), which gives the
  // same tree and the same errors as LoadScene. Prepare may run on another
  // thread while no thread builds, loads or changes scenes, templates or
  // resources; nullptr with the error LoadScene would give.
  static std::shared_ptr<StagedScene> Prepare(const std::string& name, std::string& error);
  static SceneLoadResult LoadPrepared(const std::string& name, StagedScene& staged);
  // Runs the work of a background load; called by the runner once per frame
  // (before Scene::Frame). Harmless when nothing is loading.
  static void Pump();
  static bool loading();
  // Drops a background load in progress (what it built is freed without
  // any hook running); the app calls it before it closes.
  static void CancelBackgroundLoad();

  // Work a background load may do in one frame: seconds of building in real
  // time (default 4 ms), elements on the virtual clock (default 16).
  static void SetBackgroundBudget(double seconds, int virtualElements);
  static double backgroundBudget();
};

}  // namespace tav
