#include "platform/scene/Event.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

void Event::Invoke() {
  // A handler may destroy the object that owns this event (a button that
  // deletes itself); keep everything in memory until every call has run.
  Scene& scene = Scene::Current();
  scene.HoldDestroys();
  // Copies: a handler may also rebind this event.
  auto persistent = persistent_;
  auto listeners = listeners_;
  for (const auto& p : persistent) {
    GameObject* target = p.target.get();
    if (!target) {
      Log::Write("event: target " + p.targetName + " is gone (" + p.method + ")");
      continue;
    }
    bool called = false;
    for (auto& c : target->components()) {
      if (!c->IsAlive()) continue;
      const ComponentInfo* info = c->Info();
      if (!info || info->name != p.component) continue;
      called = c->CallMethod(p.method, p.arg);
      break;
    }
    if (!called) Log::Write("event: cannot call " + p.component + "." + p.method + " on " + p.targetName);
  }
  for (auto& l : listeners) l();
  scene.ReleaseDestroys();
}

}  // namespace tav
