#include "editor/CapturaPersonaje.h"

#include <algorithm>
#include <cmath>

#include "catalog/Categorias.h"
#include "data/LimitesPersonaje.h"
#include "editor/ControlJuego.h"
#include "media/PNGUploader.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/Slot.h"

namespace {

::Color AColorRegistro(tav::Color c) { return {c.r, c.g, c.b, c.a}; }
// The global Color and Vector3 belong to the record, the tav types to the scene. Components are
// copied without scaling or clamping, so the reset tint's 255 passes through as it is.
tav::Color AColorEscena(const ::Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector3 AVectorRegistro(tav::Vec3 v) { return {v.x, v.y, v.z}; }
tav::Vec3 AVectorEscena(const Vector3& v) { return {v.x, v.y, v.z}; }

bool Contiene(const std::string& s, std::string_view parte) { return s.find(parte) != std::string::npos; }

bool Finitos(const ::Color& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
Vector3 LimitarPosicion(Vector3 v) {
  const float m = LimitesPersonaje::kMaxCoordenadaParte;
  return {std::clamp(v.x, -m, m), std::clamp(v.y, -m, m), std::clamp(v.z, -m, m)};
}
bool Finitos(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The held object is mirrored by its side and tilt, not by a half turn.
bool Girado(const std::string& key, tav::GameObject* slot) {
  // Same limit as the flip button uses: a tilt of 240 counts as flipped, 120 does not.
  if (key == "sostener") return slot->transform().localEulerAngles().z > 121;
  return Slot::Girado(slot);
}

}  // namespace

PNGUploader* CapturaPersonaje::Uploader() const {
  tav::GameObject* go = cj_.uploader.get();
  // The search is used just when the scene field is empty; a field object without the component
  // gives nullptr.
  PNGUploader* u = go ? go->GetComponent<PNGUploader>() : PNGUploader::Find();
  if (!u) tav::Log::Write("no picture uploader in the scene");
  return u;
}

void CapturaPersonaje::RecordarInicios() {
  iniciosOtros_.clear();
  spritesOtros_.clear();
  for (auto key : Categorias::kOtrosSlots) {
    const std::string k(key);
    if (tav::GameObject* slot = cj_.BuscarSlot(k)) {
      iniciosOtros_[k] = slot->transform().localPosition();
      spritesOtros_[k] = Slot::SpriteName(slot);
    }
  }
}

std::optional<tav::Vec3> CapturaPersonaje::Inicio(const std::string& key) const {
  if (auto it = ControlJuego::pInicial().find(key); it != ControlJuego::pInicial().end()) return it->second;
  if (auto it = iniciosOtros_.find(key); it != iniciosOtros_.end()) return it->second;
  return std::nullopt;
}

void CapturaPersonaje::construirPersonaje() {
  Personaje& p = cj_.personajeRef();
  Personaje::ListaElementos lista;
  auto capturar = [&](const std::string& key) {
    tav::GameObject* slot = cj_.BuscarSlot(key);
    if (!slot) return;
    const std::string sprite = Slot::SpriteName(slot);
    // A picked background has no catalogue sprite to name it again, so its picture is stored under
    // the character's name, or under "" when the record has none.
    if (key == "fondo" && Contiene(sprite, PNGUploader::kNombreFondo)) {
      if (PNGUploader* u = Uploader()) u->guardarFondoPersonaje(p.Name().value_or(""));
    }
    lista.emplace_back(sprite, AColorRegistro(Slot::Color(slot)), key, Girado(key, slot),
                       AVectorRegistro(slot->transform().localPosition()));
  };
  for (const auto& key : cj_.categorias)
    if (key != "broche") capturar(key);
  for (auto key : Categorias::kOtrosSlots) {
    const std::string k(key);
    // These slots are optional; checking first keeps BuscarSlot from logging each absent one.
    if (tav::Scene::Current().FindIncludingInactive(k)) capturar(k);
  }
  p.SetElementos(std::move(lista));
}

std::string CapturaPersonaje::PupilaDeOjos(const std::string& ojos) const {
  const bool compra = Contiene(ojos, Categorias::kCompra);
  // Number of characters before the index: "ojos_12" skips 4 + 1 = 5, "ojosCompra_3" skips 4 + 6 +
  // 1 = 11.
  const size_t prefijo = std::string("ojos").size() + (compra ? Categorias::kCompra.size() : 0) + 1;
  auto indice = Categorias::LeerIndice(ojos, prefijo);
  if (indice && cj_.obtenerSprite("pupila", *indice)) return Categorias::NombreSprite("pupila", false, *indice);
  return "pupila_0";
}

void CapturaPersonaje::colocarPersonaje(const Personaje& p) {
  static const Personaje::ListaElementos kVacia;
  const auto& elementos = p.Elementos() ? *p.Elementos() : kVacia;

  bool tienePupila = false;
  const Elemento* ojos = nullptr;
  for (const auto& e : elementos) {
    const std::string cat = e.Categoria().value_or("");
    if (cat == "pupila") tienePupila = true;
    if (cat == "ojos" && !ojos) ojos = &e;
  }
  if (!tienePupila && ojos) cj_.ponerItem("pupila", PupilaDeOjos(ojos->Nombre().value_or("")));

  for (const auto& e : elementos) {
    const std::string key = e.Categoria().value_or("");
    const std::string nombre = e.Nombre().value_or("");
    // A record reaches only the character: its entries name slot keys and
    // are looked up under the character field, never elsewhere in the scene.
    const bool clave = Categorias::EsClaveDeSlot(key) && key != "broche";
    tav::GameObject* slot = clave ? EncontrarObjetoInactivo::EncontrarObjeto(cj_.campoPersonaje.get(), key) : nullptr;
    if (!slot) {
      tav::Log::Write("colocarPersonaje: no slot for the entry \"" + key + "\" (" + nombre + "); skipped");
      continue;
    }
    if (e.Rotado()) cj_.rotarObjetoActivo(key);
    if (key == "fondo" && Contiene(nombre, PNGUploader::kNombreFondo)) {
      PNGUploader* u = Uploader();
      if (tav::SpritePtr sp = u ? u->cargarFondoPersonaje(p.Name().value_or("")) : nullptr)
        Slot::SetSprite(slot, std::move(sp));
      // Without its file the background keeps its current picture.
    } else {
      cj_.ponerItem(key, nombre);
      if (Categorias::EsColoreable(key) && Finitos(e.Color())) Slot::SetColor(slot, AColorEscena(e.Color()));
    }
    // Numbers that are no numbers are not applied (records from outside are
    // held to finite values before they get here; this keeps the scene safe
    // from any other).
    if (!(e.Color() == ::Color{}) && Finitos(e.Color())) Slot::SetColor(slot, AColorEscena(e.Color()));
    // Every slot starts at (0, 0, 0), so an unmoved part is recorded as zero:
    // that is its start position, not "nothing recorded".
    if (!(e.Posicion() == Vector3{}) && Finitos(e.Posicion()))
      slot->transform().SetLocalPosition(AVectorEscena(LimitarPosicion(e.Posicion())));
    else if (auto inicio = Inicio(key))
      slot->transform().SetLocalPosition(*inicio);
  }
  cj_.colocarObjetoDragrable(p.ObjetosD() ? *p.ObjetosD() : Personaje::ListaObjetos{});
}

void CapturaPersonaje::reestablecerPersonaje() {
  cj_.sonidoClick();
  for (std::string_view key : Categorias::kConDefecto)
    cj_.ponerItem(std::string(key), std::string(Categorias::Buscar(key)->porDefecto));
  Personaje& p = cj_.personajeRef();
  p.SetElementos(Personaje::ListaElementos{});
  for (const auto& key : cj_.categorias) {
    auto it = ControlJuego::pInicial().find(key);
    if (it == ControlJuego::pInicial().end()) continue;
    tav::GameObject* slot = cj_.BuscarSlot(key);
    if (!slot) continue;
    slot->transform().SetLocalPosition(it->second);
    Slot::SetColor(slot, kColorReinicio);
  }
  // The further wearables: what the editor started with, back at their
  // start, the reset tint.
  for (const auto& [key, inicio] : iniciosOtros_) {
    tav::GameObject* slot = cj_.BuscarSlot(key);
    if (!slot) continue;
    auto sprite = spritesOtros_.find(key);
    cj_.ponerItem(key, sprite != spritesOtros_.end() ? sprite->second : std::string(Categorias::kNone));
    slot->transform().SetLocalPosition(inicio);
    Slot::SetColor(slot, kColorReinicio);
  }
  p.SetName(std::nullopt);
  cj_.nombreGuardado.clear();
  p.SetGustos(std::nullopt);
  p.SetDisgustos(std::nullopt);
  p.SetEdad(std::nullopt);
  p.SetResumen(std::nullopt);
  cj_.colocarObjetoDragrable(Personaje::ListaObjetos{});
}
