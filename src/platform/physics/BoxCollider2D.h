#pragma once
// A rectangle collider: `size` centred at `offset`, in the object's local
// space.
//
// Scene fields: size, offset, isTrigger.
#include "platform/physics/Collider2D.h"

namespace tav {

class ComponentInfo;

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(ComponentInfo& d);
  bool OverlapPoint(Vec2 world) const override;
  bool WorldCorners(Vec2 out[4]) const override;

  Vec2 size{1, 1};
};

}  // namespace tav
