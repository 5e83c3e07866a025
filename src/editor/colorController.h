#pragma once
// One colour swatch: its button tints the open category's slot with the
// swatch's own colour (the eyes' swatch tints the eye whites too).
#include "platform/scene/ComponentInfo.h"
#include "platform/ui/Image.h"

class colorController : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // Does nothing while no category is open.
  void AplicarColor();

  tav::Ref<tav::Image> imgColor;  // its colour is the swatch colour
};
