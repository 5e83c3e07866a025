#pragma once
// What the EventSystem delivers besides presses: drags and wheel scrolls.
// A component that wants them implements one of these interfaces next to
// Component; the EventSystem finds the nearest one on the pressed object or
// its ancestors. All points are canvas units (origin lower-left, y up).
#include "platform/math/Math.h"

namespace tav {

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // How far (canvas units) the pointer travels from the press point before
  // the drag begins; a press on a selectable under it is cancelled then.
  virtual float dragThreshold() const { return -1; }  // < 0: the EventSystem's default
  virtual void OnBeginDrag(Vec2 pressPoint) = 0;
  // `delta` is the pointer movement since the last call.
  virtual void OnDrag(Vec2 point, Vec2 delta) = 0;
  virtual void OnEndDrag(Vec2 point) = 0;
  // False when the component is disabled or inactive (then it is skipped).
  virtual bool acceptsDrag() const = 0;
};

class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  // Wheel steps this frame, positive: the content moves up.
  virtual void OnScroll(float steps) = 0;
  virtual bool acceptsScroll() const = 0;
};

}  // namespace tav
