#include "editor/OcultarJunto.h"

#include "platform/scene/GameObject.h"

void OcultarJunto::Describe(tav::ComponentInfo& d) { d.Field("objetos", &OcultarJunto::objetos); }

void OcultarJunto::OnDisable() {
  if (gameObject()->activeSelf()) return;  // an ancestor was hidden; the tools keep their state
  for (auto& o : objetos)
    if (tav::GameObject* g = o.get()) g->SetActive(false);
}

TAV_REGISTER_COMPONENT(OcultarJunto)
