#include "stickers/DragButton.h"

#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "stickers/ColorEtiqueta.h"
#include "stickers/ObjetoSuperior.h"
#include "stickers/PosicionDedo.h"
#include "stickers/VolverAlCampo.h"

void DragButton::Update() {
  if (tav::Input::touchCount() == 0) return;
  const tav::Touch& touch = tav::Input::GetTouch(0);
  auto dedo = stickers::PosicionDedo(touch);
  if (!dedo) return;
  tav::EventSystem* es = tav::EventSystem::current();
  tav::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
  // Labels may share a name: the pressed one is this very object.
  const bool esEste = sel == gameObject();
  tav::Transform& t = transform();

  switch (touch.phase) {
    case tav::TouchPhase::Began:
      if (esEste && EsSuperior(*dedo)) {
        tav::Vec3 p = t.position();
        deltaX = dedo->x - p.x;
        deltaY = dedo->y - p.y;
        moveAllowed = true;
        ColorEtiqueta::Elegir(gameObject());
      }
      break;
    case tav::TouchPhase::Moved: {
      if (esEste && moveAllowed) t.SetPosition({dedo->x - deltaX, dedo->y - deltaY, 0});
      tav::Vec3 local = t.localPosition();
      t.SetLocalPosition({local.x, local.y, -1});
      break;
    }
    case tav::TouchPhase::Ended:
      moveAllowed = false;
      stickers::VolverAlCampo(t);
      break;
    case tav::TouchPhase::Stationary:
    case tav::TouchPhase::Canceled:
      break;
  }
}

bool DragButton::EsSuperior(tav::Vec2 dedo) const {
  // A sticker over the label takes the touch; a label hit by the UI but not
  // by its own rectangle (nothing found) still counts as pressed.
  tav::GameObject* arriba = stickers::ObjetoSuperior(dedo);
  return !arriba || arriba == gameObject();
}

void DragButton::Delete() {
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* tg = scene.Find("tgDelete");
  tav::Toggle* toggle = tg ? tg->GetComponent<tav::Toggle>() : nullptr;
  if (!toggle) {
    tav::Log::Write("DragButton: no delete switch \"tgDelete\"; label kept");
    return;
  }
  // The label's own button calls this, so ordinary presses arrive too and must leave the label in
  // place.
  if (!toggle->isOn()) return;
  scene.Destroy(gameObject());
}

void DragButton::Describe(tav::ComponentInfo& d) {
  d.Field("deltaX", &DragButton::deltaX)
      .Field("deltaY", &DragButton::deltaY)
      .Field("moveAllowed", &DragButton::moveAllowed)
      .Method("Delete", &DragButton::Delete);
}

TAV_REGISTER_COMPONENT(DragButton)
