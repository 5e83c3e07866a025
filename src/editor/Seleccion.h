#pragma once
// The UI object that has the selection: the button just pressed. Item
// buttons carry their data in their names, and handlers read it from here.
#include "platform/scene/GameObject.h"

namespace Seleccion {
// nullptr when nothing is selected or the scene has no event system.
tav::GameObject* Actual();
}  // namespace Seleccion
