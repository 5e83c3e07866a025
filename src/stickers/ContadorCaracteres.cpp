/*
 * Shows the length of an input field in a label, counted in characters rather than bytes and
 * recomputed on every update.
 */
#include "stickers/ContadorCaracteres.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {
// Counts the UTF-8 bytes that are not continuation bytes (10xxxxxx): "ñ" is C3 B1, and only C3
// counts, giving 1.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void ContadorCaracteres::Describe(tav::ComponentInfo& d) {
  d.Field("campo", &ContadorCaracteres::campo).Field("texto", &ContadorCaracteres::texto);
}

void ContadorCaracteres::Update() {
  tav::GameObject* c = campo.get();
  tav::GameObject* t = texto.get();
  auto* field = c ? c->GetComponent<tav::InputField>() : nullptr;
  auto* label = t ? t->GetComponent<tav::Text>() : nullptr;
  if (!field || !label) return;
  std::string s = std::to_string(CodePoints(field->text()));
  // With a limit of 0 or less the label is just the count: "12" instead of "12 / 40".
  if (field->characterLimit > 0) s += " / " + std::to_string(field->characterLimit);
  if (label->text != s) label->text = std::move(s);
}

TAV_REGISTER_COMPONENT(ContadorCaracteres)
