#pragma once
// Queries and contact events over the 2D colliders of the scene: enabled
// colliders on objects active in the hierarchy, in scene order.
//
// Contacts are found once per fixed step (a Scene FixedStep hook, installed
// when the first collider is enabled) by testing for overlap (separating
// axes, so rotated and scaled boxes are exact) every pair of colliders on
// different objects of which at least one object has a CollisionReceiver2D:
// other pairs could tell no one, so they are neither tested nor kept, and the
// cost grows with listeners × colliders. A tested pair that overlaps now and
// did not in the previous step begins a contact: the receivers of both
// objects are told (first object first). A pair that stops overlapping, or
// whose collider is disabled or destroyed, ends it. A receiver added to an
// object already overlapping another hears the contact begin at the next
// step. Main thread only.
#include <vector>

#include "platform/math/Math.h"

namespace tav {

class Collider2D;
class Scene;

class Physics2D {
 public:
  // The top-most collider containing the point: the latest in scene order.
  // nullptr when none does.
  static Collider2D* OverlapPoint(Vec2 world);
  // Every collider containing the point, top-most first.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
  // Whether two colliders overlap now.
  static bool Overlap(const Collider2D& a, const Collider2D& b);

  // One round of contact detection (the fixed-step hook runs it).
  static void Step();
  // Installs the fixed-step hook on the scene once; later calls do nothing.
  static void Install(Scene& scene);
  // Contacts (of pairs with a receiver) found by the last step.
  static size_t contactCount();
};

}  // namespace tav
