// Category panels: opening a category builds its panel from plantillaPanel
// under "PanelOpciones" and fills it with one entry per usable sprite — the
// none entry, the free sprites in sheet order, then the owned premium items
// in catalogue order. Also the position control that nudges the open
// category's slot.
#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "editor/MiniaturasPanel.h"
#include "editor/PrevisionSprites.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/Slot.h"

namespace {

// A plain substring test, so one string can hold several category names. An empty part matches
// every text.
bool Contiene(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A reference that is unset or whose object is gone is skipped silently.
void SetActivo(const tav::Ref<tav::GameObject>& go, bool on) {
  if (auto* g = go.get()) g->SetActive(on);
}

// The entry's button: renamed, showing `sp`, pressing runs `accion`.
tav::GameObject* PrepararBoton(tav::GameObject* entrada, const std::string& nombre, tav::SpritePtr sp,
                               std::function<void()> accion) {
  // Looked up by its template name, so this must come before the rename below. The callers pass a
  // freshly made entry, where the button still has that name.
  tav::GameObject* btn = EncontrarObjetoInactivo::EncontrarObjeto(entrada, "btnItem");
  if (!btn) {
    tav::Log::Write("plantillaElementoPanel has no btnItem");
    return nullptr;
  }
  // The name carries data: CambiarItem and CrearDragables read the sprite index from the name of
  // the pressed button.
  btn->SetName(nombre);
  // Item sprites share the character's 1024 × 1024 frame; MiniaturasPanel
  // frames them for the grid once the panel is filled.
  if (auto* img = btn->GetComponent<tav::Image>()) img->sprite = std::move(sp);
  if (auto* b = btn->GetComponent<tav::Button>()) b->onClick.AddListener(std::move(accion));
  return btn;
}

}  // namespace

void ControlJuego::ConstruirPanelCategoria(std::string categoria) {
  sonidoClick();
  SetActivo(pposicion, !Contiene(itemsNoP, categoria));

  tav::Scene& scene = tav::Scene::Current();
  bool abierto = false;
  if (tav::GameObject* actual = scene.FindWithTag("pnlElemento")) {
    if (Contiene(actual->name(), "letras"))
      SetActivo(panelLetras, false);
    else if (Contiene(actual->name(), categoria))
      abierto = true;
    else
      scene.Destroy(actual);
  }
  if (categoria == "letras") {
    SetActivo(panelLetras, true);
    return;
  }
  if (abierto) return;

  tav::GameObject* opciones = scene.Find("PanelOpciones");
  if (!opciones || !plantillaPanel) {
    tav::Log::Write("ConstruirPanelCategoria: no PanelOpciones or plantillaPanel in the scene");
    return;
  }
  tav::GameObject* panel = scene.Instantiate(plantillaPanel, opciones, "ScrollRectOpciones" + categoria);
  if (!panel) return;
  tav::GameObject* contenido = EncontrarObjetoInactivo::EncontrarObjeto(panel, "PANEL");
  if (!contenido) {
    tav::Log::Write("plantillaPanel has no PANEL object");
    return;
  }
  contenido->SetName("PANEL" + categoria);
  contenido->SetTag("panel");
  cargarElementosTema(categoria);
  MiniaturasPanel::Preparar(categoria, contenido);
  // Lay the entries out now, so the panel's first drawn frame shows the grid.
  if (auto* grid = contenido->GetComponent<tav::LayoutGroup>()) grid->LayoutNow();
  prevision().Abierta(categoria);
}

void ControlJuego::cargarElementosTema(const std::string& categoria) {
  const std::string& cat = categoria;
  std::vector<tav::SpritePtr> libres = tav::Resources::LoadSpriteSet(Categorias::RutaConjunto(cat, false));
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* contenido = scene.Find("PANEL" + cat);
  if (!contenido) {
    tav::Log::Write("cargarElementosTema: no PANEL" + cat);
    return;
  }

  // The none entry comes first; skin, eyes, extras and pets have none.
  if (cat != "piel" && cat != "ojos" && cat != "extra" && cat != "animal") {
    std::string nombre = cat + "_none";
    tav::GameObject* entrada = scene.Instantiate(plantillaElementoPanel, contenido, nombre);
    if (entrada && cat == "fondo") {
      tav::Ref<tav::GameObject> subir = uploader;
      PrepararBoton(entrada, nombre, tav::Resources::LoadSprite("Sprites/fondo/subirFondo"), [subir] {
        tav::GameObject* u = subir.get();
        bool llamado = false;
        if (u)
          for (auto& c : u->components())
            if (c->IsAlive() && c->CallMethod("PickImage", tav::Arg(1080))) {
              llamado = true;
              break;
            }
        if (!llamado) tav::Log::Write("fondo_none: no picture uploader to call PickImage on");
      });
    } else if (entrada) {
      tav::Ref<ControlJuego> self(this);
      PrepararBoton(entrada, nombre, tav::Resources::LoadSprite(std::string(Categorias::kNone)), [self, cat] {
        if (auto* cj = self.get()) cj->CambiarItem(cat);
      });
    }
  }

  for (size_t i = 0; i < libres.size(); ++i) ponerElementoTema(cat, static_cast<int>(i), false, libres[i]);

  std::vector<tav::SpritePtr> premium;
  bool cargado = false;
  for (const auto& item : itemsCompra) {
    if (!item || item->Categoria() != cat) continue;
    if (!cargado) {
      premium = tav::Resources::LoadSpriteSet(Categorias::RutaConjunto(cat, true));
      cargado = true;
    }
    int idx = item->Indice();
    if (idx < 0 || static_cast<size_t>(idx) >= premium.size()) {
      tav::Log::Write("panel " + cat + ": owned item " + item->Nombre().value_or("?") + " has index " +
                      std::to_string(idx) + " outside its sheet of " + std::to_string(premium.size()) + "; left out");
      continue;
    }
    ponerElementoTema(cat, idx, true, premium[static_cast<size_t>(idx)]);
  }
}

// Builds the names the handlers parse later. Free sprite 3 of "ojos" gets the entry "panelojos_3"
// and the button "ojos_3"; MostrarIndice then skips 4 + 1 characters and reads 3.
void ControlJuego::ponerElementoTema(const std::string& categoria, int i, bool compra, tav::SpritePtr sp) {
  const std::string aux = compra ? std::string(Categorias::kCompra) : std::string();
  const std::string sufijo = aux + "_" + std::to_string(i);
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* contenido = scene.Find("PANEL" + categoria);
  if (!contenido) {
    tav::Log::Write("ponerElementoTema: no PANEL" + categoria);
    return;
  }
  tav::GameObject* entrada = scene.Instantiate(plantillaElementoPanel, contenido, "panel" + categoria + sufijo);
  if (!entrada) return;
  tav::Ref<ControlJuego> self(this);
  std::string cat = categoria;
  std::function<void()> accion;
  if (categoria == "broche") {
    // Brooches become stickers; their handler lives with the stickers.
    accion = [self, cat] {
      auto* cj = self.get();
      if (cj && !cj->CallMethod("CrearDragables", tav::Arg(cat)))
        tav::Log::Write("broche: no CrearDragables handler yet");
    };
  } else {
    // The premium marker stays in the argument because CambiarItem reads the variant from it, then
    // strips it to find the slot.
    std::string tema = categoria + aux;
    accion = [self, tema] {
      if (auto* cj = self.get()) cj->CambiarItem(tema);
    };
  }
  PrepararBoton(entrada, categoria + sufijo, std::move(sp), std::move(accion));
}

// Moves the open category's slot vertically: 0 lowers it by 1, 1 raises it by 1, and any other
// value restores its initial height. From y = 10 the results are 9, 11 or the stored start. Does
// nothing without an open panel or for a category listed in itemsNoP.
void ControlJuego::moverItem(int arriba) {
  std::string key = CategoriaAbierta();
  if (key.empty()) return;
  if (Contiene(itemsNoP, key)) return;
  // The eyes are three layers drawn as one: their whites and pupils move
  // with them, or the face falls apart.
  std::vector<std::string> capas{key};
  if (key == "ojos") capas.insert(capas.end(), {"sclera", "pupila"});
  for (const std::string& capa : capas) {
    tav::GameObject* slot = BuscarSlot(capa);
    if (!slot) continue;
    tav::Vec3 p = slot->transform().localPosition();
    if (arriba == 0) {
      p.y -= 1;
    } else if (arriba == 1) {
      p.y += 1;
    } else {
      auto it = pInicial().find(capa);
      if (it == pInicial().end()) continue;  // e.g. "sostener": not a slot of the list
      // Only y is restored; x and z keep their current values.
      p.y = it->second.y;
    }
    slot->transform().SetLocalPosition(p);
  }
}
