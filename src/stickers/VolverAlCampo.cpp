/*
 * Pulls an object whose pivot has left the character field back into it. VolverAlCampo builds the
 * field's world rectangle, returns early when the pivot lies within it, and otherwise clamps each
 * axis by the half extent from MitadVisible.
 */
#include "stickers/VolverAlCampo.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteRenderer.h"

namespace stickers {

namespace {
// Half the world-space extent of what the object shows.
tav::Vec2 MitadVisible(const tav::Transform& t) {
  tav::Vec2 size = t.size();
  if (const auto* sr = t.gameObject()->GetComponent<tav::SpriteRenderer>()) size = sr->boundsSize();
  const tav::Affine w = t.WorldMatrix();
  // Summing the absolute parts of both edge vectors gives the upright box around a rotated object:
  // 4 by 2 turned 90 degrees has half extents 1 and 2.
  tav::Vec3 ex = w.ApplyLinear({size.x, 0, 0}), ey = w.ApplyLinear({0, size.y, 0});
  return {0.5f * (std::fabs(ex.x) + std::fabs(ey.x)), 0.5f * (std::fabs(ex.y) + std::fabs(ey.y))};
}

// Clamps v into [lo + inset, hi - inset], or to the middle when it cannot fit.
float Encajar(float v, float lo, float hi, float inset) {
  // This test also keeps std::clamp from getting crossed limits. With 0, 10 and inset 2, a v of 13
  // becomes 8.
  if (hi - lo <= 2 * inset) return 0.5f * (lo + hi);
  return std::clamp(v, lo + inset, hi - inset);
}
}  // namespace

bool VolverAlCampo(tav::Transform& t) {
  tav::GameObject* campo = tav::Scene::Current().FindIncludingInactive("campoPersonaje");
  if (!campo) return false;
  const tav::Transform& c = campo->transform();
  const tav::Affine w = c.WorldMatrix();
  const tav::Vec3 a = w.Apply({c.RectMin().x, c.RectMin().y, 0});
  const tav::Vec3 b = w.Apply({c.RectMin().x + c.size().x, c.RectMin().y + c.size().y, 0});
  const tav::Vec3 p = t.position();
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1) return false;
  const tav::Vec2 half = MitadVisible(t);
  const float x = Encajar(p.x, x0, x1, half.x);
  const float y = Encajar(p.y, y0, y1, half.y);
  t.SetPosition({x, y, p.z});
  // Read after the world move, so the new x and y are kept and z alone changes.
  const tav::Vec3 local = t.localPosition();
  t.SetLocalPosition({local.x, local.y, -1});
  return true;
}

}  // namespace stickers
