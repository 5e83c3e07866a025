#include "platform/draw/Screen.h"

#include <algorithm>

namespace tav {
namespace {
int gW = 1080, gH = 1920;
Screen::View* gView = nullptr;
Vec2 gAreaMin{0, 0}, gAreaSize{Screen::kReferenceWidth, Screen::kReferenceHeight};
bool gFill = false;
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

void Screen::SetArea(Vec2 min, Vec2 size, bool fill) {
  gAreaMin = min;
  gAreaSize = {std::max(1.0f, size.x), std::max(1.0f, size.y)};
  gFill = fill;
}

float Screen::scale() {
  if (gView) return gView->scale_;
  return std::min(static_cast<float>(gW) / gAreaSize.x, static_cast<float>(gH) / gAreaSize.y);
}

Vec2 Screen::areaSize() {
  if (gView || !gFill) return gAreaSize;
  const float s = scale();
  return {std::max(gAreaSize.x, static_cast<float>(gW) / s), std::max(gAreaSize.y, static_cast<float>(gH) / s)};
}

Vec2 Screen::areaMin() {
  if (gView || !gFill) return gAreaMin;
  const Vec2 grown = areaSize();
  return {gAreaMin.x - (grown.x - gAreaSize.x) * 0.5f, gAreaMin.y - (grown.y - gAreaSize.y) * 0.5f};
}

Vec2 Screen::offset() {
  if (gView) return gView->offset_;
  const float s = scale();
  // The area's top-left corner lands where the centred area starts.
  const float left = (static_cast<float>(gW) - gAreaSize.x * s) * 0.5f;
  const float top = (static_cast<float>(gH) - gAreaSize.y * s) * 0.5f;
  return {left - gAreaMin.x * s, top - (kReferenceHeight - gAreaMin.y - gAreaSize.y) * s};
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
