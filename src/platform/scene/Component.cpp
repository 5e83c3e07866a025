#include "platform/scene/Component.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // Before Awake, or on an inactive object, only the flag changes; GameObject reads it when it
  // later delivers OnEnable.
  if (!awoken_ || !gameObject_->activeInHierarchy()) return;
  if (e && !enabledCalled_) {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) still gets its
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && IsAlive() && gameObject_->activeInHierarchy(); }

void Component::Invoke(float seconds, std::function<void()> fn) {
  gameObject_->scene()->AddDelayedCall(this, seconds, std::move(fn));
}

void Component::Invoke(const std::string& method, float seconds) {
  const ComponentInfo* info = Info();
  // The name is checked here because the delayed call ignores CallMethod's result.
  if (!info || !info->FindMethod(method)) {
    Log::Write("Invoke: no method " + method + " on " + name());
    return;
  }
  gameObject_->scene()->AddDelayedCall(this, seconds, [this, method] { CallMethod(method, Arg{}); });
}

void Component::StartCoroutine(Routine routine) { gameObject_->scene()->AddRoutine(this, std::move(routine)); }
void Component::StopAllCoroutines() { gameObject_->scene()->StopRoutines(this); }

// Component has virtual methods, so typeid of the object gives its concrete type, not Component.
const ComponentInfo* Component::Info() const { return ComponentRegistry::Find(std::type_index(typeid(*this))); }

bool Component::CallMethod(const std::string& method, const Arg& arg) {
  const ComponentInfo* info = Info();
  const ComponentInfo::MethodEntry* m = info ? info->FindMethod(method) : nullptr;
  if (!m) return false;
  Scene& scene = Scene::Current();
  scene.HoldDestroys();  // the method may destroy this very component
  bool ok = m->call(*this, arg);
  scene.ReleaseDestroys();
  return ok;
}

}  // namespace tav
