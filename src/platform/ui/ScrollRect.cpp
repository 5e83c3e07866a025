#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tav {

namespace {
// How far an overshoot of `over` shows while dragging past the edge: it
// grows ever slower and never exceeds the viewport size.
float Rubber(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  float a = std::fabs(over);
  // An overshoot of 100 in a view of 100 shows as (1 - 1 / 1.55) * 100, about 35.
  float shown = (1 - 1 / (a * 0.55f / viewSize + 1)) * viewSize;
  return over < 0 ? -shown : shown;
}
}  // namespace

void ScrollRect::Describe(ComponentInfo& d) {
  d.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("vertical", &ScrollRect::vertical)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("elastic", &ScrollRect::elastic)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_);
}

GameObject* ScrollRect::View() const {
  GameObject* v = viewport.get();
  return v ? v : gameObject();
}

ScrollRect::Box ScrollRect::ViewBox() const {
  const Transform& t = View()->transform();
  return {t.RectMin(), t.RectMin() + t.size()};
}

ScrollRect::Box ScrollRect::ContentBox() const {
  GameObject* c = content.get();
  if (!c) return ViewBox();
  return BoxOf(*c);
}

ScrollRect::Box ScrollRect::BoxOf(const GameObject& g) const {
  const Transform& t = g.transform();
  const Affine m = View()->transform().WorldMatrix().Inverse() * t.WorldMatrix();
  const Vec2 mn = t.RectMin(), mx = t.RectMin() + t.size();
  Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (Vec2 corner : {mn, Vec2{mx.x, mn.y}, Vec2{mn.x, mx.y}, mx}) {
    Vec3 p = m.Apply({corner.x, corner.y, 0});
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

Vec2 ScrollRect::WorldToView(Vec2 worldDelta) const {
  Vec3 v = View()->transform().WorldMatrix().Inverse().ApplyLinear({worldDelta.x, worldDelta.y, 0});
  return {v.x, v.y};
}

void ScrollRect::ScrollIntoView(const GameObject& child) {
  if (!content || !child.IsDescendantOf(content.get())) return;
  const Box v = ViewBox(), b = BoxOf(child);
  auto need = [](float lo, float hi, float vlo, float vhi) {
    if (hi - lo > vhi - vlo || lo < vlo) return vlo - lo;  // too big or past the start: its start in view
    if (hi > vhi) return vhi - hi;
    return 0.0f;
  };
  Vec2 d = Mask({need(b.min.x, b.max.x, v.min.x, v.max.x), need(b.min.y, b.max.y, v.min.y, v.max.y)});
  // Never past the content's own range.
  d = d + Mask(OutOfRangeAfter(d));
  StopMovement();
  MoveContent(d);
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
  GameObject* c = content.get();
  if (!c || (viewDelta.x == 0 && viewDelta.y == 0)) return;
  Vec3 world = View()->transform().WorldMatrix().ApplyLinear({viewDelta.x, viewDelta.y, 0});
  Vec3 local = world;
  // A local position is relative to the parent, so the world movement is converted to the parent's
  // space, without translation because it is a difference.
  if (GameObject* p = c->parent()) local = p->transform().WorldMatrix().Inverse().ApplyLinear(world);
  c->transform().SetLocalPosition(c->transform().localPosition() + local);
}

Vec2 ScrollRect::OutOfRangeAfter(Vec2 d) const {
  const Box v = ViewBox();
  Box c = ContentBox();
  c.min = c.min + d;
  c.max = c.max + d;
  Vec2 e;
  const float cw = c.max.x - c.min.x, vw = v.max.x - v.min.x;
  if (cw <= vw || c.min.x > v.min.x)
    e.x = v.min.x - c.min.x;
  else if (c.max.x < v.max.x)
    e.x = v.max.x - c.max.x;
  const float ch = c.max.y - c.min.y, vh = v.max.y - v.min.y;
  if (ch <= vh || c.max.y < v.max.y)
    e.y = v.max.y - c.max.y;
  else if (c.min.y > v.min.y)
    e.y = v.min.y - c.min.y;
  return Mask(e);
}

float ScrollRect::verticalNormalizedPosition() const {
  const Box v = ViewBox(), c = ContentBox();
  const float range = (c.max.y - c.min.y) - (v.max.y - v.min.y);
  if (range <= 0) return 1;
  // 1 is the top and 0 the bottom: content 300 high in a view of 100 has a range of 200, so with
  // 50 hidden above the top this is 0.75.
  return Clamp01(1 - (c.max.y - v.max.y) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  const Box v = ViewBox(), c = ContentBox();
  const float range = (c.max.y - c.min.y) - (v.max.y - v.min.y);
  if (range <= 0) return;
  MoveContent({0, v.max.y + (1 - Clamp01(n)) * range - c.max.y});
  velocity_.y = 0;
  SyncScrollbar();
}

float ScrollRect::horizontalNormalizedPosition() const {
  const Box v = ViewBox(), c = ContentBox();
  const float range = (c.max.x - c.min.x) - (v.max.x - v.min.x);
  if (range <= 0) return 0;
  return Clamp01((v.min.x - c.min.x) / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  const Box v = ViewBox(), c = ContentBox();
  const float range = (c.max.x - c.min.x) - (v.max.x - v.min.x);
  if (range <= 0) return;
  MoveContent({v.min.x - Clamp01(n) * range - c.min.x, 0});
  velocity_.x = 0;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  // The link is one to one and held on both sides, so the old bar and the new bar's former view
  // must both let go first.
  if (Scrollbar* old = verticalScrollbar_.get())
    if (old != bar && old->linked_ == this) old->linked_.reset();
  verticalScrollbar_ = bar;
  if (!bar) return;
  if (ScrollRect* other = bar->linked_.get())
    if (other != this && other->verticalScrollbar_ == bar) other->verticalScrollbar_.reset();
  bar->linked_ = this;
  SyncScrollbar();
}

void ScrollRect::SyncScrollbar() {
  Scrollbar* bar = verticalScrollbar_.get();
  if (!bar || bar->linked_ != this) return;
  const Box v = ViewBox(), c = ContentBox();
  const float ch = c.max.y - c.min.y, vh = v.max.y - v.min.y;
  bar->size_ = ch <= 0 ? 1.0f : Clamp01(vh / ch);
  bar->SetValueWithoutNotify(verticalNormalizedPosition());
  if (bar->autoHide) {
    const bool needed = bar->size_ < 1;
    if (bar->gameObject()->activeSelf() != needed) bar->gameObject()->SetActive(needed);
  }
}

void ScrollRect::Start() {
  // A bar read from the scene sets only this side of the link; the call sets the bar's side too.
  if (Scrollbar* bar = verticalScrollbar_.get()) SetVerticalScrollbar(bar);
}

void ScrollRect::OnBeginDrag(Vec2) {
  dragging_ = true;
  velocity_ = {};
  dragRaw_ = dragApplied_ = {};
}

void ScrollRect::OnDrag(Vec2, Vec2 delta) {
  if (!dragging_) return;
  dragRaw_ = dragRaw_ + Mask(WorldToView(delta));
  Vec2 step = dragRaw_ - dragApplied_;
  const Vec2 e = OutOfRangeAfter(step);
  const Box v = ViewBox();
  const Vec2 viewSize = v.max - v.min;
  if (elastic)
    step = step + e - Vec2{Rubber(e.x, viewSize.x), Rubber(e.y, viewSize.y)};
  else
    step = step + e;
  MoveContent(step);
  dragApplied_ = dragApplied_ + step;
  const float dt = Time::deltaTime();
  if (dt > 0) {
    const float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (step * (1 / dt) - velocity_) * k;
  }
  SyncScrollbar();
}

void ScrollRect::OnEndDrag(Vec2) {
  dragging_ = false;
  if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(float steps) {
  velocity_ = {};
  Vec2 d = Mask({0, steps * scrollSensitivity});
  if (!vertical && horizontal) d = {-steps * scrollSensitivity, 0};
  // The correction is added in full, so the wheel stops at the edge even when elastic is set.
  MoveContent(d + OutOfRangeAfter(d));
  SyncScrollbar();
}

void ScrollRect::Update() {
  // During a drag OnDrag alone places the content; the spring would pull against the pointer.
  if (dragging_ || !content) {
    SyncScrollbar();
    return;
  }
  const float dt = Time::deltaTime();
  const Vec2 e = OutOfRange();
  Vec2 step;
  // The share of the overshoot removed this frame, exponential so that it hardly depends on frame
  // rate: elasticity 0.1 and dt 0.05 give about 0.63. Zero elasticity snaps back at once.
  const float spring = elasticity > 0 ? 1 - std::exp(-dt / (elasticity * 0.5f)) : 1;
  auto axis = [&](float out, float& vel, float& s) {
    if (out != 0) {
      vel = 0;
      // The last half unit goes in one step, since the spring alone would only creep towards zero.
      s = (!elastic || std::fabs(out) < 0.5f) ? out : out * spring;
    } else if (inertia && vel != 0) {
      s = vel * dt;
      // decelerationRate is the share of speed left after one second: at 0.25, half remains after
      // 0.5 s.
      vel *= std::pow(decelerationRate, dt);
      if (std::fabs(vel) < 1) vel = 0;
    } else {
      vel = 0;
    }
  };
  axis(e.x, velocity_.x, step.x);
  axis(e.y, velocity_.y, step.y);
  MoveContent(Mask(step));
  SyncScrollbar();
}

TAV_REGISTER_COMPONENT(ScrollRect)

}  // namespace tav
