#pragma once
// A scroll view: moves its content object inside its viewport (its own
// object unless viewport names another; put a RectMask2D on the viewport to
// clip). Content is dragged with the pointer (a drag that starts on a button
// in the content cancels that button's press once it passes the EventSystem's
// threshold), scrolled by the wheel, keeps moving after release when inertia
// is on, and springs back into range (elastic) or stops at the edges
// (clamped).
//
// Range: content taller than the viewport may move between "content top at
// viewport top" (vertical position 1) and "content bottom at viewport
// bottom" (0); shorter content stays at the top. Horizontally 0 is the left
// edge. Positions are computed from the content's and viewport's rectangles,
// so the content may have any pivot.
//
// Scene fields: content, viewport, vertical, horizontal, elastic,
// elasticity (seconds, about the time to spring back), inertia,
// decelerationRate (velocity kept per second), scrollSensitivity (canvas
// units per wheel step), verticalScrollbar.
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Scrollbar.h"

namespace tav {

class ComponentInfo;

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  static void Describe(ComponentInfo& d);

  // 1 at the top, 0 at the bottom (1 when the content fits).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  // 0 at the left, 1 at the right (0 when the content fits).
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  // Attaches a vertical scroll bar (nullptr detaches). A bar attached to
  // another scroll view is taken away from it.
  void SetVerticalScrollbar(Scrollbar* bar);
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }
  // How far (viewport units) the content must move to be back in range.
  Vec2 OutOfRange() const { return OutOfRangeAfter({}); }

  // Moves the content the least that shows all of `child` (a descendant of
  // the content) inside the viewport, or its start when it is larger, within
  // the content's range. Does nothing for an object outside the content.
  void ScrollIntoView(const GameObject& child);

  void OnBeginDrag(Vec2 pressPoint) override;
  void OnDrag(Vec2 point, Vec2 delta) override;
  void OnEndDrag(Vec2 point) override;
  bool acceptsDrag() const override { return isActiveAndEnabled(); }
  void OnScroll(float steps) override;
  bool acceptsScroll() const override { return isActiveAndEnabled(); }

  void Start() override;
  void Update() override;

  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool vertical = true;
  bool horizontal = false;
  bool elastic = true;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60;

 private:
  struct Box {
    Vec2 min, max;
  };
  GameObject* View() const;
  // Rectangles in the viewport's local space.
  Box ViewBox() const;
  Box ContentBox() const;
  Box BoxOf(const GameObject& g) const;
  // Moves the content by a vector of the viewport's local space.
  void MoveContent(Vec2 viewDelta);
  Vec2 WorldToView(Vec2 worldDelta) const;
  Vec2 OutOfRangeAfter(Vec2 viewDelta) const;
  Vec2 Mask(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
  void SyncScrollbar();

  Ref<Scrollbar> verticalScrollbar_;
  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 dragRaw_;      // pointer movement since the drag began (viewport units)
  Vec2 dragApplied_;  // content movement since the drag began
};

}  // namespace tav
