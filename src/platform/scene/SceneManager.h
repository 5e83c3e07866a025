#pragma once
// Loads scenes by name from <asset dir>/scenes/<name>.xml into the live tree.
//
// LoadScene replaces the current objects (persistent ones stay) at the end
// of the current frame, or at once when called outside a frame.
// LoadSceneAsync parses and builds the new scene over the following frames
// with a progress value; progress stops at 0.9 while allowSceneActivation is
// false, and the switch happens at the end of the frame after it is allowed.
#include <memory>
#include <string>

#include "platform/scene/SceneLoader.h"

namespace tav {

class AsyncOperation {
 public:
  float progress = 0;                 // 0 to 1
  bool allowSceneActivation = true;
  bool isDone = false;
  std::string error;                  // set when the scene could not be loaded
};

class SceneManager {
 public:
  static SceneLoadResult LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static std::string ScenePath(const std::string& name);
  // Runs the work of a background load; called by the runner once per frame
  // (after Scene::Frame). Harmless when nothing is loading.
  static void Pump();
  static bool loading();
};

}  // namespace tav
