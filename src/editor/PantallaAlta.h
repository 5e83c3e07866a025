#pragma once
// Where a scene object goes while a portrait window is taller than the
// 9 : 16 reference canvas. The editor then shows the canvas's whole width and
// the extra height below its foot (`AltoExtra`, canvas units), so the top bar
// stays at the window's top edge and this object follows the bottom one:
//   "pie"     moves down by the extra height (keeps to the bottom edge);
//   "medio"   moves down by half of it (keeps centred in the taller area);
//   "cubrir"  grows downwards by it, children moving with its centre (a
//             dialog's backdrop covers the window, the dialog stays centred);
//   "alargar" grows downwards by it, every direct child keeping its place.
// Changes are relative to what was applied before, so other movers (layouts,
// animations) keep their effect. DisposicionEditor applies every one.
//
// Scene field: modo.
#include <string>

#include "platform/scene/ComponentInfo.h"

// The canvas units a portrait window taller than 9 : 16 shows beyond the
// reference height when the reference width fills the window (0 for a
// 9 : 16, a shorter or a wide window).
float AltoExtra();

class PantallaAlta : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // Places the object for `extra` canvas units more height (0: its own place).
  void Aplicar(float extra);

  std::string modo = "pie";

 private:
  float aplicado_ = 0;
};
