/*
 * Passes the number of tiles given to Mover on to the ScrollRect of vista, doing nothing when
 * either the object or the component is absent.
 */
#include "editor/DesplazarBarra.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

void DesplazarBarra::Describe(tav::ComponentInfo& d) {
  d.Field("vista", &DesplazarBarra::vista).Method("Mover", &DesplazarBarra::Mover);
}

void DesplazarBarra::Mover(int tiles) {
  if (tav::GameObject* v = vista.get())
    if (auto* s = v->GetComponent<tav::ScrollRect>()) s->OnScroll(static_cast<float>(tiles));
}

TAV_REGISTER_COMPONENT(DesplazarBarra)
