// The focus ring's drawing: a box, or an ellipse for round controls.
#include <algorithm>
#include <cmath>

#include "platform/draw/DrawContext.h"
#include "platform/draw/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/KeyboardFocus_Box.h"

namespace tav {

using focus::BoxOf;
using focus::WorldBox;

bool KeyboardFocus::IsRound(const GameObject& go) const {
  const Image* img = go.GetComponent<Image>();
  if (!img || !img->sprite || roundSprites.empty()) return false;
  const std::string& n = img->sprite->name;
  return std::any_of(roundSprites.begin(), roundSprites.end(), [&](const std::string& r) {
    const size_t slash = r.rfind('/');
    return n == r || (slash != std::string::npos && n == r.substr(slash + 1));
  });
}

void KeyboardFocus::Draw(DrawContext& ctx) {
  if (!shown_) return;
  GameObject* go = focused();
  if (!go || !go->activeInHierarchy()) return;
  const WorldBox b = BoxOf(*go);
  const Affine id;
  const float inner = std::max(1.0f, width * 0.4f);
  const Vec2 pad{width + inner, width + inner};
  // A dark outer band and a light inner one: one of the two stands out on
  // any button colour.
  if (IsRound(*go)) {
    // Spans one screen pixel tall between two ellipses about the box's centre.
    const float step = std::max(0.25f, 1.0f / std::max(1e-3f, Screen::scale()));
    const Vec2 c = b.centre(), half = (b.max - b.min) * 0.5f;
    auto ring = [&](Vec2 outer, Vec2 hole, Color col) {
      for (float y = -outer.y; y < outer.y; y += step) {
        const float h = std::min(step, outer.y - y), mid = y + h / 2;
        const float xo = outer.x * std::sqrt(std::max(0.0f, 1 - (mid / outer.y) * (mid / outer.y)));
        if (std::fabs(mid) >= hole.y) {
          ctx.FillRect(id, {c.x - xo, c.y + y}, {2 * xo, h}, col);
          continue;
        }
        const float xi = hole.x * std::sqrt(std::max(0.0f, 1 - (mid / hole.y) * (mid / hole.y)));
        ctx.FillRect(id, {c.x - xo, c.y + y}, {xo - xi, h}, col);
        ctx.FillRect(id, {c.x + xi, c.y + y}, {xo - xi, h}, col);
      }
    };
    ring(half + pad, half + Vec2{inner, inner}, ringColor);
    ring(half + Vec2{inner, inner}, half, innerColor);
    return;
  }
  auto frame = [&](Vec2 lo, Vec2 hi, float w, Color c) {
    ctx.FillRect(id, {lo.x, lo.y}, {hi.x - lo.x, w}, c);
    ctx.FillRect(id, {lo.x, hi.y - w}, {hi.x - lo.x, w}, c);
    ctx.FillRect(id, {lo.x, lo.y + w}, {w, hi.y - lo.y - 2 * w}, c);
    ctx.FillRect(id, {hi.x - w, lo.y + w}, {w, hi.y - lo.y - 2 * w}, c);
  };
  frame(b.min - pad, b.max + pad, width, ringColor);
  frame(b.min - Vec2{inner, inner}, b.max + Vec2{inner, inner}, inner, innerColor);
}

}  // namespace tav
