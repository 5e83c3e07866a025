#include "stickers/AspectoDragable.h"

#include "data/ObjetoDragableLetra.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void AspectoDragable::Describe(tav::ComponentInfo& d) { d.Field("base", &AspectoDragable::base); }
TAV_REGISTER_COMPONENT(AspectoDragable)

void AspectoDragable::Awake() {
  if (tav::Text* t = gameObject()->GetComponentInChildren<tav::Text>(true)) colorPlantilla_ = t->color;
}

void AspectoDragable::Poner(float escala, float rotacion) {
  escala_ = ObjetoDragable::EscalaValida(escala);
  rotacion_ = ObjetoDragable::RotacionValida(rotacion);
  tav::Transform& t = transform();
  const tav::Vec3 s = t.localScale();
  const float k = base * escala_;
  t.SetLocalScale({k, k, s.z});
  t.SetLocalRotation(tav::Quat::Euler(0, 0, rotacion_));
}

void AspectoDragable::PonerColor(std::optional<tav::Color> c) {
  tav::Text* t = gameObject()->GetComponentInChildren<tav::Text>(true);
  if (!t) return;
  if (!colorPlantilla_) colorPlantilla_ = t->color;
  color_ = c;
  t->color = c ? *c : *colorPlantilla_;
}

namespace stickers {

void LeerAspecto(const tav::GameObject& go, ObjetoDragable& o) {
  const auto* a = go.GetComponent<AspectoDragable>();
  if (!a) return;
  o.SetEscala(a->escala());
  o.SetRotacion(a->rotacion());
  if (ObjetoDragableLetra* l = o.AsLetra()) {
    if (auto c = a->color())
      l->SetColor(::Color{c->r, c->g, c->b, c->a});
    else
      l->SetColor(std::nullopt);
  }
}

void AplicarAspecto(tav::GameObject& go, const ObjetoDragable& o) {
  auto* a = go.GetComponent<AspectoDragable>();
  if (!a) return;
  a->Poner(o.Escala(), o.Rotacion());
  if (const ObjetoDragableLetra* l = o.AsLetra()) {
    if (const auto& c = l->Color())
      a->PonerColor(tav::Color(c->r, c->g, c->b, c->a));
    else
      a->PonerColor(std::nullopt);
  }
}

}  // namespace stickers
