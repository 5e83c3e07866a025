#pragma once
// Ray tests against the 3D box colliders of the scene (enabled, on objects
// active in the hierarchy). Boxes are tested in their own space, so rotated
// and scaled boxes are exact. Main thread only.
#include "platform/math/Ray.h"

namespace tav {

class BoxCollider;
class GameObject;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point;
  float distance = 0;  // from the ray's origin, world units
  GameObject* gameObject() const;
};

class Physics {
 public:
  // The nearest box the ray enters within maxDistance (the direction need
  // not be unit length; distances are world units). A ray that starts inside
  // a box does not hit that box. False, with `hit` untouched, when none.
  static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
  static bool Raycast(const Ray& ray, float maxDistance = 1e30f);
  // Whether this one collider is hit (same rules).
  static bool Raycast(BoxCollider& box, const Ray& ray, float maxDistance, RaycastHit& hit);
};

}  // namespace tav
