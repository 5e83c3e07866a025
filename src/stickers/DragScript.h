#pragma once
// Drag behaviour of a sprite sticker. A touch that begins over the sticker's
// own 2D collider (the top-most one the point query returns, so only one of
// several overlapping stickers) grabs it and shows the bin; while the touch
// moves the sticker follows the finger with the offset taken at the grab;
// when the touch ends the sticker is let go and the bin hidden. Only touch 0
// counts. Stationary and cancelled phases do nothing: a cancelled touch
// leaves the sticker grabbed and the bin shown, and the next touch's moves
// drag it with the old offset until that touch ends.
//
// The sticker is kept at local z -1 on every move, in front of the
// character. When a touch ends with the sticker outside the character field
// (which masks it), it is put back at the nearest point inside the field, so
// it never lingers unseen with its collider over the panels.
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

class DragScript : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  // Finds the bin "borrar" under "PanelPrincipal" (inactive included).
  void Start() override;
  void Update() override;

  // Offset from the sticker to the finger at grab time (finger - position).
  float deltaX = 0;
  float deltaY = 0;
  tav::Ref<tav::GameObject> btnBorrar;
  bool moveAllowed = false;
};
