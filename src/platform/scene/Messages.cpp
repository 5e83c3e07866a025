#include "platform/scene/Messages.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

namespace {

void Collect(GameObject* go, bool subtree, std::vector<Ref<Component>>& out) {
  if (!go || !go->IsAlive()) return;
  if (subtree && !go->activeInHierarchy()) return;
  for (auto& c : go->components())
    if (c->IsAlive()) out.emplace_back(c.get());
  if (!subtree) return;
  for (auto& ch : go->children()) Collect(ch.get(), true, out);
}

int Deliver(GameObject* go, bool subtree, const std::string& message, const std::any& arg, SendMessageOptions options) {
  std::vector<Ref<Component>> targets;
  Collect(go, subtree, targets);
  int received = 0;
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c) continue;  // destroyed by an earlier receiver
    const ComponentInfo* info = c->Info();
    const ComponentInfo::MessageEntry* m = info ? info->FindMessage(message) : nullptr;
    if (!m) continue;
    if (m->call(*c, arg))
      ++received;
    else
      Log::Write("message " + message + ": wrong argument type for " + info->name + " on " + c->name());
  }
  if (received == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Write("message " + message + " has no receiver on " + (go ? go->name() : std::string("(none)")));
  return received;
}

}  // namespace

int SendMessage(GameObject* go, const std::string& message, const std::any& arg, SendMessageOptions options) {
  return Deliver(go, false, message, arg, options);
}

int BroadcastMessage(GameObject* root, const std::string& message, const std::any& arg, SendMessageOptions options) {
  return Deliver(root, true, message, arg, options);
}

}  // namespace tav
