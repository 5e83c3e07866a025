#pragma once
// The colour picker's pictures, made when the object is created and shown
// through the object's Image: the hue strip, the two overlays that turn the
// square's pure-hue background into every saturation and brightness, and
// the ring of a thumb. They follow the picker's value layout, which runs
// from 1 at the minimum edge to 0 at the maximum:
//
//   "tono"        hue 1 (left) … 0 (right), full saturation and brightness
//   "saturacion"  white, transparent on the left, opaque on the right
//   "brillo"      black, transparent at the bottom, opaque at the top
//   "anillo"      a white ring with a dark rim
//   "disco"       a white disc with a dark rim (a swatch, tinted by its Image)
//
// The textures are released with the component.
#include <string>

#include "platform/scene/ComponentInfo.h"

class GradienteColor : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Awake() override;
  void OnDestroy() override;

  std::string tipo = "tono";

 private:
  int texture_ = -1;
};
