#include "editor/ControlJuego.h"

#include "catalog/Categorias.h"
#include "editor/AvisoDatos.h"
#include "editor/CapturaPersonaje.h"
#include "editor/PrevisionSprites.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "stage/Slot.h"
#include "stickers/ColorEtiqueta.h"

const std::string ControlJuego::itemsNoP = std::string(Categorias::kItemsNoP);

// Shared by every controller and created on first use, so it outlives a single editor scene.
std::map<std::string, tav::Vec3>& ControlJuego::pInicial() {
  static std::map<std::string, tav::Vec3> m;
  return m;
}

ControlJuego* ControlJuego::Find() { return dynamic_cast<ControlJuego*>(EscenaEditor::Find()); }

void ControlJuego::Awake() {
  personaje = std::make_shared<Personaje>();
  personaje->SetObjetosD(Personaje::ListaObjetos{});
  personaje->SetElementos(Personaje::ListaElementos{});
  ColorEtiqueta::Olvidar();  // a label colour lasts one editor scene
}

void ControlJuego::Start() {
  manager = &ManejadorDatos::Instance();
  categorias.assign(Categorias::kSlots.begin(), Categorias::kSlots.end());
  itemsColor = std::string(Categorias::kItemsColor);

  auto& inicial = pInicial();
  // The map is static and may still hold positions from an earlier editor scene.
  inicial = {};
  for (const auto& key : categorias) {
    // Keys named in itemsNoP get no start position, which also makes the reset leave them in
    // place.
    if (itemsNoP.find(key) != std::string::npos) continue;
    tav::GameObject* slot = BuscarSlot(key);
    if (!slot) continue;  // logged; the key simply has no start position
    inicial[key] = slot->transform().localPosition();
  }

  itemsCompra.clear();
  itemNoComprados.clear();
  auto catalogo = manager->obtenerItemsCompra();
  if (!catalogo) {
    // The stored catalogue is unreadable: keep it untouched, offer nothing premium.
    errorCatalogo = catalogo.error();
    tav::Log::Write("catalogue: " + errorCatalogo);
  } else {
    for (auto& item : *catalogo) {
      // Items are shared pointers, and each one goes into exactly one list: available ones count
      // as owned, the others as locked.
      auto shared = std::make_shared<ItemIndividual>(std::move(item));
      (shared->Disponible() ? itemsCompra : itemNoComprados).push_back(shared);
    }
  }
  cargarElementosIndividualesTienda("Items");
  // Has to follow the catalogue read, since it reports errorCatalogo. Start positions are recorded
  // next, while the slots still stand where the scene put them.
  AvisarProblemasDeDatos();
  captura().RecordarInicios();
  prevision().Inicio();
}

void ControlJuego::AvisarProblemasDeDatos() {
  std::string aviso;
  auto agregar = [&](const std::string& linea) { aviso += (aviso.empty() ? "" : "\n") + linea; };
  if (tav::PreferenceStore::HasCurrent()) {
    if (const auto& notice = tav::PreferenceStore::Current().DamageNotice()) agregar(*notice);
    if (const auto& notice = tav::PreferenceStore::Current().AccessNotice()) agregar(*notice);
  }
  if (!errorCatalogo.empty())
    agregar(tav::Tr("Your premium items could not be read, so none are shown. They were not changed."));
  AvisoDatos::VigilarEscrituras();
  if (!aviso.empty()) AvisoDatos::Mostrar(aviso);
}

// The strings are the names under which fields and handlers are bound, so a renamed member must
// keep its string or the bindings must change with it.
void ControlJuego::Describe(tav::ComponentInfo& d) {
  d.Field("buttonClick", &ControlJuego::buttonClick)
      .Field("uploader", &ControlJuego::uploader)
      .Field("infoBio", &ControlJuego::infoBio)
      .Field("bio", &ControlJuego::bio)
      .Field("panelMenu", &ControlJuego::panelMenu)
      .Field("panelPrincipal", &ControlJuego::panelPrincipal)
      .Field("botones", &ControlJuego::botones)
      .Field("tutorial", &ControlJuego::tutorial)
      .Field("campoPersonaje", &ControlJuego::campoPersonaje)
      .Field("infoGuardar", &ControlJuego::infoGuardar)
      .Field("PanelInfo", &ControlJuego::PanelInfo)
      .Field("panelConfirmar", &ControlJuego::panelConfirmar)
      .Field("panelConfirmacion", &ControlJuego::panelConfirmacion)
      .Field("panelCofre", &ControlJuego::panelCofre)
      .Field("inputNombre", &ControlJuego::inputNombre)
      .Field("tienda", &ControlJuego::tienda)
      .Field("pposicion", &ControlJuego::pposicion)
      .Field("panelLetras", &ControlJuego::panelLetras)
      .Field("ObjetosDrag", &ControlJuego::ObjetosDrag)
      .Field("plantillaDragable", &ControlJuego::plantillaDragable)
      .Field("TextoDrag", &ControlJuego::TextoDrag)
      .Field("plantillaPanel", &ControlJuego::plantillaPanel)
      .Field("plantillaElementoPanel", &ControlJuego::plantillaElementoPanel)
      .Field("plantillaPersonajePanel", &ControlJuego::plantillaPersonajePanel)
      .Method("sonidoClick", &ControlJuego::sonidoClick)
      .Method("CambiarItem", &ControlJuego::CambiarItem)
      .Method("ConstruirPanelCategoria", &ControlJuego::ConstruirPanelCategoria)
      .Method("moverItem", &ControlJuego::moverItem)
      .Method("rotarObjetoActivo", &ControlJuego::rotarObjetoActivo)
      .Method("generadorRandom", &ControlJuego::generadorRandom);
  // The other sections add their own handlers to the same table; one left out here would not be
  // bindable by name.
  DescribeDragables(d);
  DescribeCaptura(d);
  DescribeBiblioteca(d);
  DescribeEconomia(d);
}

TAV_REGISTER_COMPONENT(ControlJuego)
