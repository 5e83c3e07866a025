#pragma once
// A vertical scroll bar: value 0 (bottom) … 1 (top), handle size as a
// fraction of the bar. The handle object (a child of the bar) is moved and
// sized inside the bar's rectangle. Dragging anywhere on the bar moves the
// value; a press off the handle jumps the handle's centre there.
//
// A ScrollRect that has this bar as its vertical scroll bar keeps it in
// step both ways: the bar follows the content, and moving the bar scrolls
// the content. One bar may be reassigned from one scroll view to another.
//
// Scene fields: those of Selectable, value, size, handle, onValueChanged
// (bound calls), autoHide (the linked view shows the bar only while it has
// something to scroll: a handle smaller than the bar).
#include "platform/scene/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace tav {

class ScrollRect;

class Scrollbar : public Selectable, public DragHandler {
 public:
  static void Describe(ComponentInfo& d);

  float value() const { return value_; }
  // Clamped to 0–1; fires onValueChanged and scrolls the linked view.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float size() const { return size_; }
  void SetSize(float s);

  bool autoHide = false;
  ScrollRect* linkedScrollRect() const { return linked_.get(); }

  void OnPointerDown(Vec2 point) override;
  float dragThreshold() const override { return 0; }
  void OnBeginDrag(Vec2) override {}
  void OnDrag(Vec2 point, Vec2 delta) override;
  void OnEndDrag(Vec2) override {}
  bool acceptsDrag() const override { return IsInteractable(); }
  void Start() override;

  Ref<GameObject> handle;
  ValueEvent<float> onValueChanged;
  Event onValueChangedBound;

 private:
  friend class ScrollRect;
  void UpdateHandle();
  // Value for a handle centred at this world point.
  float ValueAt(Vec2 point) const;
  float TrackLength() const;
  float value_ = 1;
  float size_ = 0.2f;
  Ref<ScrollRect> linked_;
};

}  // namespace tav
