// Where a control lies on the canvas, for the focus ring's moves and drawing.
#pragma once

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace tav::focus {

// A control's rectangle in world (canvas) units, whatever its parents' turns.
struct WorldBox {
  Vec2 min, max;
  Vec2 centre() const { return (min + max) * 0.5f; }
};

inline WorldBox BoxOf(const GameObject& go) {
  const Transform& t = go.transform();
  const Affine w = t.WorldMatrix();
  const Vec2 lo = t.RectMin(), hi = lo + t.size();
  const Vec3 a = w.Apply({lo.x, lo.y, 0}), b = w.Apply({hi.x, hi.y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace tav::focus
