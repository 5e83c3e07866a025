#pragma once
// A 3D box collider (picker widgets are hit by rays from the camera): a box
// of `size` centred at `center` in the object's local space.
//
// Scene fields: center, size.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace tav {

class ComponentInfo;

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center;
  Vec3 size;
  Vec3 extents() const { return size * 0.5f; }
  Vec3 min() const { return center - extents(); }
  Vec3 max() const { return center + extents(); }
  bool Contains(Vec3 p) const;
  // The point of the box nearest to p (p itself when inside).
  Vec3 ClosestPoint(Vec3 p) const;
};

class BoxCollider : public Component {
 public:
  static void Describe(ComponentInfo& d);
  // World-space box around the collider (exact when the object is not
  // rotated, otherwise the box around the rotated one).
  Bounds bounds() const;
  // The point of the collider's bounds nearest to p.
  Vec3 ClosestPoint(Vec3 p) const { return bounds().ClosestPoint(p); }

  Vec3 center;
  Vec3 size{1, 1, 1};
};

}  // namespace tav
