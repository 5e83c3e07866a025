#include "stickers/LugarLibre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "stickers/NombreDragable.h"

namespace stickers {

namespace {

// The face of the default character in the layer's space: eyes, nose and
// mouth, which a new sticker must not hide.
constexpr Caja kCara{{-130, -50}, {130, 240}};
// The character field, in the layer's space.
constexpr float kMitadCampo = 512;

Caja CajaDeEsquinas(const tav::Vec2* c, int n) {
  Caja k{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
         {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (int i = 0; i < n; ++i) {
    k.min = {std::min(k.min.x, c[i].x), std::min(k.min.y, c[i].y)};
    k.max = {std::max(k.max.x, c[i].x), std::max(k.max.y, c[i].y)};
  }
  return k;
}

// A box from the layer's space into the world (the layer is not turned).
Caja AlMundo(const Caja& local, const tav::GameObject& capa) {
  const tav::Affine m = capa.transform().WorldMatrix();
  tav::Vec2 c[2];
  const tav::Vec3 a = m.Apply({local.min.x, local.min.y, 0}), b = m.Apply({local.max.x, local.max.y, 0});
  c[0] = {a.x, a.y};
  c[1] = {b.x, b.y};
  return CajaDeEsquinas(c, 2);
}

bool Dentro(const Caja& k, const Caja& campo) {
  return k.min.x >= campo.min.x && k.min.y >= campo.min.y && k.max.x <= campo.max.x && k.max.y <= campo.max.y;
}

}  // namespace

float Caja::Solape(const Caja& o) const {
  const float w = std::min(max.x, o.max.x) - std::max(min.x, o.min.x);
  const float h = std::min(max.y, o.max.y) - std::max(min.y, o.min.y);
  return w > 0 && h > 0 ? w * h : 0;
}

Caja CajaDe(const tav::GameObject& go) {
  tav::Vec2 c[4];
  const tav::Transform& t = go.transform();
  const tav::Affine m = t.WorldMatrix();
  tav::Vec2 lo = t.RectMin(), s = t.size();
  if (const auto* sr = go.GetComponent<tav::SpriteRenderer>()) {
    s = sr->boundsSize();
    lo = sr->boundsMin();
  }
  const tav::Vec2 local[4] = {lo, {lo.x + s.x, lo.y}, {lo.x + s.x, lo.y + s.y}, {lo.x, lo.y + s.y}};
  for (int i = 0; i < 4; ++i) {
    const tav::Vec3 w = m.Apply({local[i].x, local[i].y, 0});
    c[i] = {w.x, w.y};
  }
  return CajaDeEsquinas(c, 4);
}

const std::vector<tav::Vec2>& LugaresSticker() {
  // Beside the head, then down the body, right before left, then above
  // the head and by the feet.
  // (The tool buttons over the field's corners are left clear.)
  static const std::vector<tav::Vec2> v = {{300, 290},   {-300, 290},  {310, 100},   {-310, 100}, {310, -100},
                                           {-310, -100}, {310, -280},  {-310, -280}, {200, 420},  {-200, 420},
                                           {200, -430},  {-200, -430}, {420, -430},  {-420, -430}};
  return v;
}

const std::vector<tav::Vec2>& LugaresEtiqueta() {
  // Above the head, then by the feet: centred, or left of the delete switch
  // at the field's lower right when the label is too wide for the middle.
  static const std::vector<tav::Vec2> v = {{0, 440},     {0, -440}, {-180, -440}, {0, -330},
                                           {-180, -330}, {0, 330},  {0, -200}};
  return v;
}

void ColocarEnLugarLibre(tav::GameObject& nuevo, const tav::GameObject& capa, const std::vector<Caja>& evitar) {
  std::vector<Caja> otros;
  for (const auto& hijo : capa.children()) {
    const tav::GameObject& go = *hijo;
    if (&go == &nuevo || go.destroyed() || !go.activeSelf() || go.tag() != kTagDragable) continue;
    otros.push_back(CajaDe(go));
  }
  const Caja campo = AlMundo({{-kMitadCampo, -kMitadCampo}, {kMitadCampo, kMitadCampo}}, capa);
  const Caja cara = AlMundo(kCara, capa);
  const bool etiqueta = nuevo.GetComponent<tav::Collider2D>() == nullptr;
  const auto& lugares = etiqueta ? LugaresEtiqueta() : LugaresSticker();

  tav::Transform& t = nuevo.transform();
  const float z = t.localPosition().z;
  tav::Vec2 mejor = lugares.front();
  float menor = std::numeric_limits<float>::max();
  for (const tav::Vec2& l : lugares) {
    t.SetLocalPosition({l.x, l.y, z});
    const Caja k = CajaDe(nuevo);
    float cubierto = 0;
    for (const Caja& o : otros) cubierto += k.Solape(o);
    float tapado = k.Solape(cara);
    for (const Caja& e : evitar) tapado += k.Solape(e);
    const bool libre = cubierto == 0 && Dentro(k, campo) && tapado == 0;
    if (libre) return;
    // A spot off the face and the controls and inside the field is worth
    // more than one that only covers less of the others.
    const float coste = cubierto + (Dentro(k, campo) ? 0 : 1e6f) + tapado * 4;
    if (coste < menor) {
      menor = coste;
      mejor = l;
    }
  }
  t.SetLocalPosition({mejor.x, mejor.y, z});
}

}  // namespace stickers
