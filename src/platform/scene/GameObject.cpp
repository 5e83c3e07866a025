/*
 * Keeps the object tree and tells components when their effective active state changes. A parent
 * owns its children and the scene owns the roots, so moving an object means moving its unique_ptr
 * between those lists. Changes to the active flag or the parent note the old state first, then let
 * PropagateActive compare it with the new one. The enabledCalled_ flag of each component keeps
 * OnEnable and OnDisable strictly alternating.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Scene.h"

namespace tav {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  // Starts at the object itself; one inactive or destroyed object anywhere up the chain makes
  // everything below it inactive.
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_ || g->destroyed_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

// Delivers OnEnable / OnDisable to this subtree after an active flag changed.
void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  // Switching an object under an inactive parent changes its own flag but not its effective state,
  // so no hook runs.
  if (now == wasActive) return;
  // Components are gathered before any hook runs, since a hook may add or move children and
  // components while the tree is being walked. Children are pushed in reverse so that the first
  // child is popped first, and parents come before their children.
  std::vector<GameObject*> stack{this};
  std::vector<Component*> comps;
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g != this && !g->activeSelf_) continue;  // its subtree did not change
    for (auto& c : g->components_) comps.push_back(c.get());
    for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
  }
  for (Component* c : comps) {
    // Checked again for each component, as an earlier hook may have destroyed or disabled it.
    if (!c->IsAlive() || !c->awoken_ || !c->enabled_) continue;
    if (now && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    } else if (!now && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) {
    // Still moves it to the end, like re-adding a child.
    if (newParent) SetSiblingIndex(newParent->children_.size() - 1);
    return;
  }
  assert(!(newParent && newParent->IsDescendantOf(this)) && "SetParent: would make a cycle");
  // World values depend on the chain of parents, so they must be read before parent_ changes.
  Vec3 world = transform_.position();
  Quat worldRot = transform_.rotation();
  bool was = activeInHierarchy();
  std::unique_ptr<GameObject> self;
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  for (auto it = from.begin(); it != from.end(); ++it)
    if (it->get() == this) {
      self = std::move(*it);
      from.erase(it);
      break;
    }
  assert(self && "SetParent: object not found under its parent");
  parent_ = newParent;
  auto& to = newParent ? newParent->children_ : scene_->roots_;
  to.push_back(std::move(self));
  if (keepWorld) {
    transform_.SetPosition(world);
    Quat parentRot = newParent ? newParent->transform_.rotation() : Quat{};
    // For a unit quaternion the conjugate is the inverse. With the parent turned 30 degrees and
    // the object 90 about the same axis, the local rotation becomes 60.
    Quat inv{-parentRot.x, -parentRot.y, -parentRot.z, parentRot.w};
    transform_.SetLocalRotation((inv * worldRot).Normalized());
  }
  // The new parent may be active where the old one was not, or the reverse.
  PropagateActive(was);
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& v = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  if (it == v.end()) return;
  auto self = std::move(*it);
  v.erase(it);
  // Clamped after the removal: with four siblings, index 3 meets a list of three and inserts at
  // the end, which is what SetParent relies on.
  index = std::min(index, v.size());
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

size_t GameObject::GetSiblingIndex() const {
  const auto& v = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i].get() == this) return i;
  return 0;
}

// Each part of the path matches the first living direct child of that name, inactive ones
// included. There is no backtracking: with two children named A, "A/B" looks for B only under the
// first.
GameObject* GameObject::FindChild(const std::string& nameOrPath) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = nameOrPath.find('/', start);
    std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    if (slash == std::string::npos) return const_cast<GameObject*>(next);
    cur = next;
    start = slash + 1;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
  return p;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* g = parent_; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::DontDestroyOnLoad() {
  if (parent_) {
    Log::Write("DontDestroyOnLoad only works for root objects: " + name_);
    return;
  }
  persistent_ = true;
}

// Takes ownership and sets the back pointer before any hook can use it. While the scene holds
// awakes the component is only queued; otherwise Awake and OnEnable run before this returns.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (scene_->holdingAwake()) {
    scene_->QueueAwake(raw);
    return;
  }
  // Keep this object in memory even if the component destroys it in Awake.
  Scene* scene = scene_;
  scene->HoldDestroys();
  // Set before Awake, so that a change of enabled or active state made inside Awake already
  // delivers its hooks.
  raw->awoken_ = true;
  raw->Awake();
  // Awake may have destroyed or disabled the component, or already caused its OnEnable, so each
  // case is tested before calling it.
  if (raw->IsAlive() && raw->enabled_ && activeInHierarchy() && !raw->enabledCalled_) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
  }
  scene->ReleaseDestroys();
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
  const ComponentInfo* info = ComponentRegistry::Find(typeName);
  return info ? info->add(*this) : nullptr;
}

}  // namespace tav
