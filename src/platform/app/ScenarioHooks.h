#pragma once
// How the scenario driver reaches subsystems it does not know: the UI layer
// plugs in presses, input fields, drop-downs, toggles and the properties of
// its elements; the app layer plugs in preferences, the gallery picker,
// adverts and permissions (typically from its start hook, see App.h).
//
// Every hook is optional. A command whose hook is unset fails with
// "<command>: not available in this build". Actions run inside a frame
// (before Update), so they may change the tree, load scenes and destroy
// objects as a real press would. Errors come back as a message; an empty
// message means success. Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace tav {

class GameObject;

struct ScenarioHooks {
  // Whether `go` is a pressable element (an interactable button; the driver
  // already checked that it is active in the hierarchy).
  std::function<bool(GameObject& go)> isPressable;
  // Presses `go` through the event system: it becomes the selected object
  // and its actions run.
  std::function<std::string(GameObject& go)> press;
  std::function<std::string(GameObject& go, const std::string& text)> setInputText;
  std::function<std::string(GameObject& go, int index)> setDropdown;
  std::function<std::string(GameObject& go, bool on)> setToggle;

  // Readers of object properties beyond the ones of the scene core (exists,
  // active, position, rotation, euler, scale, tag, children): "sprite",
  // "color", "text", "interactable", "fill", ... A reader returns nullopt
  // when the object has nothing to read ("text" then looks at descendants).
  std::map<std::string, std::function<std::optional<std::string>(GameObject& go)>> properties;

  // The stored preference KEY as text; nullopt when not stored.
  std::function<std::optional<std::string>(const std::string& key)> preference;
  // The next gallery pick completes with `path`, or is cancelled.
  std::function<std::string(const std::string& path, bool cancel)> nextPick;
  // How the next rewarded advert ends: finished, skipped, failed, not-ready.
  std::function<std::string(const std::string& outcome)> nextAd;
  std::function<std::string(bool granted)> permission;
  // The folder of a file root ("data", "gallery", "camera"); unset or empty
  // result: the --data-dir / --gallery-dir / --camera-dir option.
  std::function<std::string(const std::string& root)> rootDir;
};

// The hooks the driver uses; layers fill them in before a scenario runs.
ScenarioHooks& GetScenarioHooks();

}  // namespace tav
