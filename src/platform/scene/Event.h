#pragma once
// Press actions of buttons and other UI events: the calls bound in the scene
// file (persistent) followed by the ones added at run time.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Object.h"

namespace tav {

class GameObject;

// Argument of a bound call: none, string, int, float or bool.
struct Arg {
  std::variant<std::monostate, std::string, int, float, bool> value;
  Arg() = default;
  Arg(std::string s) : value(std::move(s)) {}    // NOLINT
  Arg(const char* s) : value(std::string(s)) {}  // NOLINT
  Arg(int i) : value(i) {}                       // NOLINT
  Arg(float f) : value(f) {}                     // NOLINT
  Arg(bool b) : value(b) {}                      // NOLINT
  bool empty() const { return value.index() == 0; }
};

struct PersistentCall {
  Ref<GameObject> target;
  std::string targetName;  // for messages when the target is missing
  std::string component;   // registered component type name
  std::string method;
  Arg arg;
};

class Event {
 public:
  // Persistent calls first, in scene order, then run-time listeners in the
  // order they were added. Listeners added while invoking run next time.
  void Invoke();
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  // Removes the run-time listeners; calls bound in the scene file stay.
  void RemoveAllListeners() { listeners_.clear(); }
  void AddPersistent(PersistentCall c) { persistent_.push_back(std::move(c)); }
  const std::vector<PersistentCall>& persistent() const { return persistent_; }
  size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<PersistentCall> persistent_;
  std::vector<std::function<void()>> listeners_;
};

// An event that passes a value to its listeners (toggles, drop-downs, input fields).
template <class T>
class ValueEvent {
 public:
  void Invoke(const T& v) {
    auto copy = listeners_;
    for (auto& l : copy) l(v);
  }
  void AddListener(std::function<void(const T&)> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }

 private:
  std::vector<std::function<void(const T&)>> listeners_;
};

}  // namespace tav
