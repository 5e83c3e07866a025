#pragma once
// The screen and how the canvas is fitted to it. A rectangle of the canvas,
// the shown area (by default the whole 1080 × 1920 reference), is scaled
// uniformly to fit the screen and centred, letterboxed; an area set to fill
// the screen grows about its centre to the screen's shape instead, so there
// are no bars. Screen pixels have their origin at the top-left corner, y
// down; canvas units at the lower-left corner, y up.
#include "platform/math/Math.h"

namespace tav {

class Screen {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  static int width();
  static int height();
  // Set by the runner when the window or off-screen surface changes size.
  static void SetSize(int w, int h);

  static float scale();  // screen pixels per canvas unit
  static Vec2 offset();  // screen pixel of the canvas's top-left corner (0, kReferenceHeight)

  // The shown area: `min` (lower-left corner) and `size` in canvas units.
  // Main thread only; set by the app's layout, kept across frames.
  static void SetArea(Vec2 min, Vec2 size, bool fill);
  static void ResetArea() { SetArea({0, 0}, {kReferenceWidth, kReferenceHeight}, false); }
  // The area as drawn: the set one, grown to the screen's shape when it
  // fills the screen (inside a View: the set one).
  static Vec2 areaMin();
  static Vec2 areaSize();
  static Vec2 ScreenToCanvas(Vec2 screenPx);
  static Vec2 CanvasToScreen(Vec2 canvas);
  // Reference-canvas pixels with origin top-left, y down (as on a screenshot
  // of the reference size) to canvas units, and back.
  static Vec2 TopLeftToCanvas(Vec2 p) { return {p.x, kReferenceHeight - p.y}; }
  static Vec2 CanvasToTopLeft(Vec2 p) { return {p.x, kReferenceHeight - p.y}; }

  // For its lifetime, maps the canvas onto an off-screen picture of w × h
  // pixels instead of the screen: the canvas point `canvasTopLeft` lands on
  // the picture's top-left corner and a canvas unit spans `pixelsPerUnit`
  // pixels; width() and height() are the picture's. Views nest; the
  // screen's own size (SetSize) is kept underneath. Main thread only, for
  // the span of one draw.
  class View {
   public:
    View(int w, int h, Vec2 canvasTopLeft, float pixelsPerUnit);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

   private:
    View* previous_;
    int w_, h_;
    float scale_;
    Vec2 offset_;
    friend class Screen;
  };
};

}  // namespace tav
