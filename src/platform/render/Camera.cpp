/*
 * Picks the scene's camera and converts points between screen pixels and canvas units. The
 * conversions go through Screen and read no field of the camera, so they give the same result for
 * whichever Camera is asked. Depth is only shifted by kNearZ.
 */
#include "platform/render/Camera.h"

#include "platform/draw/Screen.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

void Camera::Describe(ComponentInfo& d) {
  d.Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearCanvas", &Camera::clearCanvas)
      .Field("letterboxPattern", &Camera::letterboxPattern)
      .Field("letterboxTile", &Camera::letterboxTile);
}
TAV_REGISTER_COMPONENT(Camera)

Camera* Camera::main() {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  Scene::Current().Walk([&](GameObject* g) {
    // Keeps the first tagged camera if the walk goes on to other objects after finding it.
    if (tagged) return false;
    if (!g->activeInHierarchy()) return false;
    for (Camera* c : g->GetComponents<Camera>()) {
      if (!c->enabled()) continue;
      if (!first) first = c;
      if (g->CompareTag("MainCamera")) {
        tagged = c;
        break;
      }
    }
    return !tagged;
  });
  return tagged ? tagged : first;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 c = Screen::ScreenToCanvas({screen.x, screen.y});
  // A screen.z of 10 gives world z -990, and WorldToScreenPoint turns that back into 10.
  return {c.x, c.y, kNearZ + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 s = Screen::CanvasToScreen({world.x, world.y});
  return {s.x, s.y, world.z - kNearZ};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  Vec2 c = Screen::ScreenToCanvas(screen);
  return Ray{{c.x, c.y, kNearZ}, {0, 0, 1}};
}

}  // namespace tav
