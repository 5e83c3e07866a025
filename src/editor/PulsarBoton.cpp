/*
 * Forwards a press to another button through the event system, and writes one log line when the
 * target, its Button or the event system is absent or Press fails.
 */
#include "editor/PulsarBoton.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

void PulsarBoton::Describe(tav::ComponentInfo& d) {
  d.Field("boton", &PulsarBoton::boton).Method("Pulsar", &PulsarBoton::Pulsar);
}

void PulsarBoton::Pulsar() {
  tav::GameObject* g = boton.get();
  tav::Button* b = g ? g->GetComponent<tav::Button>() : nullptr;
  tav::EventSystem* es = tav::EventSystem::current();
  if (!b || !es || !es->Press(*b)) tav::Log::Write("PulsarBoton: the target button cannot be pressed");
}

TAV_REGISTER_COMPONENT(PulsarBoton)
