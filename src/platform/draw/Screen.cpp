/*
 * Converts between screen pixels and canvas units with one scale and one offset. Both come from
 * the innermost live View, or else from the size given to SetSize.
 */
#include "platform/draw/Screen.h"

#include <algorithm>

namespace tav {
namespace {
int gW = 1080, gH = 1920;
Screen::View* gView = nullptr;
}  // namespace

// previous_ takes the outer view before gView is replaced, so the destructor can restore it;
// nested views must therefore end in reverse order.
Screen::View::View(int w, int h, Vec2 canvasTopLeft, float pixelsPerUnit)
    : previous_(gView),
      w_(std::max(1, w)),
      h_(std::max(1, h)),
      scale_(pixelsPerUnit),
      offset_{-canvasTopLeft.x * pixelsPerUnit, -(kReferenceHeight - canvasTopLeft.y) * pixelsPerUnit} {
  gView = this;
}

Screen::View::~View() {
  if (gView == this) gView = previous_;
}

int Screen::width() { return gView ? gView->w_ : gW; }
int Screen::height() { return gView ? gView->h_ : gH; }
void Screen::SetSize(int w, int h) {
  gW = std::max(1, w);
  gH = std::max(1, h);
}

float Screen::scale() {
  if (gView) return gView->scale_;
  return std::min(static_cast<float>(gW) / kReferenceWidth, static_cast<float>(gH) / kReferenceHeight);
}

Vec2 Screen::offset() {
  if (gView) return gView->offset_;
  float s = scale();
  // Splits the spare space evenly: a 1080 × 2400 screen has scale 1 and offset (0, 240).
  return {(static_cast<float>(gW) - kReferenceWidth * s) * 0.5f, (static_cast<float>(gH) - kReferenceHeight * s) * 0.5f};
}

Vec2 Screen::ScreenToCanvas(Vec2 p) {
  float s = scale();
  Vec2 o = offset();
  return {(p.x - o.x) / s, kReferenceHeight - (p.y - o.y) / s};
}

Vec2 Screen::CanvasToScreen(Vec2 c) {
  float s = scale();
  Vec2 o = offset();
  return {o.x + c.x * s, o.y + (kReferenceHeight - c.y) * s};
}

}  // namespace tav
