#pragma once
// Makes a colour-picker widget draggable: a press that hits the widget's 3D
// box collider (a ray from the main camera, within 100 units) starts a drag;
// while the pointer is held the thumb follows it, kept inside the
// collider's bounds, and the widget hears "OnDrag" with the thumb's place
// normalised to the bounds. "SetDragPoint" moves the thumb the other way.
//
// Normalised point: (1, 1, 1) − (thumb − bounds min) / bounds width, every
// axis divided by the width along x — so 1 at the minimum edge, 0 at the
// maximum (x; and y for a square widget).
//
// Runs in the fixed step. A press or release that falls in a frame without
// a fixed step is kept for the next step, so no tap is lost.
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentInfo.h"

class Draggable : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  void FixedUpdate() override;
  void Update() override;

  // "SetDragPoint": p is a normalised point as sent with "OnDrag".
  void SetDragPoint(tav::Vec3 p);

  bool fixX = false, fixY = false;
  tav::Ref<tav::GameObject> thumb;
  bool dragging = false;

 private:
  tav::BoxCollider* Collider() const;
  void MoverThumb(tav::Vec3 q);
  void Presionar();
  void Seguir();  // the thumb goes to the pointer; "OnDrag" tells its place

  // Presses (true) and releases (false) not yet handled, oldest first.
  void Anotar(std::vector<bool>& out) const;
  uint64_t stepFrame_ = 0;  // last frame that ran a fixed step
  std::vector<bool> pending_;
};
