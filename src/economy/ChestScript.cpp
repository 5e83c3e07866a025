#include "economy/ChestScript.h"

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {
// Returned by reference so that Awake and OnDestroy can assign the pointer.
ChestScript*& Live() {
  static ChestScript* c = nullptr;
  return c;
}
}  // namespace

ChestScript* ChestScript::Instance() { return Live(); }

void ChestScript::Awake() {
  if (Live() && Live() != this) {
    tav::Scene::Current().Destroy(gameObject());
    return;
  }
  Live() = this;
  // Read with the editor's start-up, not when the chest tab is first shown:
  // the chest sits in the shop, which starts hidden.
  d = &ManejadorDatos::Instance();
  lastChestOpen = EsperaDiaria::LeerTicks(d->obtenerCofre(), "Chest_Controller");
}

void ChestScript::OnDestroy() {
  // A duplicate being destroyed must not unregister the live chest.
  if (Live() == this) Live() = nullptr;
}

bool ChestScript::isChestReady() const {
  return EsperaDiaria::Terminada(tav::Time::NowTicks(), lastChestOpen, msToWait);
}

void ChestScript::Update() {
  if (freechest) return;
  if (isChestReady()) {
    if (price) price->text = "";
    if (etiqueta) etiqueta->SetActive(false);
    freechest = true;
    precioReal = 0;
    if (chestTimer) chestTimer->text = tav::Tr("GET FOR FREE!");
    return;
  }
  if (price) price->text = "30";
  if (etiqueta && !etiqueta->activeSelf()) etiqueta->SetActive(true);
  precioReal = 30;
  if (chestTimer)
    chestTimer->text =
        EsperaDiaria::TextoCuentaAtras(EsperaDiaria::SegundosRestantes(tav::Time::NowTicks(), lastChestOpen, msToWait));
}

void ChestScript::clickButton() {
  // The new time has to be in place before freechest is cleared, or the next Update would find the
  // old wait over and make the chest free again.
  lastChestOpen = tav::Time::NowTicks();
  (void)d->actualizarCofre(std::to_string(lastChestOpen));
  freechest = false;
}

void ChestScript::Describe(tav::ComponentInfo& d) {
  d.Field("price", &ChestScript::price)
      .Field("etiqueta", &ChestScript::etiqueta)
      .Field("chestTimer", &ChestScript::chestTimer)
      .Field("adButton", &ChestScript::adButton)
      .Field("textoAdd", &ChestScript::textoAdd)
      .Field("msToWait", &ChestScript::msToWait);
}

TAV_REGISTER_COMPONENT(ChestScript)
