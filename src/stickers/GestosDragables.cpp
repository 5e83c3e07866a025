#include "stickers/GestosDragables.h"

#include <cmath>

#include "platform/input/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "stickers/EstiloDragable.h"
#include "stickers/ObjetoSuperior.h"

namespace {

constexpr float kGradosPorRadian = 57.29577951308232f;

std::optional<tav::Vec2> AlMundo(tav::Vec2 pantalla) {
  tav::Camera* cam = tav::Camera::main();
  if (!cam) return std::nullopt;
  const tav::Vec3 w = cam->ScreenToWorldPoint({pantalla.x, pantalla.y, 0});
  return tav::Vec2{w.x, w.y};
}

EstiloDragable* EstiloEn(tav::Vec2 pantalla) {
  auto w = AlMundo(pantalla);
  tav::GameObject* go = w ? stickers::ObjetoSuperior(*w) : nullptr;
  return go ? go->GetComponent<EstiloDragable>() : nullptr;
}

bool Sigue(const tav::Touch& t) { return t.phase != tav::TouchPhase::Ended && t.phase != tav::TouchPhase::Canceled; }

}  // namespace

void GestosDragables::Describe(tav::ComponentInfo&) {}
TAV_REGISTER_COMPONENT(GestosDragables)

void GestosDragables::Update() {
  Rueda();
  Pellizco();
}

void GestosDragables::Rueda() {
  const float pasos = tav::Input::scrollDelta();
  if (pasos == 0) return;
  EstiloDragable* a = EstiloEn(tav::Input::pointerPosition());
  if (!a) return;
  // A notch away from the user arrives as a negative scroll.
  if (tav::Input::scrollMods() & tav::kModShift)
    a->Poner(a->escala(), a->rotacion() - pasos * kGradosPorPaso);
  else
    a->Poner(a->escala() * std::pow(kFactorPorPaso, -pasos), a->rotacion());
}

void GestosDragables::Pellizco() {
  const auto& toques = tav::Input::touches();
  const tav::Touch* a = nullptr;
  const tav::Touch* b = nullptr;
  if (pellizco_) {
    for (const tav::Touch& t : toques) {
      if (t.fingerId == pellizco_->dedoA) a = &t;
      if (t.fingerId == pellizco_->dedoB) b = &t;
    }
    EstiloDragable* estilo = pellizco_->objeto ? pellizco_->objeto->GetComponent<EstiloDragable>() : nullptr;
    if (!a || !b || !estilo || pellizco_->objeto->destroyed()) {
      pellizco_.reset();
      return;
    }
    const tav::Vec2 d = b->position - a->position;
    const float distancia = std::sqrt(d.x * d.x + d.y * d.y);
    if (pellizco_->distancia0 > 0 && distancia > 0) {
      // Screen y points down: a turn that is clockwise on screen is negative.
      const float giro = (std::atan2(d.y, d.x) - pellizco_->angulo0) * kGradosPorRadian;
      estilo->Poner(pellizco_->escala0 * distancia / pellizco_->distancia0, pellizco_->rotacion0 - giro);
    }
    if (!Sigue(*a) || !Sigue(*b)) pellizco_.reset();
    return;
  }
  for (const tav::Touch& t : toques) {
    if (!Sigue(t)) continue;
    if (!a)
      a = &t;
    else if (!b)
      b = &t;
  }
  if (!a || !b || (a->phase != tav::TouchPhase::Began && b->phase != tav::TouchPhase::Began)) return;
  const tav::Vec2 medio = (a->position + b->position) * 0.5f;
  EstiloDragable* estilo = EstiloEn(a->position);
  if (!estilo) estilo = EstiloEn(medio);
  if (!estilo) return;
  const tav::Vec2 d = b->position - a->position;
  pellizco_ = Gesto{estilo->gameObject(), a->fingerId,      b->fingerId,       std::sqrt(d.x * d.x + d.y * d.y),
                    std::atan2(d.y, d.x), estilo->escala(), estilo->rotacion()};
}
