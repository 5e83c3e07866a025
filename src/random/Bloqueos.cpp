#include "random/Bloqueos.h"

#include <sstream>

#include "catalog/Categorias.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"

namespace {
Bloqueos* gInstance = nullptr;
constexpr float kMovimientoMaximo = 24;  // canvas units a long press may wander
constexpr const char* kCandado = "candado";
}  // namespace

void Bloqueos::Describe(tav::ComponentInfo& d) {
  d.Field("tgBloquear", &Bloqueos::tgBloquear)
      .Field("btnRandomCategoria", &Bloqueos::btnRandomCategoria)
      .Field("contenidoCategorias", &Bloqueos::contenidoCategorias)
      .Field("plantillaCandado", &Bloqueos::plantillaCandado)
      .Method("AlternarAbierta", &Bloqueos::AlternarAbierta)
      .Method("RandomCategoria", &Bloqueos::RandomCategoria);
}
TAV_REGISTER_COMPONENT(Bloqueos)

Bloqueos* Bloqueos::Instance() { return gInstance; }

void Bloqueos::Awake() { gInstance = this; }

void Bloqueos::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void Bloqueos::Start() {
  Cargar();
  MostrarCandados();
  SincronizarHerramientas(true);
  if (auto* t = tgBloquear ? tgBloquear->GetComponent<tav::Toggle>() : nullptr) {
    tav::Ref<Bloqueos> self(this);
    t->onValueChanged.AddListener([self](bool on) {
      Bloqueos* b = self.get();
      if (!b) return;
      const std::string key = EscenaEditor::CategoriaAbierta();
      if (!key.empty()) b->Poner(key, on);
    });
  }
}

void Bloqueos::Cargar() {
  bloqueadas_.clear();
  if (!tav::PreferenceStore::HasCurrent()) return;
  std::optional<std::string> v = tav::PreferenceStore::Current().GetString(kClave);
  if (!v) return;
  std::istringstream in(*v);
  std::string key;
  while (std::getline(in, key, ','))
    if (!key.empty()) bloqueadas_.insert(key);
}

void Bloqueos::Guardar() const {
  if (!tav::PreferenceStore::HasCurrent()) return;
  std::string v;
  for (const auto& k : bloqueadas_) v += (v.empty() ? "" : ",") + k;
  tav::Status s = tav::PreferenceStore::Current().SetString(kClave, v);
  if (!s) tav::Log::Write("locks: " + s.error());
}

void Bloqueos::Alternar(const std::string& key) { Poner(key, !Bloqueada(key)); }

void Bloqueos::Poner(const std::string& key, bool bloqueada) {
  if (key.empty() || Bloqueada(key) == bloqueada) return;
  if (bloqueada)
    bloqueadas_.insert(key);
  else
    bloqueadas_.erase(key);
  Guardar();
  MostrarCandados();
  SincronizarHerramientas(true);
}

void Bloqueos::MostrarCandados() {
  tav::GameObject* bar = contenidoCategorias.get();
  if (!bar) return;
  tav::Scene& scene = tav::Scene::Current();
  for (const auto& hijo : bar->children()) {
    tav::GameObject* boton = hijo.get();
    if (boton->destroyed() || boton->name().rfind("Btn", 0) != 0) continue;
    const std::string key = boton->name().substr(3);
    tav::GameObject* candado = boton->FindChild(kCandado);
    if (candado && candado->destroyed()) candado = nullptr;
    if (Bloqueada(key) && !candado && plantillaCandado) {
      scene.Instantiate(plantillaCandado, boton, kCandado);
    } else if (!Bloqueada(key) && candado) {
      scene.Destroy(candado);
    }
  }
}

void Bloqueos::SincronizarHerramientas(bool forzar) {
  const std::string abierta = EscenaEditor::CategoriaAbierta();
  if (!forzar && abierta == abierta_) return;
  abierta_ = abierta;
  // Stickers and text labels are not parts of the character.
  const bool parte = !abierta.empty() && abierta != "broche" && abierta != "letras";
  if (tav::GameObject* t = tgBloquear.get()) {
    t->SetActive(parte);
    if (auto* tg = t->GetComponent<tav::Toggle>()) tg->SetIsOnWithoutNotify(parte && Bloqueada(abierta));
  }
  if (tav::GameObject* b = btnRandomCategoria.get()) b->SetActive(parte);
}

tav::GameObject* Bloqueos::BotonCategoriaEn(tav::Vec2 pantalla, std::string& key) const {
  tav::EventSystem* es = tav::EventSystem::current();
  tav::GameObject* bar = contenidoCategorias.get();
  if (!es || !bar) return nullptr;
  tav::UiHit hit = es->Raycast(tav::Screen::ScreenToCanvas(pantalla));
  for (tav::GameObject* g = hit.object; g; g = g->parent()) {
    if (g->parent() == bar && g->name().rfind("Btn", 0) == 0) {
      key = g->name().substr(3);
      if (key == "broche" || key == "letras") return nullptr;
      return g;
    }
  }
  return nullptr;
}

void Bloqueos::Update() {
  SincronizarHerramientas(false);
  std::string key;
  if (tav::Input::secondaryClicked() && BotonCategoriaEn(tav::Input::secondaryPosition(), key)) Alternar(key);

  if (tav::Input::pointerDown()) {
    pulsada_.clear();
    if (BotonCategoriaEn(tav::Input::pointerPosition(), key)) {
      pulsada_ = key;
      pulsadaDesde_ = static_cast<float>(tav::Time::time());
      pulsadaEn_ = tav::Screen::ScreenToCanvas(tav::Input::pointerPosition());
    }
  } else if (!pulsada_.empty()) {
    const tav::Vec2 ahora = tav::Screen::ScreenToCanvas(tav::Input::pointerPosition());
    const float dx = ahora.x - pulsadaEn_.x, dy = ahora.y - pulsadaEn_.y;
    if (!tav::Input::pointerHeld() || dx * dx + dy * dy > kMovimientoMaximo * kMovimientoMaximo) {
      pulsada_.clear();
    } else if (static_cast<float>(tav::Time::time()) - pulsadaDesde_ >= kPulsacionLarga) {
      // A long press locks; the release must not also open the category.
      if (tav::EventSystem* es = tav::EventSystem::current()) es->CancelPress();
      Alternar(pulsada_);
      pulsada_.clear();
    }
  }
}

std::vector<std::string_view> Bloqueos::SlotsProtegidos() const {
  std::vector<std::string_view> slots;
  for (std::string_view key : historia::ClavesSlots()) {
    std::string k(key);
    const bool deOjos = (key == "sclera" || key == "pupila") && Bloqueada("ojos");
    if (Bloqueada(k) || deOjos) slots.push_back(key);
  }
  return slots;
}

std::vector<historia::EstadoSlot> Bloqueos::Proteger(const EscenaEditor& cj) const {
  std::vector<historia::EstadoSlot> guardados;
  if (bloqueadas_.empty()) return guardados;
  const std::vector<std::string_view> protegidos = SlotsProtegidos();
  for (historia::EstadoSlot& s : historia::Capturar(cj).slots)
    for (std::string_view k : protegidos)
      if (s.key == k) guardados.push_back(std::move(s));
  return guardados;
}

void Bloqueos::Restaurar(EscenaEditor& cj, const std::vector<historia::EstadoSlot>& guardados) const {
  historia::AplicarSlots(cj, guardados);
}

std::vector<std::string> Bloqueos::ItemsDisponibles(const EscenaEditor& cj, const std::string& key) {
  std::vector<std::string> nombres;
  const size_t libres = tav::Resources::LoadSpriteSet(Categorias::RutaConjunto(key, false)).size();
  for (size_t i = 0; i < libres; ++i) nombres.push_back(Categorias::NombreSprite(key, false, static_cast<int>(i)));
  for (const auto& item : cj.itemsCompra)
    if (item && item->Categoria() == key) nombres.push_back(Categorias::NombreSprite(key, true, item->Indice()));
  return nombres;
}

void Bloqueos::AlternarAbierta() { Alternar(EscenaEditor::CategoriaAbierta()); }

void Bloqueos::RandomCategoria() {
  EscenaEditor* cj = EscenaEditor::Find();
  const std::string key = EscenaEditor::CategoriaAbierta();
  if (!cj || key.empty() || key == "broche" || key == "letras") return;
  cj->sonidoClick();
  std::vector<std::string> items = ItemsDisponibles(*cj, key);
  if (items.empty()) return;
  // Another item than the one worn, when there is another.
  tav::GameObject* slot = cj->BuscarSlot(key);
  const std::string actual = slot ? Slot::SpriteName(slot) : std::string();
  std::string elegido;
  for (int intento = 0; intento < 8; ++intento) {
    elegido = items[static_cast<size_t>(azar_.Range(0, static_cast<int>(items.size()) - 1))];
    if (elegido != actual || items.size() == 1) break;
  }
  cj->ponerItem(key, elegido);
  if (key == "vestido")
    if (tav::GameObject* camiseta = cj->BuscarSlot("camiseta"))
      Slot::SetSprite(camiseta, tav::Resources::LoadSprite(std::string(Categorias::kNone)));
}
