#pragma once
// A node of the scene tree: name, tag, active flag, transform, components and
// ordered children. A parent owns its children; the scene owns root objects.
//
// Create objects with Scene::CreateObject or by instantiating a template;
// destroy them with Scene::Destroy (deferred to the end of the frame).
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace tav {

class Scene;

class GameObject : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active; false once destroyed.
  bool activeInHierarchy() const;
  // Changes the active flag; components receive OnEnable / OnDisable as
  // their activeInHierarchy changes.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: to the scene root), as the last
  // child. With keepWorld the world position is kept, otherwise the local one.
  void SetParent(GameObject* parent, bool keepWorld = false);
  void SetSiblingIndex(size_t index);
  size_t GetSiblingIndex() const;
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return children_[i].get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Direct child with exactly this name, active or not; a path "a/b" walks
  // down several levels. nullptr when missing or destroyed.
  GameObject* FindChild(const std::string& nameOrPath) const;
  // "Root/Parent/Name".
  std::string Path() const;
  bool IsDescendantOf(const GameObject* ancestor) const;

  // Keeps this root object alive across scene loads.
  void DontDestroyOnLoad();
  bool persistent() const { return persistent_; }
  bool destroyed() const { return destroyed_; }
  Scene* scene() const { return scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  // The first component of type T (or derived), nullptr if none.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!IsComponentDead(*c))
        if (auto* p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!IsComponentDead(*c))
        if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
  }
  // This object first, then descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (auto* p = GetComponent<T>()) return p;
    for (auto& ch : children_) {
      if (ch->destroyed_) continue;
      if (auto* p = ch->GetComponentInChildren<T>(includeInactive)) return p;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* p = g->GetComponent<T>()) return p;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* AddComponentByName(const std::string& typeName);

 private:
  friend class Scene;
  static bool IsComponentDead(const Component& c) { return !c.IsAlive(); }
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace tav
