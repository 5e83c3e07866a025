#include "platform/draw/Screen.h"

#include <algorithm>

namespace tav {
namespace {
int gW = 1080, gH = 1920;
}

int Screen::width() { return gW; }
int Screen::height() { return gH; }
void Screen::SetSize(int w, int h) {
  gW = std::max(1, w);
  gH = std::max(1, h);
}

float Screen::scale() {
  return std::min(static_cast<float>(gW) / kReferenceWidth, static_cast<float>(gH) / kReferenceHeight);
}

Vec2 Screen::offset() {
  float s = scale();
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
