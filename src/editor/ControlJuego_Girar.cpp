// The load-time flip: brings a slot into its flipped state. The held object
// ("sostener") rests beside the body at a tilt of 120°; mirrored it sits on
// the positive-x side at 240°. Every other slot is mirrored by a half turn
// about y.
#include <cmath>

#include "editor/ControlJuego.h"
#include "stage/Slot.h"

void ControlJuego::rotarObjetoActivo(std::string panelActivo) {
  tav::GameObject* slot = BuscarSlot(panelActivo);
  if (!slot) return;
  tav::Transform& t = slot->transform();
  if (panelActivo == "sostener") {
    tav::Vec3 p = t.localPosition();
    t.SetLocalPosition({std::fabs(p.x), p.y, 0});
    if (t.localEulerAngles().z <= 121) t.RotateZ(120);
    return;
  }
  t.SetLocalRotation(Slot::kGirado);
}
