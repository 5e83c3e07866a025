#include "stickers/EstiloDragable.h"

#include "data/ObjetoDragableLetra.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

void EstiloDragable::Describe(tav::ComponentInfo& d) { d.Field("base", &EstiloDragable::base); }
TAV_REGISTER_COMPONENT(EstiloDragable)

void EstiloDragable::Awake() {
  if (tav::Text* t = gameObject()->GetComponentInChildren<tav::Text>(true)) colorPlantilla_ = t->color;
}

void EstiloDragable::Poner(float escala, float rotacion) {
  escala_ = ObjetoDragable::EscalaValida(escala);
  rotacion_ = ObjetoDragable::RotacionValida(rotacion);
  tav::Transform& t = transform();
  const tav::Vec3 s = t.localScale();
  const float k = base * escala_;
  t.SetLocalScale({k, k, s.z});
  t.SetLocalRotation(tav::Quat::Euler(0, 0, rotacion_));
}

void EstiloDragable::PonerColor(std::optional<tav::Color> c) {
  tav::Text* t = gameObject()->GetComponentInChildren<tav::Text>(true);
  if (!t) return;
  if (!colorPlantilla_) colorPlantilla_ = t->color;
  color_ = c;
  t->color = c ? *c : *colorPlantilla_;
}

namespace stickers {

void LeerEstilo(const tav::GameObject& go, ObjetoDragable& o) {
  const auto* a = go.GetComponent<EstiloDragable>();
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

void AplicarEstilo(tav::GameObject& go, const ObjetoDragable& o) {
  auto* a = go.GetComponent<EstiloDragable>();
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
