#pragma once
// The biography: the form `infoBio` (inputs "InputName", "InputAge",
// "InputLikes", "InputDislikes", "InputSummary") and the display `bio` on
// the editor screen. Abrir shows the form filled from the working
// character (a missing value shows empty); Guardar copies the five texts
// into it as typed and closes the form. A name given here is the one the
// next save uses. Main thread only.
#include <string>

#include "platform/scene/ComponentInfo.h"

class EscenaEditor;

class Biografia {
 public:
  static void Abrir(EscenaEditor& cj);
  static void Guardar(EscenaEditor& cj);
};

// On the display `bio`: keeps its texts "bioNombre", "bioEdad", "bioGustos",
// "bioDisgustos" and "bioResumen" showing the working character while the
// display is shown (a value the character lacks shows "-").
class BioPantalla : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void OnEnable() override { Refrescar(); }
  void Update() override;
  void Refrescar();
};
