/*
 * Derives world placement by walking up the parent chain at each query, with nothing cached, so a
 * changed ancestor shows at once.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace tav {

void Transform::RotateZ(float degrees) {
  // Normalising each time keeps rounding errors from piling up over many small turns.
  localRotation_ = (localRotation_ * Quat::AngleAxis(degrees, {0, 0, 1})).Normalized();
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->WorldMatrix().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->WorldMatrix().Inverse().Apply(world) : world;
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

bool Transform::ContainsWorldPoint(Vec2 world) const {
  // In the object's own space a turned or scaled rectangle is axis-aligned again; the default size
  // 100 and pivot 0.5 give -50 to 50, edges included.
  Vec3 local = WorldMatrix().Inverse().Apply({world.x, world.y, 0});
  Vec2 mn = RectMin();
  return local.x >= mn.x && local.x <= mn.x + size_.x && local.y >= mn.y && local.y <= mn.y + size_.y;
}

}  // namespace tav
