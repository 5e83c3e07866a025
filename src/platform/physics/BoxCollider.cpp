/*
 * Turns a box given in local space into an axis-aligned world box and answers point queries on
 * such boxes. BoxCollider::ClosestPoint goes through bounds(), so for a rotated object it refers
 * to the enclosing box, not the rotated one.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

bool Bounds::Contains(Vec3 p) const {
  const Vec3 a = min(), b = max();
  return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
}

Vec3 Bounds::ClosestPoint(Vec3 p) const {
  const Vec3 a = min(), b = max();
  return {std::clamp(p.x, a.x, b.x), std::clamp(p.y, a.y, b.y), std::clamp(p.z, a.z, b.z)};
}

void BoxCollider::Describe(ComponentInfo& d) {
  d.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds BoxCollider::bounds() const {
  const Affine m = transform().WorldMatrix();
  const Vec3 h = size * 0.5f;
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    // The low three bits of i pick the signs: i = 5 (binary 101) is the corner at +x, -y, +z.
    const Vec3 corner{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z)};
    const Vec3 w = m.Apply(corner);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

TAV_REGISTER_COMPONENT(BoxCollider)

}  // namespace tav
