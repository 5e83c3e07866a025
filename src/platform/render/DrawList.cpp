#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Screen.h"
#include "platform/render/PixelMath.h"
#include "platform/resources/Resources.h"

namespace tav {

void ScreenBox::Add(const ScreenBox& o) {
  if (o.empty()) return;
  // An empty box's coordinates must stay out of the min and max below: a default box would stretch
  // the union to the corner 0, 0.
  if (empty()) {
    *this = o;
    return;
  }
  x0 = std::min(x0, o.x0);
  y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1);
  y1 = std::max(y1, o.y1);
}

ScreenBox ScreenBox::Intersect(const ScreenBox& o) const {
  // Boxes that do not meet give an inverted result, which empty() reports: x ranges 0 to 10 and 20
  // to 30 give x0 = 20, x1 = 10.
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// FNV-1a over the bytes of the values added.
class DrawList::Hasher {
 public:
  uint64_t hash = 1469598103934665603ull;
  template <class T>
  Hasher& Add(const T& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ b[i]) * 1099511628211ull;
    return *this;
  }
  Hasher& Add(const std::string& s) {
    // The length goes first so that neighbouring strings cannot run together: "ab", "c" and "a",
    // "bc" hash different bytes.
    Add(s.size());
    for (char c : s) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return *this;
  }
  Hasher& AddPlace(const Affine& world, Vec2 mn, Vec2 sz) {
    for (const auto& row : world.m)
      for (float v : row) Add(v);
    return Add(world.t).Add(mn).Add(sz);
  }
};

void DrawList::Begin(int w, int h, uint64_t header) {
  w_ = w;
  h_ = h;
  header_ = header;
  items_.clear();
  // PopClip leaves this bottom entry in place, so clips_.back() stays valid for the whole frame.
  clips_.assign(1, screen());
}

uint64_t DrawList::signature() const {
  Hasher h;
  h.Add(w_).Add(h_).Add(header_);
  for (const Item& it : items_) h.Add(it.hash);
  return h.hash;
}

ScreenBox DrawList::Damage(const DrawList& before, const DrawList& after) {
  if (before.w_ != after.w_ || before.h_ != after.h_ || before.header_ != after.header_) return after.screen();
  const auto& a = before.items_;
  const auto& b = after.items_;
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head].hash == b[head].hash && a[head].box == b[head].box) ++head;
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail].hash == b[b.size() - 1 - tail].hash &&
         a[a.size() - 1 - tail].box == b[b.size() - 1 - tail].box)
    ++tail;
  ScreenBox d;
  for (size_t i = head; i + tail < a.size(); ++i) d.Add(a[i].box);
  for (size_t i = head; i + tail < b.size(); ++i) d.Add(b[i].box);
  return d.Intersect(after.screen());
}

void DrawList::Push(uint64_t hash, const Affine& world, Vec2 mn, Vec2 sz, float marginX, float marginY) {
  mn = {mn.x - marginX, mn.y - marginY};
  sz = {sz.x + 2 * marginX, sz.y + 2 * marginY};
  float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
  // All four corners are needed, since a rotation or a flip can make any of them the outermost.
  for (Vec2 c : {mn, Vec2{mn.x + sz.x, mn.y}, Vec2{mn.x, mn.y + sz.y}, mn + sz}) {
    const Vec3 p = world.Apply({c.x, c.y, 0});
    const Vec2 s = Screen::CanvasToScreen({p.x, p.y});
    // std::min and std::max keep the earlier value when the new one is not a number, so an axis
    // without a single number leaves lo above hi for the test below.
    lo[0] = std::min(lo[0], s.x);
    lo[1] = std::min(lo[1], s.y);
    hi[0] = std::max(hi[0], s.x);
    hi[1] = std::max(hi[1], s.y);
  }
  if (!(lo[0] <= hi[0]) || !(lo[1] <= hi[1])) return;  // not a number: draws nothing
  // A pixel is touched when the shape covers part of it; one more on each
  // side for rounding of positions and filtering at the edges.
  auto clampI = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  // The clamp keeps the conversion to int in range, with room for the extra pixel. An extent of
  // 10.2 to 20.5 becomes 9 to 22.
  ScreenBox box{clampI(std::floor(lo[0])) - 1, clampI(std::floor(lo[1])) - 1, clampI(std::ceil(hi[0])) + 1,
                clampI(std::ceil(hi[1])) + 1};
  const ScreenBox& clip = clips_.back();
  Hasher h;
  // The clip is part of the hash, so the same call under another clip counts as a different item.
  h.Add(hash).Add(clip);
  items_.push_back({h.hash, box.Intersect(clip)});
}

// Calls that draw nothing (no pixels, fully transparent) leave no item.
void DrawList::DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                          float fillAmount) {
  if (sprite.texture < 0 || sprite.rect.w <= 0 || sprite.rect.h <= 0 || tint.a <= 0 || fillAmount <= 0) return;
  Hasher h;
  // The leading letter keeps sprites, rectangles and texts apart even when their remaining bytes
  // agree.
  h.Add('s').Add(sprite.texture).Add(sprite.rect).Add(sprite.frame);
  // New pixels under the same texture number must change the hash, which the version takes care
  // of.
  if (const TextureStore::Entry* e = TextureStore::Get(sprite.texture)) h.Add(e->version);
  h.AddPlace(world, rectMin, rectSize).Add(tint).Add(fillAmount);
  // Only the trimmed pixels are drawn: their place inside the untrimmed
  // frame, which fills the rectangle (y up).
  RectI frame = sprite.frame;
  if (frame.w <= 0 || frame.h <= 0) frame = {0, 0, sprite.rect.w, sprite.rect.h};
  const float fw = static_cast<float>(frame.w), fh = static_cast<float>(frame.h);
  const float fx0 = static_cast<float>(frame.x), fy0 = static_cast<float>(frame.y);
  const float fx1 = fx0 + static_cast<float>(sprite.rect.w), fy1 = fy0 + static_cast<float>(sprite.rect.h);
  // Frame y runs down and rectangle y up, hence 1 - fy1 / fh. A 20x30 rect at (10, 35) in a
  // 100x100 frame, drawn into 200x200, starts at (20, 70) from rectMin and measures 40x60.
  const Vec2 mn{rectMin.x + fx0 / fw * rectSize.x, rectMin.y + (1 - fy1 / fh) * rectSize.y};
  const Vec2 sz{(fx1 - fx0) / fw * rectSize.x, (fy1 - fy0) / fh * rectSize.y};
  // fillAmount enters only the hash; the box stays that of the full sprite.
  Push(h.hash, world, mn, sz);
}

void DrawList::FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) {
  if (color.a <= 0 || rectSize.x == 0 || rectSize.y == 0) return;
  Hasher h;
  h.Add('r').AddPlace(world, rectMin, rectSize).Add(color);
  Push(h.hash, world, rectMin, rectSize);
}

void DrawList::DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                        Vec2 rectSize) {
  if (text.empty() || style.color.a <= 0) return;
  Hasher h;
  h.Add('t').Add(text).Add(style.fontPath).Add(style.size).Add(style.color).Add(style.align).Add(style.wrap);
  h.Add(style.bold).Add(style.outline).Add(style.outlineColor).AddPlace(world, rectMin, rectSize);
  h.Add(Resources::arrivals());  // a font that arrived draws the text anew
  // A text is laid out at its own size and aligned in its rectangle, past
  // whose sides it may reach: widen the box by what it can stick out.
  const float sx = std::hypot(world.m[0][0], world.m[1][0]), sy = std::hypot(world.m[0][1], world.m[1][1]);
  const Vec2 m = measure_.MeasureText(text, style, style.wrap ? std::fabs(rectSize.x) * sx : 0);
  const float lw = sx > 0 ? m.x / sx : 0, lh = sy > 0 ? m.y / sy : 0;
  const float outline = style.outlined() ? style.outline + 1 : 0;  // plus the pixel its copies round to
  Push(h.hash, world, rectMin, rectSize, std::max(0.0f, lw * 1.25f - std::fabs(rectSize.x)) + 2 + outline,
       std::max(0.0f, lh * 1.25f - std::fabs(rectSize.y)) + 2 + outline);
}

Vec2 DrawList::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
  return measure_.MeasureText(text, style, wrapWidth);
}

void DrawList::PushClip(Vec2 worldMin, Vec2 worldMax) {
  // The renderer's rounding of a clip to pixels.
  const Vec2 a = Screen::CanvasToScreen(worldMin), b = Screen::CanvasToScreen(worldMax);
  ScreenBox c{RoundPx(std::min(a.x, b.x)), RoundPx(std::min(a.y, b.y)), RoundPx(std::max(a.x, b.x)),
              RoundPx(std::max(a.y, b.y))};
  clips_.push_back(c.Intersect(clips_.back()));
}

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

}  // namespace tav
