#pragma once
// Drag behaviour of a text label (an object that is a UI button). A touch
// grabs the label when the UI has just selected this very label and no
// sticker lies over it at the finger; while the touch moves, that label
// alone follows the finger (labels may share a name). Only touch 0 counts; the
// stationary and cancelled phases do nothing, so a cancelled touch leaves the
// label grabbed until a later touch ends. When a touch ends with the label
// outside the character field (which masks it), it is put back at the
// nearest point inside the field, where it can be seen, dragged and deleted.
//
// Delete is bound to the label's own button: with the delete switch
// "tgDelete" on, it destroys this label (never another one of its name).
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

class DragButton : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  void Update() override;
  void Delete();

  // Offset from the label to the finger at grab time (finger - position).
  float deltaX = 0;
  float deltaY = 0;
  bool moveAllowed = false;

 private:
  bool EsSuperior(tav::Vec2 dedo) const;
};
