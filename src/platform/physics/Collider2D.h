#pragma once
// 2D colliders and the interface their objects' components implement to hear
// about contacts. Shapes live in the object's local space and follow its
// world matrix (position, rotation and scale), seen in the xy plane.
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace tav {

class Collider2D;

// Implemented next to Component by behaviours that react to contacts of a
// collider on their object. Each hook runs once when a contact begins (or
// ends), in the fixed step that first (or no longer) finds the two colliders
// overlapping. Trigger hooks run instead of collision hooks when either
// collider is a trigger.
class CollisionReceiver2D {
 public:
  virtual ~CollisionReceiver2D() = default;
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class Collider2D : public Component {
 public:
  // Whether the world point lies inside the shape.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // The shape's outline in world space (x, y), counter-clockwise in local
  // space; false when the shape has no area.
  virtual bool WorldCorners(Vec2 out[4]) const = 0;

  // Joins the physics system when first enabled (installs its fixed step).
  void OnEnable() override;

  Vec2 offset;
  bool isTrigger = false;
};

}  // namespace tav
