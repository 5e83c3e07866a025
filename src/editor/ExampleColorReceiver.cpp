#include "editor/ExampleColorReceiver.h"

#include "editor/Slot.h"

void ExampleColorReceiver::Describe(tav::ComponentInfo& d) {
  d.Message("OnColorChange", &ExampleColorReceiver::OnColorChange)
      .Method("AplicarColor", &ExampleColorReceiver::AplicarColor);
}

void ExampleColorReceiver::OnColorChange(HSBColor c) {
  color = c.ToColor();
  AplicarColor();
}

void ExampleColorReceiver::AplicarColor() {
  if (tav::GameObject* slot = Slot::DeCategoriaAbierta()) Slot::SetColor(slot, color);
}

TAV_REGISTER_COMPONENT(ExampleColorReceiver)
