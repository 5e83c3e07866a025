#pragma once
// Where a scene object goes while the window is wider than tall: its local
// position, and optionally its local scale and its rectangle's size (a zero
// value keeps the object's own). DisposicionEditor switches every object
// carrying one between its own placement and this one.
//
// Scene fields: pos, scale, size.
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class Apaisado : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // Puts the object in its wide-window placement, or back in the one it had
  // before the first switch.
  void Aplicar(bool apaisado);

  tav::Vec3 pos;
  tav::Vec3 scale{0, 0, 0};
  tav::Vec2 size{0, 0};

 private:
  struct Propia {
    tav::Vec3 pos, scale;
    tav::Vec2 size;
  };
  std::optional<Propia> propia_;
};
