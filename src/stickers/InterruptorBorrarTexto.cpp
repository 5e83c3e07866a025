#include "stickers/InterruptorBorrarTexto.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"
#include "stickers/DragButton.h"

void InterruptorBorrarTexto::Describe(tav::ComponentInfo& d) {
  d.Field("capa", &InterruptorBorrarTexto::capa).Field("interruptor", &InterruptorBorrarTexto::interruptor);
}

bool InterruptorBorrarTexto::HayEtiquetas() const {
  // Hidden labels (the save question hides the layer) cannot be pressed.
  tav::GameObject* c = capa.get();
  if (!c || !c->activeSelf()) return false;
  for (const auto& ch : c->children())
    if (!ch->destroyed() && ch->GetComponent<DragButton>()) return true;
  return false;
}

void InterruptorBorrarTexto::Aplicar(bool mostrar) {
  mostrado_ = mostrar;
  tav::GameObject* tg = interruptor.get();
  if (!tg) return;
  // Switched off before it is hidden, while the object is still active.
  if (!mostrar)
    if (auto* t = tg->GetComponent<tav::Toggle>(); t && t->isOn()) t->SetIsOn(false);
  tg->SetActive(mostrar);
}

// Applied without comparing, since mostrado_ starts false whatever the scene shows.
void InterruptorBorrarTexto::Start() { Aplicar(HayEtiquetas()); }

void InterruptorBorrarTexto::Update() {
  const bool hay = HayEtiquetas();
  if (hay != mostrado_) Aplicar(hay);
}

TAV_REGISTER_COMPONENT(InterruptorBorrarTexto)
