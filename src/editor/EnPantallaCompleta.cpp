#include "editor/EnPantallaCompleta.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

void EnPantallaCompleta::Describe(tav::ComponentInfo& d) {
  d.Field("ancla", &EnPantallaCompleta::ancla).Field("desplazamiento", &EnPantallaCompleta::desplazamiento);
}
TAV_REGISTER_COMPONENT(EnPantallaCompleta)

void EnPantallaCompleta::Colocar(const RectoMundo& campo, const RectoMundo& vista) {
  tav::Transform& t = transform();
  if (!propia_) propia_ = t.localPosition();
  const tav::Vec3 ahora = t.position();
  if (ancla == "fuera") {
    t.SetPosition({ahora.x, vista.max.y + t.size().y * t.pivot().y + desplazamiento.y, ahora.z});
    return;
  }
  const bool izquierda = ancla == "arribaIzquierda" || ancla == "abajoIzquierda";
  const bool arriba = ancla == "arribaIzquierda" || ancla == "arribaDerecha";
  if (!izquierda && !arriba && ancla != "abajoDerecha") {
    tav::Log::Write("EnPantallaCompleta: unknown corner " + ancla + " on " + gameObject()->name());
    return;
  }
  const float x = izquierda ? campo.min.x + desplazamiento.x : campo.max.x - desplazamiento.x;
  const float y = arriba ? campo.max.y - desplazamiento.y : campo.min.y + desplazamiento.y;
  t.SetPosition({x, y, ahora.z});
}

void EnPantallaCompleta::Devolver() {
  if (!propia_) return;
  transform().SetLocalPosition(*propia_);
  propia_.reset();
}
