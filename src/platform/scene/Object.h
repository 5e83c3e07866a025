#pragma once
// Base of everything in the scene tree (objects and components) and the
// handle that refers to one without owning it.
//
// Ownership: a parent owns its children and an object owns its components.
// Everything else holds a Ref<T>, which reads as none (nullptr) from the
// moment its target is destroyed — even before the memory is released at the
// end of the frame — and never dangles.
#include <cassert>
#include <memory>

namespace tav {

class Object {
 public:
  Object() : cell_(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *cell_ = nullptr; }

  // False from the moment Destroy was called on it (or on an ancestor).
  bool IsAlive() const { return *cell_ != nullptr; }

 protected:
  // Marks the object gone for every handle; called by Scene::Destroy.
  void Kill() { *cell_ = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class Scene;
  std::shared_ptr<Object*> cell_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT(google-explicit-constructor): handles are made from pointers freely
    if (p) cell_ = static_cast<const Object*>(p)->cell_;
  }
  template <class U>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  // nullptr when empty or when the target was destroyed.
  T* get() const { return cell_ && *cell_ ? static_cast<T*>(*cell_) : nullptr; }
  T* operator->() const {
    T* p = get();
    assert(p && "Ref: the object is gone");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { cell_.reset(); }

 private:
  std::shared_ptr<Object*> cell_;
};

}  // namespace tav
