// Texts in DrawScene: plain texts as tinted quads of their raster, outlined
// ones (labels) as one finished picture (TextCache::GetOutlined), and an
// upright label drawn unchanged again straight from where it went last.
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/draw/Screen.h"
#include "platform/render/PixelMath.h"
#include "platform/render/Renderer.h"

namespace tav {
namespace {
float Len(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

void Renderer::BlitLabel(const TextCache::Entry& e, const SDL_Rect& dst) {
  // Kept pixels blend straight into a software screen, as sprites do.
  if (e.pixels && BlendIntoTarget(e.pixels, SDL_Rect{0, 0, e.w, e.h}, dst)) return;
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(e.texture, 255);  // both colours' alphas are in the picture
  SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
}

bool Renderer::SameLabel(const LabelDrawn& d, const std::string& text, const TextStyle& style, const Affine& world,
                         Vec2 rectMin, Vec2 rectSize) const {
  // Bit for bit: equal inputs give the very same place and picture.
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const TextStyle& s = d.style;
  return d.generation == texts_.generation() && d.text == text && s.fontPath == style.fontPath &&
         s.size == style.size && same(s.color, style.color) && s.align == style.align && s.wrap == style.wrap &&
         s.bold == style.bold && same(s.outline, style.outline) && same(s.outlineColor, style.outlineColor) &&
         same(d.world.m, world.m) && same(d.world.t, world.t) && same(d.rectMin, rectMin) &&
         same(d.rectSize, rectSize) && same(d.scale, Screen::scale()) && same(d.offset, Screen::offset()) &&
         d.screenW == Screen::width() && d.screenH == Screen::height();
}

void Renderer::DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                        Vec2 rectSize) {
  if (text.empty() || style.color.a <= 0) return;
  texts_.CheckArrivals();  // a font that arrived frees what a label would reuse
  const bool remember = style.outlined() && graphic_ && !offscreen_;
  if (remember) {
    if (auto it = labels_.find(graphic_);
        it != labels_.end() && SameLabel(it->second, text, style, world, rectMin, rectSize)) {
      // As drawing it below would: traced, counted, clipped, probed or copied.
      LabelDrawn& d = it->second;
      d.frame = memory_.frame();
      Trace('t', text, style.fontPath, style.size, style.color, style.align, style.wrap, style.bold, d.px, d.wrapPx,
            world.m, world.t, rectMin, rectSize, style.outline, style.outlineColor);
      if (!probe_) ++stats_.texts;
      texts_.Touch(d.plain);
      texts_.Touch(d.picture);
      if (!clips_.empty() && clips_.back().empty()) return;
      const SDL_Rect dst{d.x, d.y, d.picture->w, d.picture->h};
      if (probe_) {
        return ProbeBox(static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.x + dst.w),
                        static_cast<float>(dst.y + dst.h));
      }
      ++stats_.quads;
      BlitLabel(*d.picture, dst);
      return;
    }
  }
  // Rasterise at the size the text has on screen, so it is sharp.
  float sx = Len(world.m[0][0], world.m[1][0]) * Screen::scale();
  float sy = Len(world.m[0][1], world.m[1][1]) * Screen::scale();
  if (sx <= 0 || sy <= 0) return;
  int px = RoundPx(static_cast<float>(style.size) * sy);
  if (px <= 0) return;
  int wrapPx = style.wrap ? std::max(1, FloorPx(rectSize.x * sx)) : 0;
  const TextCache::Entry* e = texts_.Get(text, style, px, wrapPx);
  if (!e || !e->texture) return;
  Trace('t', text, style.fontPath, style.size, style.color, style.align, style.wrap, style.bold, px, wrapPx, world.m,
        world.t, rectMin, rectSize, style.outline, style.outlineColor);
  if (!probe_) ++stats_.texts;
  Vec2 sz{static_cast<float>(e->w) / sx, static_cast<float>(e->h) / sy};
  int col = static_cast<int>(style.align) % 3, row = static_cast<int>(style.align) / 3;
  float x = rectMin.x + (rectSize.x - sz.x) * (col == 0 ? 0.0f : col == 1 ? 0.5f : 1.0f);
  float y = rectMin.y + (rectSize.y - sz.y) * (row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f);
  SDL_Rect src{0, 0, e->w, e->h};
  if (style.outlined()) {
    SDL_Rect placed{};
    const TextCache::Entry* picture = DrawOutlinedText(text, style, world, {x, y}, sz, px, wrapPx, placed);
    if (remember && picture) {
      labels_[graphic_] = LabelDrawn{text,
                                     style,
                                     world,
                                     rectMin,
                                     rectSize,
                                     Screen::scale(),
                                     Screen::offset(),
                                     Screen::width(),
                                     Screen::height(),
                                     texts_.generation(),
                                     e,
                                     picture,
                                     px,
                                     wrapPx,
                                     placed.x,
                                     placed.y,
                                     memory_.frame()};
    }
    return;
  }
  DrawTextureQuad(e->texture, src, world, {x, y}, sz, style.color);
}

const TextCache::Entry* Renderer::DrawOutlinedText(const std::string& text, const TextStyle& style, const Affine& world,
                                                   Vec2 at, Vec2 size, int px, int wrapPx, SDL_Rect& placed) {
  if (!clips_.empty() && clips_.back().empty()) return nullptr;
  // The eight copies' places, as separate draws would put them: upright,
  // each lands on the whole pixel its own corner truncates to, so the
  // picture keeps those offsets; turned, the offsets are the raster's.
  ScreenQuad own;
  if (!ToScreenQuad(world, at, size, own)) return nullptr;
  const bool upright = own.ortho && own.angle == 0 && own.flip == SDL_FLIP_NONE;
  auto corner = [](const ScreenQuad& q) {
    return TextCache::Offset{static_cast<int>(q.cx - q.w * 0.5f), static_cast<int>(q.cy - q.h * 0.5f)};
  };
  const TextCache::Offset base = corner(own);
  const float sx = Len(world.m[0][0], world.m[1][0]) * Screen::scale();
  const float sy = Len(world.m[0][1], world.m[1][1]) * Screen::scale();
  std::vector<TextCache::Offset> offsets;
  offsets.reserve(8);
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 0.785398f;
    const Vec2 d{std::cos(a) * style.outline, std::sin(a) * style.outline};
    ScreenQuad q;
    if (upright && ToScreenQuad(world, {at.x + d.x, at.y + d.y}, size, q)) {
      const TextCache::Offset c = corner(q);
      offsets.push_back({c.x - base.x, c.y - base.y});
    } else {
      offsets.push_back({static_cast<int>(std::lround(d.x * sx)), static_cast<int>(std::lround(-d.y * sy))});
    }
  }
  const TextCache::Entry* e = texts_.GetOutlined(text, style, px, wrapPx, offsets);
  if (!e || !e->texture) return nullptr;
  if (upright) {
    const SDL_Rect dst{base.x - e->x, base.y - e->y, e->w, e->h};
    placed = dst;
    if (probe_) {
      ProbeBox(static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.x + dst.w),
               static_cast<float>(dst.y + dst.h));
      return e;
    }
    ++stats_.quads;
    BlitLabel(*e, dst);
    return e;
  }
  // The picture's rectangle around the text's own (`size` spans the plain
  // raster), in local units, y up.
  const TextCache::Entry* plain = texts_.Get(text, style, px, wrapPx);
  if (!plain || plain->w <= 0 || plain->h <= 0) return nullptr;
  const float lx = size.x / static_cast<float>(plain->w), ly = size.y / static_cast<float>(plain->h);
  const Vec2 mn{at.x - static_cast<float>(e->x) * lx, at.y - static_cast<float>(e->h - e->y - plain->h) * ly};
  const Vec2 sz{static_cast<float>(e->w) * lx, static_cast<float>(e->h) * ly};
  SDL_Rect src{0, 0, e->w, e->h};
  DrawTextureQuad(e->texture, src, world, mn, sz, Color::White());
  return nullptr;
}

Vec2 Renderer::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
  float s = Screen::scale();
  int px = RoundPx(static_cast<float>(style.size) * s);
  int wrapPx = wrapWidth > 0 ? std::max(1, FloorPx(wrapWidth * s)) : 0;
  const TextCache::Entry* e = texts_.Get(text, style, px, wrapPx);
  if (!e || !e->texture) return {};
  return {static_cast<float>(e->w) / s, static_cast<float>(e->h) / s};
}

}  // namespace tav
