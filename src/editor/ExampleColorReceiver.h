#pragma once
// Receives the picker's colours and tints the open category's slot live
// while the user drags; the apply button puts the last picked colour on
// whatever category is open then. Tints nothing while no category is open,
// but still keeps the colour. Starts from the colour the preview shows when
// the picker opens ("SetColor"), so it never holds an invisible tint.
#include "stage/HSBColor.h"
#include "platform/scene/ComponentInfo.h"

class ExampleColorReceiver : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // "OnColorChange" from the preview swatch.
  void OnColorChange(HSBColor c);
  // "SetColor" from the preview swatch as the picker starts.
  void SetColor(HSBColor c);
  void AplicarColor();

  tav::Color color;  // the preview's colour from the picker's start on
};
