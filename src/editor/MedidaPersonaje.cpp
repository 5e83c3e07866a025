#include "editor/MedidaPersonaje.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void RectoMundo::Incluir(tav::Vec2 p) {
  if (vacio) {
    min = max = p;
    vacio = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

namespace {

// The four corners of a local rectangle through a matrix.
void IncluirRecto(RectoMundo& r, const tav::Affine& m, tav::Vec2 lo, tav::Vec2 hi) {
  for (const tav::Vec2 c : {lo, hi, tav::Vec2{lo.x, hi.y}, tav::Vec2{hi.x, lo.y}}) {
    const tav::Vec3 w = m.Apply({c.x, c.y, 0});
    r.Incluir({w.x, w.y});
  }
}

}  // namespace

RectoMundo MedirPersonaje(const tav::GameObject* personaje, const std::vector<std::string>& sinMedir,
                          const tav::GameObject* stickers) {
  RectoMundo r;
  if (personaje && personaje->activeInHierarchy()) {
    const tav::Affine base = personaje->transform().WorldMatrix();
    for (const auto& slot : personaje->children()) {
      if (!slot->activeSelf() || std::find(sinMedir.begin(), sinMedir.end(), slot->name()) != sinMedir.end()) continue;
      const tav::Image* img = slot->GetComponent<tav::Image>();
      if (!img || !img->enabled() || !img->sprite || img->sprite->rect.w <= 0 || img->sprite->rect.h <= 0) continue;
      const tav::Sprite& s = *img->sprite;
      const tav::Transform& t = slot->transform();
      const tav::Vec2 size = t.size();
      const float fw = static_cast<float>(std::max(1, s.frame.w)), fh = static_cast<float>(std::max(1, s.frame.h));
      // Frame pixels (y down) to the slot's rectangle, centred (y up).
      const tav::Vec2 lo{-size.x / 2 + static_cast<float>(s.frame.x) / fw * size.x,
                         size.y / 2 - static_cast<float>(s.frame.y + s.rect.h) / fh * size.y};
      const tav::Vec2 hi{-size.x / 2 + static_cast<float>(s.frame.x + s.rect.w) / fw * size.x,
                         size.y / 2 - static_cast<float>(s.frame.y) / fh * size.y};
      IncluirRecto(r, base * tav::Affine::TRS(t.localPosition(), t.localRotation(), {1, 1, 1}), lo, hi);
    }
  }
  if (stickers && stickers->activeInHierarchy()) {
    for (const auto& o : stickers->children()) {
      if (!o->activeSelf()) continue;
      const tav::Transform& t = o->transform();
      const tav::Vec2 lo = t.RectMin();
      IncluirRecto(r, t.WorldMatrix(), lo, lo + t.size());
    }
  }
  return r;
}
