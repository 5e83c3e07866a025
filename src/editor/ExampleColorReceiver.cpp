#include "editor/ExampleColorReceiver.h"

#include <any>

#include "editor/TinteEditor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/Slot.h"
#include "stickers/ColorEtiqueta.h"

void ExampleColorReceiver::Describe(tav::ComponentInfo& d) {
  d.Message("OnColorChange", &ExampleColorReceiver::OnColorChange)
      .Message("SetColor", &ExampleColorReceiver::SetColor)
      .Method("AplicarColor", &ExampleColorReceiver::AplicarColor);
}

void ExampleColorReceiver::OnColorChange(HSBColor c) {
  color = c.ToColor();
  AplicarAlAbierto();
  MostrarHex();
}

void ExampleColorReceiver::SetColor(HSBColor c) {
  // The preview's colour when the picker opens: "Apply" before any drag
  // gives the part the colour the user sees, never the unset (invisible) one.
  color = c.ToColor();
  MostrarHex();
}

void ExampleColorReceiver::OnEnable() {
  if (auto c = ColorActual())
    tav::BroadcastMessage(gameObject(), "SetColor", std::any(HSBColor::FromColor(*c)),
                          tav::SendMessageOptions::DontRequireReceiver);
}

std::optional<tav::Color> ExampleColorReceiver::ColorActual() {
  if (tav::GameObject* slot = Slot::DeCategoriaAbierta()) return Slot::Color(slot);
  if (!ColorEtiqueta::PanelAbierto()) return std::nullopt;
  if (tav::GameObject* l = ColorEtiqueta::Elegida())
    if (auto* t = l->GetComponentInChildren<tav::Text>(true)) return t->color;
  return ColorEtiqueta::Actual();
}

std::string ExampleColorReceiver::Hex(tav::Color c) {
  std::string h = TinteEditor::ComoHex(c);  // #RRGGBBAA
  if (h.size() == 9 && h.compare(7, 2, "FF") == 0) h.resize(7);
  return h;
}

void ExampleColorReceiver::MostrarHex() {
  tav::GameObject* campo = EncontrarObjetoInactivo::EncontrarObjeto(gameObject(), "InputHex");
  auto* f = campo ? campo->GetComponent<tav::InputField>() : nullptr;
  if (f && !f->isFocused()) f->SetTextWithoutNotify(Hex(color));
}

bool ExampleColorReceiver::AplicarAlAbierto() {
  // Compared as the recent colours keep them: two floats that make the same
  // #RRGGBBAA are one colour.
  auto igual = [&](tav::Color a) { return TinteEditor::ComoHex(a) == TinteEditor::ComoHex(color); };
  if (tav::GameObject* slot = Slot::DeCategoriaAbierta()) {
    if (igual(Slot::Color(slot))) return false;
    Slot::SetColor(slot, color);
    TinteEditor::Aplicado(slot, color);
    return true;
  }
  if (ColorEtiqueta::PanelAbierto()) {
    if (auto c = ColorActual(); c && igual(*c)) return false;
    ColorEtiqueta::Aplicar(color);
    TinteEditor::Aplicado(nullptr, color);
    return true;
  }
  return false;
}

void ExampleColorReceiver::AplicarColor() {
  AplicarAlAbierto();
  gameObject()->SetActive(false);
}

TAV_REGISTER_COMPONENT(ExampleColorReceiver)
