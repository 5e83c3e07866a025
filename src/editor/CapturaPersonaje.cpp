#include "editor/CapturaPersonaje.h"

#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "stage/Slot.h"
#include "media/PNGUploader.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

::Color AColorRegistro(tav::Color c) { return {c.r, c.g, c.b, c.a}; }
tav::Color AColorEscena(const ::Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector3 AVectorRegistro(tav::Vec3 v) { return {v.x, v.y, v.z}; }
tav::Vec3 AVectorEscena(const Vector3& v) { return {v.x, v.y, v.z}; }

bool Contiene(const std::string& s, std::string_view parte) { return s.find(parte) != std::string::npos; }

// The held object is mirrored by its side and tilt, not by a half turn.
bool Girado(const std::string& key, tav::GameObject* slot) {
  if (key == "sostener") return slot->transform().localEulerAngles().z > 121;
  return Slot::Girado(slot);
}

}  // namespace

PNGUploader* CapturaPersonaje::Uploader() const {
  tav::GameObject* go = cj_.uploader.get();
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
    if (tav::Scene::Current().FindIncludingInactive(k)) capturar(k);
  }
  p.SetElementos(std::move(lista));
}

std::string CapturaPersonaje::PupilaDeOjos(const std::string& ojos) const {
  const bool compra = Contiene(ojos, Categorias::kCompra);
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
    tav::GameObject* slot = key.empty() || key == "letras" || key == "broche" ? nullptr : cj_.BuscarSlot(key);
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
      if (Categorias::EsColoreable(key)) Slot::SetColor(slot, AColorEscena(e.Color()));
    }
    if (!(e.Color() == ::Color{})) Slot::SetColor(slot, AColorEscena(e.Color()));
    // Every slot starts at (0, 0, 0), so an unmoved part is recorded as zero:
    // that is its start position, not "nothing recorded".
    if (!(e.Posicion() == Vector3{}))
      slot->transform().SetLocalPosition(AVectorEscena(e.Posicion()));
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
  p.SetGustos(std::nullopt);
  p.SetDisgustos(std::nullopt);
  p.SetEdad(std::nullopt);
  p.SetResumen(std::nullopt);
  cj_.colocarObjetoDragrable(Personaje::ListaObjetos{});
}
