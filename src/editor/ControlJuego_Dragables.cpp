// Stickers and text labels: creating them from the sticker panel and the
// text-label panel, recording the sticker layer into the working character
// and rebuilding the layer from a stored one.
#include <cmath>
#include <string>
#include <vector>

#include "data/LimitesPersonaje.h"
#include "editor/ControlJuego.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "stage/Dialogos.h"
#include "stickers/ColorEtiqueta.h"
#include "stickers/EstiloDragable.h"
#include "stickers/LugarLibre.h"
#include "stickers/NombreDragable.h"
#include "stickers/VolverAlCampo.h"

namespace {

constexpr float kZDragable = -1;

// Replaces only the local z, so an x and y already placed in world space are kept.
void PonerZ(tav::Transform& t, float z) {
  tav::Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, z});
}

// Controls over the character field that a new sticker or label keeps clear
// of: the labels' delete switch, which shows as soon as there is a label
// (so it counts before the first one is placed, while still hidden).
std::vector<stickers::Caja> ControlesSobreElCampo() {
  std::vector<stickers::Caja> v;
  if (tav::GameObject* tg = tav::Scene::Current().FindIncludingInactive("tgDelete")) v.push_back(stickers::CajaDe(*tg));
  return v;
}

std::string FuenteDeOpcion(int opcion) {
  switch (opcion) {
    case 0:
      return "pixel";
    case 1:
      return "arial";
    case 2:
      return "pixel";
    default:
      return "arial";
  }
}

int TamanoDeOpcion(int opcion) {
  switch (opcion) {
    case 0:
      return 20;
    case 1:
      return 30;
    case 2:
      return 40;
    default:
      return 30;
  }
}

// The selected option of a drop-down found by name; -1 when it is missing.
int OpcionDe(const std::string& nombre) {
  tav::GameObject* go = tav::Scene::Current().Find(nombre);
  tav::Dropdown* d = go ? go->GetComponent<tav::Dropdown>() : nullptr;
  if (!d) {
    tav::Log::Write("CrearDragables: no drop-down \"" + nombre + "\"");
    return -1;
  }
  return d->value();
}

tav::Text* TextoDe(tav::GameObject& etiqueta) { return etiqueta.GetComponentInChildren<tav::Text>(true); }

}  // namespace

void ControlJuego::CrearDragables(std::string categoria) {
  sonidoClick();
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* capa = CapaDragables();
  if (!capa) return;
  // No more than a saved character may carry, so that what is saved opens
  // again whole.
  size_t puestos = 0;
  for (const auto& hijo : capa->children())
    if (!hijo->destroyed()) ++puestos;
  if (puestos >= LimitesPersonaje::kMaxObjetos) {
    Dialogos::Mensaje(*this, "NO ROOM LEFT",
                      "A character can carry at most " + std::to_string(LimitesPersonaje::kMaxObjetos) +
                          " stickers and labels; delete one to add another.");
    return;
  }

  if (categoria == "texto") {
    tav::GameObject* etiqueta = scene.Instantiate(TextoDrag, capa);
    if (!etiqueta) return;
    etiqueta->transform().SetLocalScale({1, 1, 1});
    etiqueta->transform().SetLocalPosition({0, 0, kZDragable});
    // Counted with the new label, which is already in the tree.
    const size_t n = scene.FindGameObjectsWithTag(std::string(stickers::kTagDragable)).size();
    etiqueta->SetName(std::string(stickers::kMarcaRegistroLetra) + std::to_string(n));

    tav::Text* texto = TextoDe(*etiqueta);
    if (!texto) {
      tav::Log::Write("CrearDragables: the label template has no text element");
      return;
    }
    texto->fontPath = "fuentes/" + FuenteDeOpcion(OpcionDe("Dropfont"));
    texto->fontSize = TamanoDeOpcion(OpcionDe("DropSize"));
    tav::GameObject* campo = scene.Find("InputDragText");
    tav::InputField* input = campo ? campo->GetComponent<tav::InputField>() : nullptr;
    if (input)
      texto->text = input->text();
    else
      tav::Log::Write("CrearDragables: no input field \"InputDragText\"");
    if (auto* estilo = etiqueta->GetComponent<EstiloDragable>()) estilo->PonerColor(ColorEtiqueta::Actual());
    ColorEtiqueta::Elegir(etiqueta);
    stickers::ColocarEnLugarLibre(*etiqueta, *capa, ControlesSobreElCampo());
    return;
  }

  // A sticker from the item button just pressed: categoria + aux + "_" + i.
  tav::EventSystem* es = tav::EventSystem::current();
  tav::GameObject* boton = es ? es->currentSelectedGameObject() : nullptr;
  if (!boton) {
    tav::Log::Write("CrearDragables(" + categoria + "): no item button is selected");
    return;
  }
  const std::string& b = boton->name();
  const std::string aux = b.find("Compra") != std::string::npos ? "Compra" : "";
  auto indice = stickers::IndiceTrasPrefijo(b, categoria.size() + aux.size() + 1);
  if (!indice) {
    tav::Log::Write("CrearDragables(" + categoria + "): no sprite index in the button name \"" + b + "\"");
    return;
  }
  tav::SpritePtr sprite = obtenerSprite(categoria + aux, *indice);
  if (!sprite) {
    tav::Log::Write("CrearDragables: no sprite " + categoria + aux + "_" + std::to_string(*indice));
    return;
  }
  tav::GameObject* sticker = scene.Instantiate(plantillaDragable, capa);
  if (!sticker) return;
  sticker->transform().SetLocalPosition({0, 0, kZDragable});
  auto* sr = sticker->GetComponent<tav::SpriteRenderer>();
  auto* col = sticker->GetComponent<tav::BoxCollider2D>();
  if (!sr || !col) {
    tav::Log::Write("CrearDragables: the sticker template needs a sprite renderer and a 2D box collider");
    return;
  }
  sr->sprite = sprite;
  col->size = sr->boundsSize() * 1.5f;
  stickers::ColocarEnLugarLibre(*sticker, *capa, ControlesSobreElCampo());
}

void ControlJuego::agregarObjetoDragrable() {
  tav::GameObject* capa = CapaDragables();
  if (capa) capa->SetActive(true);  // hidden objects are not found
  Personaje::ListaObjetos lista;
  for (tav::GameObject* go : tav::Scene::Current().FindGameObjectsWithTag(std::string(stickers::kTagDragable))) {
    const tav::Vec3 p = go->transform().position();
    const std::string& nombre = go->name();
    if (nombre.find(stickers::kMarcaLetra) != std::string::npos) {
      tav::Text* texto = TextoDe(*go);
      if (!texto) {
        tav::Log::Write("agregarObjetoDragrable: label " + nombre + " has no text element; not recorded");
        continue;
      }
      auto l = std::make_shared<ObjetoDragableLetra>(p.x, p.y, nombre, stickers::NombreFuente(texto->fontPath),
                                                     texto->text, texto->fontSize);
      stickers::LeerEstilo(*go, *l);
      lista.push_back(std::move(l));
    } else {
      auto* sr = go->GetComponent<tav::SpriteRenderer>();
      if (!sr || !sr->sprite) {
        tav::Log::Write("agregarObjetoDragrable: sticker " + nombre + " shows no sprite; not recorded");
        continue;
      }
      auto o = std::make_shared<ObjetoDragable>(p.x, p.y, sr->sprite->name);
      stickers::LeerEstilo(*go, *o);
      lista.push_back(std::move(o));
    }
  }
  personaje->SetObjetosD(std::move(lista));
  if (capa) capa->SetActive(false);
}

void ControlJuego::colocarObjetoDragrable(const Personaje::ListaObjetos& objetos) {
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* capa = CapaDragables();
  if (!capa) return;
  capa->SetActive(true);
  // Outside a frame a destroy happens at once, so the children are listed first.
  std::vector<tav::GameObject*> viejos;
  for (const auto& hijo : capa->children()) viejos.push_back(hijo.get());
  for (tav::GameObject* go : viejos) scene.Destroy(go);

  for (const auto& o : objetos) {
    if (!o || !o->Name()) {
      tav::Log::Write("colocarObjetoDragrable: skipped a record without a name");
      continue;
    }
    const std::string& nombre = *o->Name();
    // A position that is no number stands in the middle; one outside the
    // field is brought inside below, as a dropped sticker is.
    const tav::Vec3 mundo{std::isfinite(o->X()) ? o->X() : 0.0f, std::isfinite(o->Y()) ? o->Y() : 0.0f, 0};

    if (nombre.find(stickers::kMarcaRegistroLetra) != std::string::npos) {
      const ObjetoDragableLetra* l = o->AsLetra();
      if (!l) {
        tav::Log::Write("colocarObjetoDragrable: skipped " + nombre + ": a label name on a sticker record");
        continue;
      }
      tav::GameObject* etiqueta = scene.Instantiate(TextoDrag, capa);
      if (!etiqueta) continue;
      etiqueta->transform().SetPosition(mundo);
      if (tav::Text* texto = TextoDe(*etiqueta)) {
        texto->text = l->Texto().value_or("");
        // Only the app's fonts: a record's font name never becomes a path.
        if (l->TipoLetra() && LimitesPersonaje::EsFuente(*l->TipoLetra()))
          texto->fontPath = "fuentes/" + *l->TipoLetra();
        else if (l->TipoLetra())
          texto->fontPath = "fuentes/" + std::string(LimitesPersonaje::kFuentePorDefecto);
        else
          tav::Log::Write("colocarObjetoDragrable: label " + nombre + " names no font; the template's is kept");
        texto->fontSize = l->Tamano();
      } else {
        tav::Log::Write("colocarObjetoDragrable: the label template has no text element");
      }
      PonerZ(etiqueta->transform(), kZDragable);
      etiqueta->transform().SetLocalScale({1, 1, 1});
      stickers::AplicarEstilo(*etiqueta, *o);
      stickers::VolverAlCampo(etiqueta->transform());
      continue;
    }

    auto forma = stickers::LeerNombreSticker(nombre);
    if (!forma) {
      tav::Log::Write("colocarObjetoDragrable: skipped " + nombre + ": not a sticker sprite name");
      continue;
    }
    tav::SpritePtr sprite = obtenerSprite(forma->tema, forma->indice);
    if (!sprite) {
      tav::Log::Write("colocarObjetoDragrable: skipped " + nombre + ": no such sprite");
      continue;
    }
    tav::GameObject* sticker = scene.Instantiate(plantillaDragable, capa);
    if (!sticker) continue;
    if (auto* sr = sticker->GetComponent<tav::SpriteRenderer>()) sr->sprite = sprite;
    sticker->transform().SetPosition(mundo);
    PonerZ(sticker->transform(), kZDragable);
    stickers::AplicarEstilo(*sticker, *o);
    stickers::VolverAlCampo(sticker->transform());
  }
}

// The brooch entries of the category panel call "CrearDragables" through CallMethod, so that
// string must match the one used there.
void ControlJuego::DescribeDragables(tav::ComponentInfo& d) {
  d.Method("CrearDragables", &ControlJuego::CrearDragables)
      .Method("agregarObjetoDragrable", &ControlJuego::agregarObjetoDragrable);
}
