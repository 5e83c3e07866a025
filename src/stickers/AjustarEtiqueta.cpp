/*
 * Fits a label to its text by measuring it on one line, scaling the child down when it is too
 * wide, and resizing both rectangles. Start records the template's sizes and scale, which Update
 * then uses as the lower bound for the boxes and the upper bound for the scale.
 */
#include "stickers/AjustarEtiqueta.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void AjustarEtiqueta::Describe(tav::ComponentInfo& d) { d.Field("anchoMaximo", &AjustarEtiqueta::anchoMaximo); }

void AjustarEtiqueta::Start() {
  tamanoBase_ = transform().size();
  if (tav::GameObject* t = gameObject()->FindChild("Texto")) {
    textoBase_ = t->transform().size();
    escalaBase_ = t->transform().localScale().x;
  }
}

void AjustarEtiqueta::Update() {
  tav::GameObject* hijo = gameObject()->FindChild("Texto");
  tav::Text* t = hijo ? hijo->GetComponent<tav::Text>() : nullptr;
  tav::Renderer* r = tav::Renderer::Current();
  if (!t || !r || escalaBase_ <= 0) return;
  // Fits again only when text, font or size changes; the separator keeps neighbouring parts from
  // running together.
  const std::string clave = t->text + '\x1f' + t->fontPath + '\x1f' + std::to_string(t->fontSize);
  if (clave == medido_) return;
  medido_ = clave;
  t->wrap = false;
  const tav::Vec2 m = r->MeasureText(t->text, t->style(), 0);  // local units of the text
  const float margen = static_cast<float>(t->fontSize) * 0.3f;
  const tav::Vec2 caja{std::max(textoBase_.x, m.x + margen), std::max(textoBase_.y, m.y + margen)};
  // With a base scale of 1 and a maximum of 1000, a box 2000 wide gets scale 0.5 and takes up
  // 1000.
  const float escala = std::min(escalaBase_, anchoMaximo / caja.x);
  hijo->transform().SetSize(caja);
  tav::Vec3 s = hijo->transform().localScale();
  hijo->transform().SetLocalScale({escala, escala, s.z});
  transform().SetSize({std::max(tamanoBase_.x, caja.x * escala), std::max(tamanoBase_.y, caja.y * escala)});
}

TAV_REGISTER_COMPONENT(AjustarEtiqueta)
