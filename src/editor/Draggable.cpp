#include "editor/Draggable.h"

#include <any>

#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"
#include "platform/time/Time.h"

namespace {
constexpr float kAlcance = 100;  // how far in front of the camera a press may hit the widget
}

void Draggable::Describe(tav::ComponentInfo& d) {
  d.Field("fixX", &Draggable::fixX)
      .Field("fixY", &Draggable::fixY)
      .Field("thumb", &Draggable::thumb)
      .Message("SetDragPoint", &Draggable::SetDragPoint);
}

tav::BoxCollider* Draggable::Collider() const { return gameObject()->GetComponent<tav::BoxCollider>(); }

// The press is noted before the release, so a click that starts and ends in one frame leaves no
// drag running.
void Draggable::Anotar(std::vector<bool>& out) const {
  if (tav::Input::pointerDown()) out.push_back(true);
  if (tav::Input::pointerUp()) out.push_back(false);
}

void Draggable::Update() {
  // Presses and releases of a frame that had no fixed step wait for the next.
  if (stepFrame_ != tav::Time::frameCount()) Anotar(pending_);
}

void Draggable::Presionar() {
  dragging = false;
  tav::Camera* cam = tav::Camera::main();
  tav::BoxCollider* box = Collider();
  if (!cam || !box) return;
  tav::RaycastHit hit;
  if (tav::Physics::Raycast(cam->ScreenPointToRay(tav::Input::pointerPosition()), kAlcance, hit) && hit.collider == box)
    dragging = true;
}

void Draggable::FixedUpdate() {
  const uint64_t frame = tav::Time::frameCount();
  std::vector<bool> events;
  events.swap(pending_);
  if (stepFrame_ != frame) Anotar(events);  // this frame's, once
  stepFrame_ = frame;
  // A press on the widget picks its place at once and a release picks the
  // last one, so a tap pressed and released within one step still picks.
  for (bool down : events) {
    if (down) Presionar();
    if (dragging) Seguir();
    if (!down) dragging = false;
  }
  if (events.empty() && dragging && tav::Input::pointerHeld()) Seguir();
}

void Draggable::Seguir() {
  tav::Camera* cam = tav::Camera::main();
  tav::BoxCollider* box = Collider();
  tav::GameObject* t = thumb.get();
  if (!cam || !box || !t) return;
  tav::Vec2 p = tav::Input::pointerPosition();
  tav::Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
  tav::Bounds b = box->bounds();
  MoverThumb(b.ClosestPoint(world));
  const float ancho = b.size.x;
  if (ancho <= 0) return;
  tav::Vec3 rel = (t->transform().position() - b.min()) * (1.0f / ancho);
  tav::SendMessage(gameObject(), "OnDrag", std::any(tav::Vec3{1 - rel.x, 1 - rel.y, 1 - rel.z}));
}

void Draggable::SetDragPoint(tav::Vec3 p) {
  tav::BoxCollider* box = Collider();
  if (!box) return;
  tav::Bounds b = box->bounds();
  MoverThumb((tav::Vec3{1, 1, 1} - p) * b.size.x + b.min());
}

void Draggable::MoverThumb(tav::Vec3 q) {
  tav::GameObject* t = thumb.get();
  if (!t) return;
  tav::Vec3 own = t->transform().position();
  t->transform().SetPosition({fixX ? own.x : q.x, fixY ? own.y : q.y, own.z});
}

TAV_REGISTER_COMPONENT(Draggable)
