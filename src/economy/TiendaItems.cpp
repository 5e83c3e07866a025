#include "economy/TiendaItems.h"

#include <algorithm>

#include "catalog/NombresCategorias.h"
#include "economy/CurrencyController.h"
#include "economy/Mensajes.h"
#include "economy/StoreControl.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/TrimmedSprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"

namespace TiendaItems {
namespace {

// Searches from the items pane, inactive objects included, so the panels can be filled while the
// shop is hidden.
tav::GameObject* PanelItems() {
  StoreControl* sc = StoreControl::Instance();
  tav::GameObject* items = sc ? sc->items.get() : nullptr;
  tav::GameObject* p = items ? EncontrarObjetoInactivo::EncontrarObjeto(items, "PanelItems") : nullptr;
  if (!p) tav::Log::Write("shop: no PanelItems under the items pane");
  return p;
}

std::string Nombre(const ItemIndividual& item) { return item.Nombre().value_or(""); }

}  // namespace

void mostrarTienda(EscenaEditor& cj) {
  cj.sonidoClick();
  if (cj.campoPersonaje) cj.campoPersonaje->SetActive(false);
  if (cj.tienda) cj.tienda->SetActive(true);
}

void LlenarPanel(EscenaEditor& cj, tav::GameObject* panel, const std::shared_ptr<ItemIndividual>& item,
                 bool reemplazar) {
  if (!panel) return;
  if (tav::GameObject* precio = EncontrarObjetoInactivo::EncontrarObjeto(panel, "btnComprar"))
    if (auto* t = precio->GetComponent<tav::Text>()) t->text = std::to_string(item->Precio());
  if (tav::GameObject* img = EncontrarObjetoInactivo::EncontrarObjeto(panel, "imgItem"))
    if (auto* i = img->GetComponent<tav::Image>())
      i->sprite = tav::TrimmedSprite(cj.obtenerSprite(item->Categoria().value_or("") + "Compra", item->Indice()));
  auto* b = panel->GetComponent<tav::Button>();
  if (!b) {
    tav::Log::Write("shop: " + panel->name() + " is not a button");
    return;
  }
  if (reemplazar) b->onClick.RemoveAllListeners();
  std::optional<std::string> id = item->Nombre();
  EscenaEditor* owner = &cj;
  b->onClick.AddListener([owner, id] { comprar(*owner, id); });
}

void cargarElementosIndividualesTienda(EscenaEditor& cj, const std::string& tipo) {
  tav::Log::Write(tipo);
  tav::GameObject* panelItems = PanelItems();
  StoreControl* sc = StoreControl::Instance();
  if (panelItems) {
    for (size_t j = 0; j < cj.itemNoComprados.size() && j < static_cast<size_t>(kPorPagina); ++j)
      LlenarPanel(cj, panelItems->FindChild("panelItem" + std::to_string(j)), cj.itemNoComprados[j], false);
  }
  if (sc && sc->items) sc->items->SetActive(false);
  if (sc && sc->btnsItems) sc->btnsItems->SetActive(false);
}

void cargarPagina(EscenaEditor& cj, int pagina) {
  tav::GameObject* panelItems = PanelItems();
  StoreControl* sc = StoreControl::Instance();
  if (!panelItems || !sc) return;
  for (auto& p : sc->itemsPaneles)
    if (p) p->SetActive(false);
  bool alguno = false;
  for (int j = 0; j < kPorPagina; ++j) {
    long long i = static_cast<long long>(kPorPagina) * pagina + j;
    if (i < 0 || i >= static_cast<long long>(cj.itemNoComprados.size())) continue;
    if (static_cast<size_t>(j) < sc->itemsPaneles.size())
      if (tav::GameObject* p = sc->itemsPaneles[static_cast<size_t>(j)].get()) p->SetActive(true);
    LlenarPanel(cj, panelItems->FindChild("panelItem" + std::to_string(j)), cj.itemNoComprados[static_cast<size_t>(i)],
                true);
    alguno = true;
  }
  if (!alguno) MoverIzquierdaDerecha(cj, "izquierda");
}

void MoverIzquierdaDerecha(EscenaEditor& cj, const std::string& direccion) {
  if (direccion == "derecha") {
    if (cj.pestañaActiva + 1 != cj.max) {
      ++cj.pestañaActiva;
      cargarPagina(cj, cj.pestañaActiva);
    }
  } else if (direccion == "izquierda") {
    if (cj.pestañaActiva != 0) {
      --cj.pestañaActiva;
      cargarPagina(cj, cj.pestañaActiva);
    }
  }
}

std::string NombreItem(const ItemIndividual& item) {
  return Categorias::NombreVisible(item.Categoria().value_or("")) + " " + std::to_string(item.Indice() + 1);
}

std::string TextoCompra(const ItemIndividual& item) {
  return tav::TrFormat("{1} for {2} coins: this action can not be undone", NombreItem(item),
                       std::to_string(item.Precio()));
}

std::string TextoSinMonedas(const ItemIndividual& item, int monedas) {
  return tav::TrFormat("{1} costs {2} coins; you have {3}. Watch an advert or open the daily chest for more.",
                       NombreItem(item), std::to_string(item.Precio()), std::to_string(monedas));
}

void comprar(EscenaEditor& cj, const std::optional<std::string>& id) {
  if (!id) {
    tav::Log::Write("the item does not exist");
    return;
  }
  auto it = std::find_if(cj.itemNoComprados.begin(), cj.itemNoComprados.end(),
                         [&](const auto& item) { return item->Nombre() == id; });
  if (it == cj.itemNoComprados.end()) {
    tav::Log::Write("the item does not exist");
    return;
  }
  std::shared_ptr<ItemIndividual> item = *it;
  // An item the wallet cannot pay for is told as such, not offered.
  if (CurrencyController* wallet = CurrencyController::Instance(); wallet && wallet->dinero() < item->Precio()) {
    Mensajes::Mostrar(cj.panelConfirmacion.get(), tav::Tr(kTituloSinMonedas), TextoSinMonedas(*item, wallet->dinero()));
    return;
  }
  tav::GameObject* panel = cj.panelConfirmar.get();
  if (!panel) {
    tav::Log::Write("shop: no confirmation panel");
    return;
  }
  panel->SetActive(true);
  if (cj.inputNombre) cj.inputNombre->SetActive(false);
  Mensajes::Poner(panel, "texto1", tav::Tr(kTituloCompra));
  Mensajes::Poner(panel, "texto2", TextoCompra(*item));
  tav::GameObject* confirmar = EncontrarObjetoInactivo::EncontrarObjeto(panel, "btnConfirmar");
  auto* b = confirmar ? confirmar->GetComponent<tav::Button>() : nullptr;
  if (!b) {
    tav::Log::Write("shop: the confirmation panel has no btnConfirmar");
    return;
  }
  b->onClick.RemoveAllListeners();
  EscenaEditor* owner = &cj;
  b->onClick.AddListener([owner, item] { comprarItemIndividual(*owner, item); });
}

void comprarItemIndividual(EscenaEditor& cj, const std::shared_ptr<ItemIndividual>& obj) {
  tav::GameObject* panel = cj.panelConfirmar.get();
  CurrencyController* wallet = CurrencyController::Instance();
  if (!wallet) {
    tav::Log::Write("shop: no wallet in this scene");
    return;
  }
  auto locked = std::find_if(cj.itemNoComprados.begin(), cj.itemNoComprados.end(),
                             [&](const auto& item) { return *item == *obj; });
  if (locked == cj.itemNoComprados.end()) {
    // Unlocked meanwhile (the chest gave it away): nothing left to pay for.
    tav::Log::Write("the item does not exist");
    if (panel) panel->SetActive(false);
    return;
  }
  // The debit and the owned item are stored in one commit: a crash or a
  // failed write never leaves coins spent on an item still locked.
  tav::PreferenceStore::Transaction tx(tav::PreferenceStore::Current());
  if (!wallet->RemoveCurrency(obj->Precio())) {
    Mensajes::Poner(panel, "texto2", tav::Tr("You don't have enough coins to buy this item."));
    return;
  }
  tav::Status st =
      cj.manager ? cj.manager->actualizarItemCompra(Nombre(*obj), true) : tav::Status(tav::Fail("no data manager"));
  if (st && tx.begun()) st = tx.Commit();
  if (!st) {
    // Nothing of the purchase was stored: give the coins back in memory too
    // and keep the item locked, rather than charge for something a restart
    // would take away.
    tav::Log::Write("shop: the purchase could not be stored: " + st.error());
    wallet->RemoveCurrency(-obj->Precio());
    Mensajes::Poner(panel, "texto2", tav::Tr("The item could not be saved. Your coins were not spent."));
    return;
  }
  tav::Log::Write("you bought the item" + obj->Categoria().value_or(""));
  cj.itemsCompra.push_back(obj);
  cj.itemNoComprados.erase(locked);
  if (panel) panel->SetActive(false);
  cargarPagina(cj, cj.pestañaActiva);
}

}  // namespace TiendaItems
