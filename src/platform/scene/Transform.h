#pragma once
// Position, rotation and scale of a GameObject relative to its parent, plus
// the rectangle of UI objects.
//
// The local position is where this object's pivot sits in the parent's space
// (whose origin is the parent's pivot). The rectangle spans
// [-pivot.x * size.x, (1 - pivot.x) * size.x] × [-pivot.y * size.y, (1 - pivot.y) * size.y]
// in the object's own space. World space is the canvas: reference pixels with
// the origin at the lower-left corner of the 1080 × 1920 screen, y up.
#include "platform/math/Math.h"

namespace tav {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  // Local rotation as Euler angles, degrees in [0, 360).
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { localRotation_ = Quat::Euler(e.x, e.y, e.z); }
  // Rotates about the local z axis by the given degrees.
  void RotateZ(float degrees);

  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }

  Affine LocalMatrix() const { return Affine::TRS(localPosition_, localRotation_, localScale_); }
  Affine WorldMatrix() const;
  Vec3 position() const;  // world position of the pivot
  void SetPosition(Vec3 world);
  Quat rotation() const;  // world rotation
  // Local rectangle (min corner and size) in the object's own space.
  Vec2 RectMin() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y}; }
  // Whether the world point lies inside the rectangle (z ignored).
  bool ContainsWorldPoint(Vec2 world) const;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

 private:
  GameObject* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  Vec2 size_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace tav
