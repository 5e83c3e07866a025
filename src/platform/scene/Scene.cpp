#include "platform/scene/Scene.h"

#include <algorithm>
#include <limits>

#include "platform/log/Log.h"
#include "platform/scene/SceneLoader.h"
#include "platform/time/Time.h"

namespace tav {

namespace routine_detail {
// WaitForSeconds computes its deadline from this clock, and RunRoutines compares against the same
// Time::time(), so the two must stay on one time base.
double SceneTimeNow() { return Time::time(); }
}  // namespace routine_detail

Scene& Scene::Current() {
  static Scene s;
  return s;
}

// Ownership goes to the parent's child list or to roots_. The returned pointer is only borrowed
// and ends when the object is freed.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(std::move(name), this);
  GameObject* raw = go.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(go));
  } else {
    roots_.push_back(std::move(go));
  }
  return raw;
}

GameObject* Scene::Instantiate(const TemplatePtr& tpl, GameObject* parent, const std::string& rename) {
  if (!tpl) {
    Log::Write("Instantiate: no template");
    return nullptr;
  }
  std::string err;
  GameObject* go = SceneLoader::Instantiate(*this, *tpl, parent, err);
  if (!go) {
    Log::Write("Instantiate " + tpl->name() + ": " + err);
    return nullptr;
  }
  // Without a rename, a template root "Enemy" becomes "Enemy" plus the copy suffix. An empty
  // rename counts as none.
  go->SetName(rename.empty() ? go->name() + Template::kCopySuffix : rename);
  return go;
}

// The stack holds raw pointers, so fn must not free objects still waiting on it. Returning false
// skips only that object's children, not the rest of the walk.
void Scene::Walk(const std::function<bool(GameObject*)>& fn) const {
  std::vector<GameObject*> stack;
  // Pushed in reverse so the first root is popped first. With roots A and B the stack is B, A; A's
  // children then go on top of B and are visited before it.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g->destroyed_) continue;
    if (!fn(g)) continue;
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
}

namespace {
GameObject* FindPath(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path, bool activeOnly) {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (auto& r : roots) {
    if (r->destroyed() || r->name() != first) continue;
    GameObject* g = r->FindChild(path.substr(slash + 1));
    if (!g) continue;
    if (activeOnly && !g->activeInHierarchy()) continue;
    return g;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::Find(const std::string& name) const {
  if (name.find('/') != std::string::npos) return FindPath(roots_, name, true);
  GameObject* found = nullptr;
  // Walk has no early exit, so after a hit the callback returns false for whatever is left on the
  // stack. Testing activeSelf is enough, because an object is reached only through active
  // ancestors.
  Walk([&](GameObject* g) {
    if (found || !g->activeSelf()) return false;  // an inactive object hides its subtree
    if (g->name() == name) found = g;
    return !found;
  });
  return found;
}

GameObject* Scene::FindIncludingInactive(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    // A path may also start below the roots: find its first segment anywhere.
    if (GameObject* g = FindPath(roots_, nameOrPath, false)) return g;
    size_t slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
    GameObject* found = nullptr;
    // Every object named like the first segment is tried until one has the rest of the path below
    // it, so an earlier namesake without that child does not end the search.
    Walk([&](GameObject* g) {
      if (found) return false;
      if (g->name() == first)
        if (GameObject* c = g->FindChild(rest)) found = c;
      return !found;
    });
    return found;
  }
  GameObject* found = nullptr;
  Walk([&](GameObject* g) {
    if (found) return false;
    if (g->name() == nameOrPath) found = g;
    return !found;
  });
  return found;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  Walk([&](GameObject* g) {
    if (found || !g->activeSelf()) return false;
    if (g->tag() == tag) found = g;
    return !found;
  });
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  Walk([&](GameObject* g) {
    if (!g->activeSelf()) return false;
    if (g->tag() == tag) out.push_back(g);
    return true;
  });
  return out;
}

// Only marks the subtree: lookups skip it and handles read as none, but the memory stays until
// FlushDestroys.
void Scene::KillTree(GameObject* go) {
  go->destroyed_ = true;
  for (auto& c : go->components_) c->Kill();
  for (auto& ch : go->children_) KillTree(ch.get());
  go->Kill();
}

// A second call on the same object does nothing. Outside a frame and with no hold, the object is
// already freed on return, so the caller must not use the pointer afterwards.
void Scene::Destroy(GameObject* go) {
  if (!go || go->destroyed_) return;
  // OnDisable while the subtree is still intact and readable.
  if (go->activeInHierarchy()) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->activeSelf_) continue;
      for (auto& c : g->components_)
        if (c->enabledCalled_) {
          // Cleared before the call, so a Destroy made from inside OnDisable does not send
          // OnDisable a second time.
          c->enabledCalled_ = false;
          c->OnDisable();
        }
      for (auto& ch : g->children_) stack.push_back(ch.get());
    }
  }
  KillTree(go);
  pendingDestroyObjects_.push_back(go);
  if (!inFrame_ && destroyHold_ == 0) FlushDestroys();
}

void Scene::Destroy(Component* c) {
  if (!c || !c->IsAlive()) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->Kill();
  pendingDestroyComponents_.push_back(c);
  if (!inFrame_ && destroyHold_ == 0) FlushDestroys();
}

void Scene::FlushDestroys() {
  // OnDestroy may destroy more; loop until quiet.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    // Taken out of the member first, because OnDestroy may queue more components while this batch
    // is being walked. Those are handled by the next turn of the outer loop.
    auto comps = std::move(pendingDestroyComponents_);
    pendingDestroyComponents_.clear();
    for (Component* c : comps) {
      GameObject* owner = c->gameObject_;
      if (owner->destroyed_) continue;  // freed with its object below
      StopRoutines(c);
      // A component whose Awake never ran gets no OnDestroy.
      if (c->awoken_) c->OnDestroy();
      auto& v = owner->components_;
      v.erase(std::remove_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }), v.end());
    }
    auto objs = std::move(pendingDestroyObjects_);
    pendingDestroyObjects_.clear();
    for (GameObject* go : objs) {
      // Skip objects whose ancestor is also being freed in this batch.
      bool ancestorPending = false;
      // If a parent and its child were both destroyed in one frame, only the parent is handled
      // here; freeing it frees the child too, and each OnDestroy runs once.
      for (GameObject* other : objs)
        if (other != go && go->IsDescendantOf(other)) ancestorPending = true;
      if (ancestorPending) continue;
      std::vector<GameObject*> stack{go};
      while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->components_) {
          StopRoutines(c.get());
          if (c->awoken_) c->OnDestroy();
        }
        for (auto& ch : g->children_) stack.push_back(ch.get());
      }
      auto& from = go->parent_ ? go->parent_->children_ : roots_;
      auto it = std::find_if(from.begin(), from.end(), [go](auto& p) { return p.get() == go; });
      if (it != from.end()) {
        // Moved out before the erase, so the list no longer contains the object when its
        // destructor runs at the end of this block.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        from.erase(it);
      }
    }
  }
}

void Scene::Clear(bool includePersistent) {
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if ((includePersistent || !r->persistent_) && !r->destroyed_) doomed.push_back(r.get());
  // Pretending to be in a frame makes Destroy only queue, so all roots are disabled and killed
  // before any memory is freed in one flush.
  bool was = inFrame_;
  inFrame_ = true;
  for (GameObject* g : doomed) Destroy(g);
  inFrame_ = was;
  // Under a hold (a handler that loads a scene outside a frame) the memory
  // waits for the release, as the handler may still be running on it.
  if (destroyHold_ == 0) FlushDestroys();
  // Delayed calls and routines of destroyed components die with them.
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return !d.owner; }),
                 delayed_.end());
  // Leftover fixed-step time must not carry over into the next scene.
  fixedAccumulator_ = 0;
}

int Scene::AddHook(Phase phase, std::function<void()> fn) {
  hooks_.push_back({nextHook_, phase, std::move(fn)});
  return nextHook_++;
}

void Scene::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Scene::RunHooks(Phase p) {
  // Runs over a copy, so a hook may add or remove hooks. A hook added during the pass waits for
  // the next one, and one removed during it still runs this time.
  auto copy = hooks_;
  for (auto& h : copy)
    if (h.phase == p) h.fn();
}

void Scene::AddDelayedCall(Component* owner, double seconds, std::function<void()> fn) {
  delayed_.push_back({owner, Time::time() + seconds, std::move(fn)});
}

void Scene::AddRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return;
  // Runs at once up to its first wait.
  if (!routine.Resume()) return;
  routines_.push_back(std::make_unique<Running>(Running{owner, std::move(routine), Time::frameCount()}));
}

// Only detaches the owner, since the routine to stop may be the one running now and its coroutine
// must not be destroyed under it. RunRoutines discards ownerless entries later.
void Scene::StopRoutines(Component* owner) {
  for (auto& r : routines_)
    if (r && r->owner.get() == owner) r->owner.reset();
}

void Scene::HoldAwake() { ++awakeHold_; }

void Scene::Adopt(Scene& staging) {
  std::vector<GameObject*> stack;
  for (auto& r : staging.roots_) {
    stack.push_back(r.get());
    roots_.push_back(std::move(r));
  }
  staging.roots_.clear();
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    // Descendants carry their own scene pointer, so the whole subtree is updated, not just the
    // roots.
    g->scene_ = this;
    for (auto& ch : g->children_) stack.push_back(ch.get());
  }
  for (auto& c : staging.awakeQueue_) awakeQueue_.push_back(std::move(c));
  staging.awakeQueue_.clear();
}

void Scene::ReleaseDestroys() {
  if (--destroyHold_ == 0 && !inFrame_) FlushDestroys();
}

void Scene::ReleaseAwake() {
  // Holds nest: only the outermost release runs the queue.
  if (--awakeHold_ > 0) return;
  HoldDestroys();
  auto queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  // Every Awake runs before the first OnEnable, so OnEnable can rely on the other components of
  // the batch being awake. The destroy hold keeps memory valid if one of these hooks destroys its
  // own object.
  for (auto& ref : queue) {
    Component* c = ref.get();
    if (!c || c->awoken_) continue;
    c->awoken_ = true;
    c->Awake();
  }
  for (auto& ref : queue) {
    Component* c = ref.get();
    if (c && c->enabled_ && c->gameObject_->activeInHierarchy() && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
  ReleaseDestroys();
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
  out.clear();
  Walk([&](GameObject* g) {
    if (!g->activeSelf()) return false;
    for (auto& c : g->components_)
      if (c->IsAlive() && c->enabled_ && c->awoken_) out.push_back(c.get());
    return true;
  });
}

void Scene::RunStarts(const std::vector<Component*>& comps) {
  // The state is checked again for each component, because an earlier Start may have disabled a
  // later one.
  for (Component* c : comps)
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
}

double Scene::NextScheduledTime() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Delayed& d : delayed_)
    if (d.owner) next = std::min(next, d.due);
  for (const auto& r : routines_) {
    // Paused routines do not count, as RunRoutines would not resume them. Delayed calls count even
    // when their owner is inactive, because Frame runs them for any live owner.
    if (!r || !r->owner || !r->owner->isActiveAndEnabled()) continue;
    const RoutineWait& w = r->routine.wait();
    next = std::min(next, w.kind == RoutineWait::Kind::Seconds ? w.until : Time::time());
  }
  return next;
}

void Scene::RunRoutines(bool endOfFrame) {
  const double now = Time::time();
  const uint64_t frame = Time::frameCount();
  size_t n = routines_.size();  // routines started now wait for the next pass
  for (size_t i = 0; i < n; ++i) {
    Running* r = routines_[i].get();
    if (!r) continue;
    if (!r->owner || !r->owner->isActiveAndEnabled()) {
      if (!r->owner) routines_[i].reset();
      continue;  // an inactive owner pauses its routines
    }
    const RoutineWait& w = r->routine.wait();
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::EndOfFrame:
        ready = endOfFrame;
        break;
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::None:
        ready = !endOfFrame && frame > r->waitSetFrame;
        break;
      case RoutineWait::Kind::Seconds:
        ready = !endOfFrame && now + 1e-6 >= w.until;
        break;
      case RoutineWait::Kind::Until:
        ready = !endOfFrame && w.predicate && w.predicate();
        break;
    }
    if (!ready) continue;
    // Resume may start new routines (push_back): keep no reference across it.
    Routine* routine = &routines_[i]->routine;
    bool more = routine->Resume();
    if (!more)
      routines_[i].reset();
    else
      routines_[i]->waitSetFrame = frame;
  }
  routines_.erase(std::remove(routines_.begin(), routines_.end(), nullptr), routines_.end());
}

void Scene::Frame(float dt) {
  inFrame_ = true;
  Time::BeginFrame(dt);
  std::vector<Component*> comps;
  CollectActiveComponents(comps);
  RunStarts(comps);

  fixedAccumulator_ += dt;
  const double fixed = Time::fixedDeltaTime();
  int steps = 0;
  Time::SetDeltaForFixedStep(true);
  // With a step of 0.02, a dt of 0.05 gives two steps and leaves about 0.01 for the next frame.
  // The small tolerance keeps rounding from losing a step that is due.
  while (fixedAccumulator_ + 1e-9 >= fixed && steps < kMaxFixedSteps) {
    fixedAccumulator_ -= fixed;
    ++steps;
    CollectActiveComponents(comps);
    for (Component* c : comps)
      if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    RunHooks(Phase::FixedStep);
  }
  // With a step of 0.02, a dt of 0.5 runs five steps and leaves about 0.4, which is dropped so
  // that one slow frame does not burden the following ones.
  if (steps == kMaxFixedSteps && fixedAccumulator_ > fixed) fixedAccumulator_ = 0;  // capped catch-up
  Time::SetDeltaForFixedStep(false);

  RunHooks(Phase::PreUpdate);
  // Collected again because fixed steps and hooks may have changed the tree. A component that
  // appeared after RunStarts has started_ unset, so its first Update waits until it has had its
  // Start in a later frame.
  CollectActiveComponents(comps);
  for (Component* c : comps)
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  RunHooks(Phase::PostUpdate);

  // Delayed calls due now, in the order they were scheduled.
  {
    const double now = Time::time();
    // Due calls leave delayed_ before any runs, because a call may schedule another and grow that
    // vector. A call added here waits for a later frame, even with zero delay.
    std::vector<Delayed> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
      if (!it->owner) {
        it = delayed_.erase(it);
      } else if (now + 1e-6 >= it->due) {
        due.push_back(std::move(*it));
        it = delayed_.erase(it);
      } else {
        ++it;
      }
    }
    // The owner is tested again, since an earlier call in this batch may have destroyed it.
    for (auto& d : due)
      if (d.owner) d.fn();
  }
  RunRoutines(false);

  CollectActiveComponents(comps);
  for (Component* c : comps)
    if (c->started_ && c->isActiveAndEnabled()) c->OnGUI();

  RunRoutines(true);
  RunHooks(Phase::EndOfFrame);
  FlushDestroys();
  inFrame_ = false;
  if (endOfFrameAction_) {
    // Runs with inFrame_ already false, so destroys made by the action are not left for the next
    // frame. Moving it out first lets the action set a new one without it being overwritten.
    auto action = std::move(endOfFrameAction_);
    endOfFrameAction_ = nullptr;
    action();
  }
}

}  // namespace tav
