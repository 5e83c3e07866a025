#include "editor/ExampleColorReceiver.h"

#include "stage/Slot.h"
#include "editor/TinteEditor.h"
#include "stickers/ColorEtiqueta.h"

void ExampleColorReceiver::Describe(tav::ComponentInfo& d) {
  d.Message("OnColorChange", &ExampleColorReceiver::OnColorChange)
      .Message("SetColor", &ExampleColorReceiver::SetColor)
      .Method("AplicarColor", &ExampleColorReceiver::AplicarColor);
}

void ExampleColorReceiver::OnColorChange(HSBColor c) {
  color = c.ToColor();
  AplicarColor();
}

void ExampleColorReceiver::SetColor(HSBColor c) {
  // The preview's colour when the picker opens: "Apply" before any drag
  // gives the part the colour the user sees, never the unset (invisible) one.
  color = c.ToColor();
}

void ExampleColorReceiver::AplicarColor() {
  if (tav::GameObject* slot = Slot::DeCategoriaAbierta()) {
    Slot::SetColor(slot, color);
    TinteEditor::Aplicado(slot, color);
  } else if (ColorEtiqueta::PanelAbierto()) {
    ColorEtiqueta::Aplicar(color);
    TinteEditor::Aplicado(nullptr, color);
  }
}

TAV_REGISTER_COMPONENT(ExampleColorReceiver)
