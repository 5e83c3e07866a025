#include "stickers/DragScript.h"

#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stickers/ObjetoSuperior.h"
#include "stickers/PosicionDedo.h"
#include "stickers/VolverAlCampo.h"

void DragScript::Start() {
  tav::Scene& scene = tav::Scene::Current();
  tav::GameObject* panel = scene.FindIncludingInactive("PanelPrincipal");
  // Looked up once; a missing bin is logged, and dragging still works without it.
  btnBorrar = panel ? EncontrarObjetoInactivo::EncontrarObjeto(panel, "borrar") : nullptr;
  if (!btnBorrar) tav::Log::Write("DragScript: no bin \"borrar\" under \"PanelPrincipal\"");
}

void DragScript::Update() {
  if (tav::Input::touchCount() == 0) return;
  const tav::Touch& touch = tav::Input::GetTouch(0);
  auto dedo = stickers::PosicionDedo(touch);
  if (!dedo) return;
  tav::Transform& t = transform();

  switch (touch.phase) {
    case tav::TouchPhase::Began: {
      // The check for a null hit matters: an empty spot would otherwise equal the null collider of
      // a sticker that has none.
      tav::Collider2D* hit = tav::Physics2D::OverlapPoint(*dedo);
      // One touch grabs one object: a label drawn over the sticker wins.
      if (hit && hit == gameObject()->GetComponent<tav::Collider2D>() &&
          stickers::ObjetoSuperior(*dedo) == gameObject()) {
        if (auto* bin = btnBorrar.get()) bin->SetActive(true);
        tav::Vec3 p = t.position();
        deltaX = dedo->x - p.x;
        deltaY = dedo->y - p.y;
        moveAllowed = true;
      }
      break;
    }
    case tav::TouchPhase::Moved: {
      if (moveAllowed) t.SetPosition({dedo->x - deltaX, dedo->y - deltaY, 0});
      tav::Vec3 local = t.localPosition();
      // Must follow SetPosition, whose world z of 0 would undo the local -1.
      t.SetLocalPosition({local.x, local.y, -1});
      break;
    }
    case tav::TouchPhase::Ended:
      moveAllowed = false;
      // Runs for stickers that were not grabbed as well, as does the return to the field.
      if (auto* bin = btnBorrar.get()) bin->SetActive(false);
      stickers::VolverAlCampo(t);
      break;
    case tav::TouchPhase::Stationary:
    case tav::TouchPhase::Canceled:
      break;
  }
}

void DragScript::Describe(tav::ComponentInfo& d) {
  d.Field("deltaX", &DragScript::deltaX)
      .Field("deltaY", &DragScript::deltaY)
      .Field("btnBorrar", &DragScript::btnBorrar)
      .Field("moveAllowed", &DragScript::moveAllowed);
}

TAV_REGISTER_COMPONENT(DragScript)
