#include "editor/Globos.h"

#include <algorithm>
#include <cmath>

#include "editor/Globo.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace {
Globos* gInstance = nullptr;

void PonerTexto(tav::GameObject& plato, const std::string& s) {
  if (tav::GameObject* t = plato.FindChild("texto"))
    if (auto* text = t->GetComponent<tav::Text>()) text->text = s;
}
}  // namespace

void Globos::Describe(tav::ComponentInfo& d) {
  d.Field("globo", &Globos::globo).Field("aviso", &Globos::aviso).Field("duracion", &Globos::duracion);
}
TAV_REGISTER_COMPONENT(Globos)

void Globos::Awake() { gInstance = this; }
void Globos::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void Globos::Avisar(const std::string& texto) {
  if (!gInstance || !gInstance->aviso) return;
  tav::GameObject* a = gInstance->aviso.get();
  PonerTexto(*a, texto);
  a->SetActive(true);
  gInstance->restante_ = gInstance->duracion;
}

void Globos::Update() {
  if (restante_ > 0) {
    restante_ -= tav::Time::deltaTime();
    if (restante_ <= 0)
      if (tav::GameObject* a = aviso.get()) a->SetActive(false);
  }
  MostrarGlobo();
}

const Globo* Globos::Bajo(tav::Vec2 punto) {
  // The press hit test passes over buttons that cannot be pressed now (undo
  // with nothing to undo), whose tooltip still helps: the last Globo in draw
  // order under the point wins, unless what a press would hit is drawn over
  // it.
  tav::EventSystem* es = tav::EventSystem::current();
  const tav::GameObject* tocado = es ? es->Raycast(punto).object : nullptr;
  const Globo* mejor = nullptr;
  bool tapado = false;  // the press target comes after the best so far
  tav::Scene::Current().Walk([&](tav::GameObject* o) {
    if (!o->activeInHierarchy()) return false;
    if (o == tocado) tapado = mejor && !o->IsDescendantOf(mejor->gameObject());
    if (const auto* g = o->GetComponent<Globo>(); g && o->transform().ContainsWorldPoint(punto)) {
      mejor = g;
      tapado = false;
    }
    return true;
  });
  return mejor && !tapado ? mejor : nullptr;
}

void Globos::MostrarGlobo() {
  tav::GameObject* plato = globo.get();
  if (!plato) return;
  const tav::Vec2 pos = tav::Input::pointerPosition();
  const bool movido = pos.x != ultima_.x || pos.y != ultima_.y;
  if (tav::Input::pointerHeld() || tav::Input::pointerDown() || tav::Input::pointerUp())
    flotando_ = false;
  else if (movido)
    flotando_ = ultima_.x >= 0;
  ultima_ = pos;

  // Looked up again only when the mouse moves (or every half second while it
  // rests, for what opened under it): a resting mouse costs no scene walk.
  if (movido || --espera_ <= 0) {
    actual_ = flotando_ ? Bajo(tav::Screen::ScreenToCanvas(pos)) : nullptr;
    espera_ = 30;
  }
  if (!flotando_) actual_ = nullptr;
  const Globo* g = actual_.get();
  if (!g || g->texto.empty()) {
    if (plato->activeSelf()) plato->SetActive(false);
    return;
  }
  PonerTexto(*plato, tav::Tr(g->texto));
  // Just above the button, inside the shown area.
  const tav::Transform& b = g->transform();
  const tav::Vec3 centro = b.position();
  const tav::Vec2 mitad = plato->transform().size() * 0.5f;
  const tav::Vec3 eje = b.WorldMatrix().ApplyLinear({0, b.size().y, 0});
  const float alto = 0.5f * std::sqrt(eje.x * eje.x + eje.y * eje.y);
  const tav::Vec2 lo = tav::Screen::areaMin(), tam = tav::Screen::areaSize();
  const float x = std::clamp(centro.x, lo.x + mitad.x, lo.x + tam.x - mitad.x);
  float y = centro.y + alto + mitad.y + 8;
  if (y + mitad.y > lo.y + tam.y) y = centro.y - alto - mitad.y - 8;  // no room above: below
  plato->transform().SetPosition({x, y, 0});
  if (!plato->activeSelf()) plato->SetActive(true);
}
