/*
 * Asks the current event system for the selection on every call, storing nothing.
 */
#include "editor/Seleccion.h"

#include "platform/ui/EventSystem.h"

namespace Seleccion {

tav::GameObject* Actual() {
  tav::EventSystem* es = tav::EventSystem::current();
  return es ? es->currentSelectedGameObject() : nullptr;
}

}  // namespace Seleccion
