#pragma once
// The screen and how the 1080 × 1920 reference canvas is fitted to it
// (uniform scale, centred, letterboxed). Screen pixels have their origin at
// the top-left corner, y down; canvas units at the lower-left corner, y up.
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

  static float scale();     // screen pixels per canvas unit
  static Vec2 offset();     // screen pixel of the canvas's top-left corner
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
