#include "stickers/VolverAlCampo.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace stickers {

bool VolverAlCampo(tav::Transform& t) {
  tav::GameObject* campo = tav::Scene::Current().FindIncludingInactive("campoPersonaje");
  if (!campo) return false;
  const tav::Transform& c = campo->transform();
  const tav::Affine w = c.WorldMatrix();
  const tav::Vec3 a = w.Apply({c.RectMin().x, c.RectMin().y, 0});
  const tav::Vec3 b = w.Apply({c.RectMin().x + c.size().x, c.RectMin().y + c.size().y, 0});
  const tav::Vec3 p = t.position();
  const float x = std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x));
  const float y = std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y));
  if (x == p.x && y == p.y) return false;
  t.SetPosition({x, y, p.z});
  const tav::Vec3 local = t.localPosition();
  t.SetLocalPosition({local.x, local.y, -1});
  return true;
}

}  // namespace stickers
