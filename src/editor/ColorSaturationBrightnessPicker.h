#pragma once
// The picker's saturation/brightness square (on the same object as a
// Draggable). Its background shows the pure hue; a drag sets saturation (x)
// and brightness (y), both 1 at the minimum edge and 0 at the maximum.
#include "platform/scene/ComponentInfo.h"
#include "platform/ui/Image.h"
#include "stage/HSBColor.h"

class ColorSaturationBrightnessPicker : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // "OnDrag": broadcasts "SetSaturationBrightness" (p.x, p.y).
  void OnDrag(tav::Vec3 p);
  // "SetHue": the background shows the pure hue.
  void SetHue(float hue);
  // "SetColor": background and thumb follow the colour.
  void SetColor(HSBColor c);

  // The graphic whose colour is the square's background (the pure hue; the
  // gradients over it turn it into every saturation and brightness).
  tav::Ref<tav::Image> backgroundMaterial;
};
