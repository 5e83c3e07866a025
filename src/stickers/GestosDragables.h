#pragma once
// Sizing and turning stickers and labels, on the scene object
// "GestosDragables":
// - two fingers on one (the first of them on it, or their midpoint) pinch to
//   size it and twist to turn it, for as long as both stay down;
// - the mouse wheel sizes the one under the pointer (a notch away from the
//   user makes it larger), Shift+wheel turns it.
// The sticker layer must be shown; sizes stay within ObjetoDragable's limits.
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class GestosDragables : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  // Size factor per wheel notch and degrees per notch with Shift.
  static constexpr float kFactorPorPaso = 1.1f;
  static constexpr float kGradosPorPaso = 15.0f;

 private:
  void Rueda();
  void Pellizco();

  struct Gesto {
    tav::Ref<tav::GameObject> objeto;
    int dedoA = 0, dedoB = 0;
    float distancia0 = 0, angulo0 = 0;  // screen pixels, radians
    float escala0 = 1, rotacion0 = 0;
  };
  std::optional<Gesto> pellizco_;
};
