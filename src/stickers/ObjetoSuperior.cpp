/*
 * Walks the children of "ObjetosDrag" from last to first and returns the first live, active one
 * that contains the point.
 */
#include "stickers/ObjetoSuperior.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stickers/DragButton.h"

namespace stickers {

tav::GameObject* ObjetoSuperior(tav::Vec2 dedo) {
  tav::GameObject* capa = tav::Scene::Current().Find("ObjetosDrag");
  if (!capa) return nullptr;
  for (size_t k = capa->childCount(); k-- > 0;) {
    tav::GameObject* go = capa->child(k);
    if (!go || go->destroyed() || !go->activeInHierarchy()) continue;
    // An object with a collider is judged by it alone: a miss does not fall back to the rectangle.
    if (auto* col = go->GetComponent<tav::Collider2D>()) {
      if (col->OverlapPoint(dedo)) return go;
    } else if (go->GetComponent<DragButton>() && go->transform().ContainsWorldPoint(dedo)) {
      return go;
    }
  }
  return nullptr;
}

}  // namespace stickers
