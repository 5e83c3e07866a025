#include "economy/StoreControl.h"

#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
StoreControl*& Live() {
  static StoreControl* s = nullptr;
  return s;
}
}  // namespace

StoreControl* StoreControl::Instance() { return Live(); }

// The latest instance to wake takes over without destroying the earlier one, so OnDestroy has to
// check that it is still the registered one.
void StoreControl::Awake() { Live() = this; }

void StoreControl::OnDestroy() {
  if (Live() == this) Live() = nullptr;
}

void StoreControl::Adjuntar(tav::GameObject* pane) {
  auto* sr = pane ? pane->GetComponent<tav::ScrollRect>() : nullptr;
  if (!sr) {
    tav::Log::Write("StoreControl: no scroll view on " + (pane ? pane->name() : std::string("a missing pane")));
    return;
  }
  sr->SetVerticalScrollbar(scrollbarT.get());
}

void StoreControl::cambiarPantalla(std::string tipo) {
  if (auto* a = audioClick.get()) a->Play();
  bool alCofre = tipo == "cofre";
  if (!alCofre && tipo != "items") return;
  Adjuntar(alCofre ? cofre.get() : items.get());
  if (items) items->SetActive(!alCofre);
  if (cofre) cofre->SetActive(alCofre);
  if (btnsItems) btnsItems->SetActive(!alCofre);
  MarcarPestanas(alCofre);
}

void StoreControl::Start() { MarcarPestanas(!items || !items->activeSelf()); }

void StoreControl::MarcarPestanas(bool alCofre) {
  auto marcar = [&](tav::GameObject* tab, bool abierta) {
    if (!tab) return;
    if (auto* img = tab->GetComponent<tav::Image>()) {
      if (tav::SpritePtr sp = abierta ? spriteAbierta : spriteCerrada) img->sprite = sp;
    }
    if (tav::GameObject* t = tab->FindChild("texto"))
      if (auto* text = t->GetComponent<tav::Text>()) text->color = abierta ? colorAbierta : colorCerrada;
  };
  marcar(tabCofre.get(), alCofre);
  marcar(tabItems.get(), !alCofre);
}

void StoreControl::Describe(tav::ComponentInfo& d) {
  d.Field("items", &StoreControl::items)
      .Field("cofre", &StoreControl::cofre)
      .Field("audioClick", &StoreControl::audioClick)
      .Field("btnsItems", &StoreControl::btnsItems)
      .Field("itemsPaneles", &StoreControl::itemsPaneles)
      .Field("scrollbarT", &StoreControl::scrollbarT)
      .Field("tabCofre", &StoreControl::tabCofre)
      .Field("tabItems", &StoreControl::tabItems)
      .Field("spriteAbierta", &StoreControl::spriteAbierta)
      .Field("spriteCerrada", &StoreControl::spriteCerrada)
      .Field("colorAbierta", &StoreControl::colorAbierta)
      .Field("colorCerrada", &StoreControl::colorCerrada)
      .Method("cambiarPantalla", &StoreControl::cambiarPantalla);
}

TAV_REGISTER_COMPONENT(StoreControl)
