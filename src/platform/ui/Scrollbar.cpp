#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace tav {

void Scrollbar::Describe(ComponentInfo& d) {
  DescribeSelectable(d);
  d.Field("handle", &Scrollbar::handle)
      .Field("onValueChanged", &Scrollbar::onValueChangedBound)
      .Field("autoHide", &Scrollbar::autoHide)
      .FieldFn<Scrollbar>(
          "value", [](Scrollbar& s, const FieldInput& in, std::string& err) { return ParseValue(in, s.value_, err); })
      .FieldFn<Scrollbar>(
          "size", [](Scrollbar& s, const FieldInput& in, std::string& err) { return ParseValue(in, s.size_, err); });
}

void Scrollbar::SetValueWithoutNotify(float v) {
  value_ = Clamp01(v);
  UpdateHandle();
}

void Scrollbar::SetValue(float v) {
  float before = value_;
  SetValueWithoutNotify(v);
  if (value_ == before) return;
  onValueChanged.Invoke(value_);
  onValueChangedBound.Invoke();
  if (ScrollRect* s = linked_.get()) s->SetVerticalNormalizedPosition(value_);
}

void Scrollbar::SetSize(float s) {
  size_ = Clamp01(s);
  UpdateHandle();
}

void Scrollbar::Start() { SetValueWithoutNotify(value_); }

float Scrollbar::TrackLength() const { return transform().size().y * (1 - size_); }

float Scrollbar::ValueAt(Vec2 point) const {
  const Transform& t = transform();
  Vec3 local = t.WorldMatrix().Inverse().Apply({point.x, point.y, 0});
  float track = TrackLength();
  if (track <= 0) return value_;
  float handleH = t.size().y * size_;
  return (local.y - t.RectMin().y - handleH / 2) / track;
}

void Scrollbar::OnPointerDown(Vec2 point) {
  Selectable::OnPointerDown(point);
  if (!IsInteractable()) return;
  // On the handle the press only grabs it; elsewhere the handle jumps there.
  if (GameObject* h = handle.get())
    if (h->transform().ContainsWorldPoint(point)) return;
  SetValue(ValueAt(point));
}

void Scrollbar::OnDrag(Vec2, Vec2 delta) {
  float track = TrackLength();
  if (track <= 0) return;
  // Movement along the bar's own y axis, in its local units.
  Vec3 d = transform().WorldMatrix().Inverse().ApplyLinear({delta.x, delta.y, 0});
  SetValue(value_ + d.y / track);
}

void Scrollbar::UpdateHandle() {
  GameObject* h = handle.get();
  if (!h) return;
  const Transform& bar = transform();
  Transform& ht = h->transform();
  float handleH = bar.size().y * size_;
  float bottom = bar.RectMin().y + (bar.size().y - handleH) * value_;
  ht.SetSize({ht.size().x, handleH});
  Vec3 p = ht.localPosition();
  ht.SetLocalPosition({p.x, bottom + ht.pivot().y * handleH, p.z});
}

TAV_REGISTER_COMPONENT(Scrollbar)

}  // namespace tav
