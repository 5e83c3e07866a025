#pragma once
// A half line in world space: origin plus a unit direction. Made by
// Camera::ScreenPointToRay and tested against colliders by the physics layer.
#include "platform/math/Math.h"

namespace tav {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace tav
