#pragma once
// A behaviour attached to a GameObject. The scene calls the hooks in this
// order for each component:
//   Awake      once, when the object is created or loaded (active or not)
//   OnEnable   whenever the object becomes active in the hierarchy
//   Start      once, before its first Update, and only while active
//   FixedUpdate at the fixed rate, Update every frame, OnGUI every frame
//   OnDisable  whenever the object stops being active in the hierarchy
//   OnDestroy  once, when destroyed (also on scene unload)
// All hooks run on the main thread.
#include <functional>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace tav {

class GameObject;
class Transform;
class ComponentInfo;
struct Arg;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Calls fn after `seconds` of scene time, on the first frame at or after
  // that moment; dropped if this component is destroyed first.
  void Invoke(float seconds, std::function<void()> fn);
  // The same for a method declared in the component's describe table.
  void Invoke(const std::string& method, float seconds);
  // Starts a routine owned by this component; it runs at once up to its
  // first wait and stops when the component is destroyed.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Describe table of the concrete type; nullptr for unregistered types.
  const ComponentInfo* Info() const;
  // Calls a method of the describe table by name; false when there is none
  // or the argument kind does not fit.
  bool CallMethod(const std::string& method, const Arg& arg);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace tav
