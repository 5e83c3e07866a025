#include "platform/scene/Event.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

void Event::Invoke() {
  for (const auto& p : persistent_) {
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
  auto copy = listeners_;
  for (auto& l : copy) l();
}

}  // namespace tav
