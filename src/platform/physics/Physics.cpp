/*
 * Casts rays against box colliders by moving the ray into each box's local space and intersecting
 * the three pairs of parallel faces. The scene-wide overload walks the active objects, calls the
 * single-box overload for each enabled box and keeps the nearest hit.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

bool Physics::Raycast(BoxCollider& box, const Ray& ray, float maxDistance, RaycastHit& hit) {
  const float len = ray.direction.Length();
  if (len <= 0) return false;
  // Unit length in the world makes t a distance in world units. The local direction d must not be
  // normalised again, or t would be scaled.
  const Vec3 dir = ray.direction * (1 / len);
  // In the box's space the ray is o + t·d with the same t as in the world.
  const Affine world = box.transform().WorldMatrix();
  const auto& a = world.m;
  const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                    a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                    a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  if (std::fabs(det) < 1e-12f) return false;  // flattened by a zero scale
  const Affine inv = world.Inverse();
  const Vec3 o = inv.Apply(ray.origin), d = inv.ApplyLinear(dir);
  const Vec3 h = box.size * 0.5f;
  const float lo[3] = {box.center.x - h.x, box.center.y - h.y, box.center.z - h.z};
  const float hi[3] = {box.center.x + h.x, box.center.y + h.y, box.center.z + h.z};
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  float enter = -1e30f, leave = 1e30f;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: the ray hits only if it already runs between them, and
    // dividing would be meaningless.
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < lo[i] || os[i] > hi[i]) return false;
      continue;
    }
    // For faces at -1 and 1, origin 5 and direction -1, t0 = 6 and t1 = 4, so the swap puts the
    // entry first.
    float t0 = (lo[i] - os[i]) / ds[i], t1 = (hi[i] - os[i]) / ds[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  // A negative entry means that the origin is inside the box or the box lies behind it; an origin
  // exactly on the near face still hits at 0.
  if (enter < 0 || enter > maxDistance) return false;
  hit.collider = &box;
  hit.distance = enter;
  hit.point = ray.origin + dir * enter;
  return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
  bool any = false;
  RaycastHit best;
  Scene::Current().Walk([&](GameObject* g) {
    if (!g->activeSelf()) return false;
    for (const auto& c : g->components()) {
      auto* box = dynamic_cast<BoxCollider*>(c.get());
      if (!box || !box->IsAlive() || !box->enabled()) continue;
      RaycastHit h;
      // The strict comparison keeps the box walked first when two are equally near.
      if (Raycast(*box, ray, maxDistance, h) && (!any || h.distance < best.distance)) {
        best = h;
        any = true;
      }
    }
    return true;
  });
  if (any) hit = best;
  return any;
}

bool Physics::Raycast(const Ray& ray, float maxDistance) {
  RaycastHit h;
  return Raycast(ray, maxDistance, h);
}

}  // namespace tav
