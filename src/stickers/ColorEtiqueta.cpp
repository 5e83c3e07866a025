#include "stickers/ColorEtiqueta.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stickers/EstiloDragable.h"

namespace ColorEtiqueta {
namespace {
struct Estado {
  tav::Ref<tav::GameObject> elegida;
  std::optional<tav::Color> color;
};
Estado& E() {
  static Estado e;
  return e;
}
}  // namespace

bool PanelAbierto() {
  const tav::GameObject* p = tav::Scene::Current().Find(kPanel);
  return p && p->activeInHierarchy();
}

void Aplicar(tav::Color c) {
  E().color = c;
  if (tav::GameObject* l = Elegida())
    if (auto* a = l->GetComponent<EstiloDragable>()) a->PonerColor(c);
}

std::optional<tav::Color> Actual() { return E().color; }

void Elegir(tav::GameObject* etiqueta) { E().elegida = etiqueta; }

tav::GameObject* Elegida() {
  tav::GameObject* l = E().elegida.get();
  return l && !l->destroyed() ? l : nullptr;
}

void Olvidar() { E() = Estado{}; }

}  // namespace ColorEtiqueta
