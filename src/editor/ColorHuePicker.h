#pragma once
// The picker's hue strip (on the same object as a Draggable): a drag sets
// the hue of the whole picker, a picked colour places the strip's thumb.
// Hue 1 is at the strip's minimum-x edge, 0 at its maximum-x edge.
#include "platform/scene/ComponentInfo.h"
#include "stage/HSBColor.h"

class ColorHuePicker : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // "OnDrag" from the Draggable: broadcasts "SetHue" p.x from the picker.
  void OnDrag(tav::Vec3 p);
  // "SetColor": moves the thumb to the colour's hue.
  void SetColor(HSBColor c);
};
