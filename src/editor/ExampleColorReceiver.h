#pragma once
// Receives the picker's colours and tints the open category's slot (or,
// with the text panel open, the label) live while the user drags; the apply
// button puts the last picked colour on whatever is open then and closes the
// picker. An apply that changes nothing tints nothing and leaves the recent
// colours as they were. Tints nothing while nothing colourable is open, but
// still keeps the colour.
//
// Each time the picker opens it starts from the colour of what it colours
// (sent to the widgets as "SetColor"), and its hex field "InputHex" shows the
// picker's colour as it changes (#RRGGBB, or #RRGGBBAA when not opaque).
#include <optional>
#include <string>

#include "platform/scene/ComponentInfo.h"
#include "stage/HSBColor.h"

class ExampleColorReceiver : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // "OnColorChange" from the preview swatch.
  void OnColorChange(HSBColor c);
  // "SetColor" from the preview swatch as the picker starts.
  void SetColor(HSBColor c);
  // The apply button.
  void AplicarColor();
  void OnEnable() override;

  // The colour of what the picker colours now: the open part's tint, the
  // chosen label's colour; nullopt when nothing colourable is open.
  static std::optional<tav::Color> ColorActual();
  static std::string Hex(tav::Color c);

  tav::Color color;  // the preview's colour from the picker's start on

 private:
  // Tints what is open with `color`; false when it already had it.
  bool AplicarAlAbierto();
  void MostrarHex();
};
