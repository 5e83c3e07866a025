#include "economy/AperturaCofre.h"

#include <algorithm>

#include "catalog/DicGrafico.h"
#include "economy/ChestScript.h"
#include "economy/CurrencyController.h"
#include "economy/Mensajes.h"
#include "platform/anim/Animator.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/resources/TrimmedSprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"

namespace AperturaCofre {
namespace {

void MostrarPremio(EscenaEditor& cj, const tav::SpritePtr& sprite, const std::string& cuerpo) {
  tav::GameObject* panel = cj.panelCofre.get();
  if (tav::GameObject* img = panel ? EncontrarObjetoInactivo::EncontrarObjeto(panel, "ImageChest") : nullptr) {
    if (auto* i = img->GetComponent<tav::Image>()) i->sprite = sprite;
  } else {
    tav::Log::Write("chest: no ImageChest in the prize panel");
  }
  Mensajes::Poner(panel, "texto1", tav::Tr("Congratulations!"));
  Mensajes::Poner(panel, "texto2", cuerpo);
}

tav::SpritePtr Moneda() {
  DicGrafico* dic = DicGrafico::Instance();
  return dic ? dic->moneda : nullptr;
}

}  // namespace

// Over the 99 values of r, 50 give 10 coins, 20 give 15, 25 give 30 and 4 give 40, about 17 on
// average.
int MonedasPorSorteo(int r) {
  if (r <= 50) return 10;
  if (r <= 70) return 15;
  if (r <= 95) return 30;
  return 40;
}

void activarCofre(EscenaEditor& cj) {
  cj.sonidoClick();
  tav::GameObject* boton = tav::Scene::Current().Find("btnComprar");
  tav::Animator* a = boton ? boton->GetComponent<tav::Animator>() : nullptr;
  if (a)
    a->SetTrigger("isPressed");
  else
    tav::Log::Write("no animation detected: btnComprar");
  EscenaEditor* owner = &cj;
  cj.Invoke(kRetardo, [owner] { activarPanelConfirmacion(*owner); });
}

void activarPanelConfirmacion(EscenaEditor& cj) {
  cj.sonidoClick();
  ChestScript* chest = ChestScript::Instance();
  if (!chest) {
    tav::Log::Write("chest: no ChestScript in this scene");
    return;
  }
  if (chest->precioReal != 0 && chest->addchest != 1) {
    Mensajes::Mostrar(cj.panelConfirmacion.get(), tav::Tr("SORRY!"),
                      tav::Tr("Comeback tomorrow to unlock another chest!."));
    tav::Log::Write("you dont have enough");
    return;
  }
  if (chest->precioReal != 0) {
    chest->addchest = 0;
    if (chest->adButton) chest->adButton->SetActive(false);
    if (chest->textoAdd) chest->textoAdd->text = "";
  } else {
    chest->clickButton();
    if (chest->adButton) chest->adButton->SetActive(true);
    if (chest->textoAdd) chest->textoAdd->text = tav::Tr("watch an ad to get another FREE  chance!");
  }
  if (cj.panelCofre) cj.panelCofre->SetActive(true);

  if (!cj.itemNoComprados.empty()) {
    int last = static_cast<int>(cj.itemNoComprados.size()) - 1;
    size_t k = static_cast<size_t>(tav::GlobalRandom().Range(0, last));
    std::shared_ptr<ItemIndividual> item = cj.itemNoComprados[k];
    if (cj.manager) (void)cj.manager->actualizarItemCompra(item->Nombre().value_or(""), true);
    cj.itemNoComprados.erase(cj.itemNoComprados.begin() + static_cast<long>(k));
    cj.itemsCompra.push_back(item);
    MostrarPremio(cj, tav::TrimmedSprite(cj.obtenerSprite(item->Categoria().value_or("") + "Compra", item->Indice())),
                  tav::Tr("you unlock a new item!"));
    return;
  }
  int monedas = MonedasPorSorteo(tav::GlobalRandom().Range(1, 99));
  std::string cuerpo = tav::TrFormat("You won {1} Coins!", std::to_string(monedas));
  MostrarPremio(cj, Moneda(), cuerpo);
  if (CurrencyController* w = CurrencyController::Instance()) w->AddCurrency(monedas);
}

}  // namespace AperturaCofre
