#include "editor/Globo.h"

#include "editor/Globos.h"
#include "platform/locale/Catalogue.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

void Globo::Describe(tav::ComponentInfo& d) {
  d.Field("texto", &Globo::texto).Field("hecho", &Globo::hecho).Field("hechoNo", &Globo::hechoNo);
}
TAV_REGISTER_COMPONENT(Globo)

void Globo::Start() {
  if (auto* t = gameObject()->GetComponent<tav::Toggle>()) {
    tav::Ref<Globo> self = this;
    t->onValueChanged.AddListener([self](bool on) {
      if (!self) return;
      const std::string& s = on ? self->hecho : self->hechoNo;
      if (!s.empty()) Globos::Avisar(tav::Tr(s));
    });
  } else if (auto* b = gameObject()->GetComponent<tav::Button>()) {
    tav::Ref<Globo> self = this;
    b->onClick.AddListener([self] {
      if (self && !self->hecho.empty()) Globos::Avisar(tav::Tr(self->hecho));
    });
  }
}
