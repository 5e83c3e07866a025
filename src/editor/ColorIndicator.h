#pragma once
// The picker's preview swatch. It holds the picker's current colour, shows
// it, and tells the receiver ("OnColorChange") whenever the hue strip or
// the square changes it. At the picker's start, unless a colour was given
// before it ("SetColor": the colour of the part being coloured), the colour
// is taken from the swatch's own graphic and sent to the widgets.
#include "platform/scene/ComponentInfo.h"
#include "stage/HSBColor.h"

class ColorIndicator : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;
  // "SetHue" and "SetSaturationBrightness" from the widgets.
  void SetHue(float hue);
  void SetSaturationBrightness(tav::Vec2 sb);
  // "SetColor": a colour given from outside the widgets (a typed one) is
  // shown as the picker's own, without tinting anything.
  void SetColor(HSBColor c);

  HSBColor color;

 private:
  void Aplicar();
  bool recibido_ = false;
};
