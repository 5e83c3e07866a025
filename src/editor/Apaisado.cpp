#include "editor/Apaisado.h"

#include "platform/scene/GameObject.h"

void Apaisado::Describe(tav::ComponentInfo& d) {
  d.Field("pos", &Apaisado::pos).Field("scale", &Apaisado::scale).Field("size", &Apaisado::size);
}
TAV_REGISTER_COMPONENT(Apaisado)

void Apaisado::Aplicar(bool apaisado) {
  tav::Transform& t = transform();
  if (!propia_) {
    if (!apaisado) return;  // never moved: already in its own place
    propia_ = Propia{t.localPosition(), t.localScale(), t.size()};
  }
  if (!apaisado) {
    t.SetLocalPosition(propia_->pos);
    t.SetLocalScale(propia_->scale);
    t.SetSize(propia_->size);
    return;
  }
  t.SetLocalPosition(pos);
  if (scale.x != 0 && scale.y != 0) t.SetLocalScale(scale);
  if (size.x != 0 && size.y != 0) t.SetSize(size);
}
