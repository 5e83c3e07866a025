#include "history/EstadoEditor.h"

#include "catalog/Categorias.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"
#include "stickers/EstiloDragable.h"
#include "stickers/NombreDragable.h"

namespace historia {
namespace {

// Searched for as a part of the sprite name. Such a name cannot tell one gallery picture from
// another, so it proves no equality and is not looked up.
constexpr std::string_view kFondoCargado = "LoadedFondo";

std::string NombreDe(const tav::SpritePtr& s) { return s ? s->name : std::string(); }

tav::Text* TextoDe(tav::GameObject& etiqueta) { return etiqueta.GetComponentInChildren<tav::Text>(true); }

}  // namespace

bool operator==(const EstadoSlot& a, const EstadoSlot& b) {
  if (a.key != b.key || !(a.color == b.color) || !(a.rotation == b.rotation) || !(a.position == b.position))
    return false;
  if (a.sprite == b.sprite) return true;
  if (!a.sprite || !b.sprite) return false;
  return a.sprite->name == b.sprite->name && a.sprite->name.find(kFondoCargado) == std::string::npos;
}

// Built once and kept for the whole run, because the keys in snapshots are views taken from this
// list. Its order is the order of the slots in a snapshot.
const std::vector<std::string_view>& ClavesSlots() {
  static const std::vector<std::string_view> claves = [] {
    std::vector<std::string_view> v(Categorias::kSlots.begin(), Categorias::kSlots.end());
    v.insert(v.end(), Categorias::kOtrosSlots.begin(), Categorias::kOtrosSlots.end());
    return v;
  }();
  return claves;
}

EstadoEditor Capturar(const EscenaEditor& cj) {
  EstadoEditor e;
  tav::GameObject* campo = cj.campoPersonaje.get();
  e.slots.reserve(ClavesSlots().size());
  for (std::string_view key : ClavesSlots()) {
    tav::GameObject* slot = nullptr;
    if (campo) slot = EncontrarObjetoInactivo::EncontrarObjeto(campo, std::string(key));
    if (!slot) continue;
    const tav::Transform& t = slot->transform();
    e.slots.push_back({key, Slot::Sprite(slot), Slot::Color(slot), t.localRotation(), t.localPosition()});
  }
  if (tav::GameObject* capa = cj.ObjetosDrag.get()) {
    for (const auto& hijo : capa->children()) {
      tav::GameObject& go = *hijo;
      if (go.tag() != stickers::kTagDragable) continue;
      const tav::Vec3 p = go.transform().position();
      EstadoSticker s;
      s.x = p.x;
      s.y = p.y;
      if (go.name().find(stickers::kMarcaLetra) != std::string::npos) {
        tav::Text* texto = TextoDe(go);
        if (!texto) continue;
        s.letra = true;
        s.name = go.name();
        s.texto = texto->text;
        s.fuente = stickers::NombreFuente(texto->fontPath);
        s.tamano = texto->fontSize;
      } else {
        auto* sr = go.GetComponent<tav::SpriteRenderer>();
        if (!sr || !sr->sprite) continue;
        s.name = sr->sprite->name;
      }
      if (const auto* a = go.GetComponent<EstiloDragable>()) {
        s.escala = a->escala();
        s.rotacion = a->rotacion();
        if (s.letra) s.color = a->color();
      }
      e.stickers.push_back(std::move(s));
    }
  }
  if (const auto& p = cj.personaje) {
    e.bio = {p->Name(), p->Edad(), p->Gustos(), p->Disgustos(), p->Resumen()};
  }
  return e;
}

void AplicarSlots(EscenaEditor& cj, const std::vector<EstadoSlot>& slots) {
  tav::GameObject* campo = cj.campoPersonaje.get();
  for (const EstadoSlot& s : slots) {
    tav::GameObject* slot = campo ? EncontrarObjetoInactivo::EncontrarObjeto(campo, std::string(s.key)) : nullptr;
    if (!slot) {
      tav::Log::Write("history: no slot " + std::string(s.key) + " to restore");
      continue;
    }
    Slot::SetSprite(slot, s.sprite);
    Slot::SetColor(slot, s.color);
    slot->transform().SetLocalRotation(s.rotation);
    slot->transform().SetLocalPosition(s.position);
  }
}

namespace {
Personaje::ListaObjetos ComoObjetos(const std::vector<EstadoSticker>& stickers) {
  Personaje::ListaObjetos lista;
  lista.reserve(stickers.size());
  for (const EstadoSticker& s : stickers) {
    std::shared_ptr<ObjetoDragable> o;
    if (s.letra) {
      auto l = std::make_shared<ObjetoDragableLetra>(s.x, s.y, s.name, s.fuente, s.texto, s.tamano);
      if (s.color) l->SetColor(::Color{s.color->r, s.color->g, s.color->b, s.color->a});
      o = std::move(l);
    } else {
      o = std::make_shared<ObjetoDragable>(s.x, s.y, s.name);
    }
    o->SetEscala(s.escala);
    o->SetRotacion(s.rotacion);
    lista.push_back(std::move(o));
  }
  return lista;
}
}  // namespace

void AplicarStickers(EscenaEditor& cj, const std::vector<EstadoSticker>& stickers) {
  tav::GameObject* capa = cj.ObjetosDrag.get();
  const bool visible = capa && capa->activeSelf();
  cj.colocarObjetoDragrable(ComoObjetos(stickers));
  // A rebuilt label is named after its template; it takes back the name it
  // had, which is what tells two labels apart. The layer's live children are
  // the records in order (snapshots only hold records the layer can build).
  if (capa) {
    size_t i = 0;
    for (const auto& hijo : capa->children()) {
      if (hijo->destroyed() || hijo->tag() != stickers::kTagDragable) continue;
      if (i >= stickers.size()) break;
      if (stickers[i].letra) hijo->SetName(stickers[i].name);
      ++i;
    }
  }
  if (capa && !visible) capa->SetActive(false);
}

void AplicarBio(EscenaEditor& cj, const Bio& bio) {
  if (!cj.personaje) return;
  Personaje& p = *cj.personaje;
  p.SetName(bio.name);
  p.SetEdad(bio.edad);
  p.SetGustos(bio.gustos);
  p.SetDisgustos(bio.disgustos);
  p.SetResumen(bio.resumen);
}

Personaje ComoPersonaje(const EstadoEditor& e) {
  Personaje p(e.bio.name);
  p.SetEdad(e.bio.edad);
  p.SetGustos(e.bio.gustos);
  p.SetDisgustos(e.bio.disgustos);
  p.SetResumen(e.bio.resumen);
  Personaje::ListaElementos elementos;
  elementos.reserve(e.slots.size());
  for (const EstadoSlot& s : e.slots) {
    Elemento el;
    el.SetNombre(NombreDe(s.sprite));
    el.SetColor(::Color{s.color.r, s.color.g, s.color.b, s.color.a});
    el.SetCategoria(std::string(s.key));
    // Only the mirroring goes into the record, and only a y of exactly -1 counts as mirrored;
    // DesdePersonaje has to work the rotation out again.
    el.SetRotado(s.rotation.y == -1.0f);
    el.SetPosicion(::Vector3{s.position.x, s.position.y, s.position.z});
    elementos.push_back(std::move(el));
  }
  p.SetElementos(std::move(elementos));
  p.SetObjetosD(ComoObjetos(e.stickers));
  return p;
}

tav::SpritePtr SpriteDeNombre(const EscenaEditor& cj, std::string_view key, const std::string& nombre) {
  if (nombre == Categorias::kNone) return tav::Resources::LoadSprite(std::string(Categorias::kNone));
  const bool compra = nombre.find(Categorias::kCompra) != std::string::npos;
  const size_t prefijo = key.size() + (compra ? Categorias::kCompra.size() : 0) + 1;
  if (nombre.compare(0, key.size(), key) != 0) return nullptr;
  auto indice = Categorias::LeerIndice(nombre, prefijo);
  if (!indice) return nullptr;
  return cj.obtenerSprite(std::string(key) + (compra ? std::string(Categorias::kCompra) : std::string()), *indice);
}

EstadoEditor DesdePersonaje(const EscenaEditor& cj, const Personaje& p, const EstadoEditor& actual) {
  EstadoEditor e = actual;
  e.bio = {p.Name(), p.Edad(), p.Gustos(), p.Disgustos(), p.Resumen()};
  if (p.Elementos()) {
    for (const Elemento& el : *p.Elementos()) {
      const std::string cat = el.Categoria().value_or("");
      EstadoSlot* destino = nullptr;
      for (EstadoSlot& s : e.slots)
        if (s.key == cat) destino = &s;
      if (!destino) {
        tav::Log::Write("history: the record names no slot of this scene: " + cat);
        continue;
      }
      const std::string nombre = el.Nombre().value_or("");
      if (nombre.find(kFondoCargado) == std::string::npos) {
        tav::SpritePtr sp = SpriteDeNombre(cj, destino->key, nombre);
        if (!sp) {
          tav::Log::Write("history: no sprite " + nombre + " for " + cat + "; the slot keeps its picture");
        } else {
          destino->sprite = std::move(sp);
        }
      }
      destino->color = tav::Color(el.Color().r, el.Color().g, el.Color().b, el.Color().a);
      destino->position = tav::Vec3{el.Posicion().x, el.Posicion().y, el.Posicion().z};
      if (destino->key == "sostener") {
        // The held object's mirror is a tilt, not a half turn: it rests at
        // 120° beside the body, at 240° once moved across to the right.
        destino->rotation = tav::Quat::Euler(0, 0, destino->position.x > 0 ? 240.0f : 120.0f);
      } else if ((destino->rotation.y == -1.0f) != el.Rotado()) {
        destino->rotation = el.Rotado() ? Slot::kGirado : tav::Quat{};
      }
    }
  }
  e.stickers.clear();
  if (p.ObjetosD()) {
    for (const auto& o : *p.ObjetosD()) {
      if (!o || !o->Name()) continue;
      EstadoSticker s;
      s.name = *o->Name();
      s.x = o->X();
      s.y = o->Y();
      if (const ObjetoDragableLetra* l = o->AsLetra()) {
        s.letra = true;
        s.texto = l->Texto().value_or("");
        s.fuente = l->TipoLetra().value_or("pixel");
        s.tamano = l->Tamano();
        if (const auto& c = l->Color()) s.color = tav::Color(c->r, c->g, c->b, c->a);
      }
      s.escala = o->Escala();
      s.rotacion = o->Rotacion();
      e.stickers.push_back(std::move(s));
    }
  }
  return e;
}

}  // namespace historia
