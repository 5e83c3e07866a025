#pragma once
// The live scene tree and its frame loop. There is one tree per process
// (Scene::Current()); loading a scene replaces its objects except those kept
// with DontDestroyOnLoad.
//
// One frame (Frame(dt)), in this order:
//   pending Starts → fixed steps (accumulator, at most kMaxFixedSteps) →
//   Update → delayed calls and routines → OnGUI → end-of-frame waits →
//   deferred destroys → pending scene activation.
// Input is gathered before and drawing done after by the runner.
//
// Look-ups never see destroyed objects. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace tav {

class Scene {
 public:
  static constexpr int kMaxFixedSteps = 5;
  static Scene& Current();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Instantiates a template under `parent` (nullptr: at the root). The new
  // root is named template-root-name + "(Clone)" unless `rename` is given.
  // nullptr (and a log line) when the template cannot be built.
  GameObject* Instantiate(const TemplatePtr& tpl, GameObject* parent, const std::string& rename = {});

  // ---- look-ups
  // First object active in the hierarchy whose name is exactly `name`, in
  // depth-first scene order. A name with '/' is a path from a root object
  // ("Canvas/Panel/btn"); every object on it must be active.
  GameObject* Find(const std::string& name) const;
  // Like Find but inactive objects included (tools, scenarios).
  GameObject* FindIncludingInactive(const std::string& nameOrPath) const;
  // First / all objects active in the hierarchy with exactly this tag, scene order.
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    Walk([&](GameObject* g) {
      if (found) return false;
      if (!includeInactive && !g->activeInHierarchy()) return false;
      if (auto* c = g->GetComponent<T>()) found = c;
      return !found;
    });
    return found;
  }
  // Visits live objects depth-first in scene order; return false from fn to
  // skip the object's children.
  void Walk(const std::function<bool(GameObject*)>& fn) const;

  // ---- destruction (deferred to the end of the frame; handles read as none at once)
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Destroys every object but the persistent ones (all of them with
  // includePersistent), at once (scene unload); while destroys are held,
  // their memory is freed on the release.
  void Clear(bool includePersistent = false);

  // ---- frame loop
  void Frame(float dt);
  bool inFrame() const { return inFrame_; }
  // Hooks for engine systems (physics runs in the fixed step, for example).
  enum class Phase { FixedStep, PreUpdate, PostUpdate, EndOfFrame };
  int AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(int id);

  // ---- deferred work (normally reached through Component)
  void AddDelayedCall(Component* owner, double seconds, std::function<void()> fn);
  void AddRoutine(Component* owner, Routine routine);
  void StopRoutines(Component* owner);
  size_t pendingDelayedCalls() const { return delayed_.size(); }
  // Scene time at which the next delayed call or waiting routine is due:
  // now when a routine waits for the next frame, the end of a frame or a
  // condition (polled every frame); infinity when nothing is scheduled.
  // An idle window may sleep until then.
  double NextScheduledTime() const;

  // Awake of components added while loading is held until the tree is built.
  void HoldAwake();
  void ReleaseAwake();
  bool holdingAwake() const { return awakeHold_ > 0; }
  void QueueAwake(Component* c) { awakeQueue_.emplace_back(c); }

  // While held (calls from inside component hooks outside a frame), destroys
  // wait; the last release frees them.
  void HoldDestroys() { ++destroyHold_; }
  void ReleaseDestroys();

  // Moves every root object of `staging` (a tree built away from the live
  // one) after this scene's roots, with the Awakes it holds. Call while this
  // scene holds Awake; the objects wake when it releases.
  void Adopt(Scene& staging);

  // Called by the scene manager at the end of a frame.
  void SetEndOfFrameAction(std::function<void()> fn) { endOfFrameAction_ = std::move(fn); }

 private:
  friend class GameObject;
  void CollectActiveComponents(std::vector<Component*>& out) const;
  void RunStarts(const std::vector<Component*>& comps);
  void RunRoutines(bool endOfFrame);
  void FlushDestroys();
  void KillTree(GameObject* go);
  void RunHooks(Phase p);

  struct Delayed {
    Ref<Component> owner;
    double due;
    std::function<void()> fn;
  };
  struct Running {
    Ref<Component> owner;
    Routine routine;
    uint64_t waitSetFrame;
  };
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> pendingDestroyObjects_;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<Delayed> delayed_;
  std::vector<std::unique_ptr<Running>> routines_;
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
  double fixedAccumulator_ = 0;
  bool inFrame_ = false;
  int awakeHold_ = 0;
  int destroyHold_ = 0;
  std::vector<Ref<Component>> awakeQueue_;
  std::function<void()> endOfFrameAction_;
};

}  // namespace tav
