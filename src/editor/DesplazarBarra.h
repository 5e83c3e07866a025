#pragma once
// The arrows at the ends of the category bar: each press moves the bar's
// scroll view by whole tiles (its wheel step), as a few wheel notches would.
//
// Scene field: vista (the object with the bar's ScrollRect).
#include "platform/scene/ComponentInfo.h"

class DesplazarBarra : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // Positive: towards the categories on the right.
  void Mover(int tiles);

  tav::Ref<tav::GameObject> vista;
};
