#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/physics/Physics2D.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

// Runs on each enabling; Install returns early when the scene is the one it hooked last.
void Collider2D::OnEnable() { Physics2D::Install(*gameObject()->scene()); }

void BoxCollider2D::Describe(ComponentInfo& d) {
  d.Field("size", &BoxCollider2D::size)
      .Field("offset", &BoxCollider2D::offset)
      .Field("isTrigger", &BoxCollider2D::isTrigger);
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 corners[4];
  if (!WorldCorners(corners)) return false;  // no area: nothing is inside
  const Vec3 local = transform().WorldMatrix().Inverse().Apply({world.x, world.y, 0});
  return std::fabs(local.x - offset.x) <= size.x / 2 && std::fabs(local.y - offset.y) <= size.y / 2;
}

bool BoxCollider2D::WorldCorners(Vec2 out[4]) const {
  if (size.x <= 0 || size.y <= 0) return false;
  const Affine m = transform().WorldMatrix();
  const Vec2 h = size * 0.5f;
  const Vec2 local[4] = {{offset.x - h.x, offset.y - h.y},
                         {offset.x + h.x, offset.y - h.y},
                         {offset.x + h.x, offset.y + h.y},
                         {offset.x - h.x, offset.y + h.y}};
  for (int i = 0; i < 4; ++i) {
    Vec3 w = m.Apply({local[i].x, local[i].y, 0});
    out[i] = {w.x, w.y};
  }
  // Flattened into a line or a point by its scale or rotation: no area.
  const Vec2 e1 = out[1] - out[0], e2 = out[3] - out[0];
  // The cross product of two adjacent edges is the area: (2,0) and (0,3) give 6, (2,0) and (4,0)
  // give 0. The absolute value lets mirrored outlines pass.
  return std::fabs(e1.x * e2.y - e1.y * e2.x) > 1e-9f;
}

TAV_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace tav
