#pragma once
// A plainer form of applying a part, for scene buttons: the slot named by
// the category shows the sprite named like the pressed button. No click
// sound and none of the eye-white or dress rules of ControlJuego.
#include <string>

#include "platform/scene/ComponentInfo.h"

class OpcionSeleccionada : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // Slot `categoria` shows "Sprites/" + categoria + "/" + the selected
  // object's name (no sprite when there is none by that path).
  void CambiarItem(std::string categoria);
  // Ignores its argument: the object "Fondo" shows the sprite "fondo1", and
  // the loaded sprite's name (or "") goes to the diagnostic log.
  void CambiarFondo(std::string nombreFondo);
};
