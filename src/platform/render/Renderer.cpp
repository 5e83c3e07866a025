#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw/Graphic.h"
#include "platform/draw/Screen.h"
#include "platform/log/Log.h"
#include "platform/render/CachedLayer.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawHash.h"
#include "platform/render/PixelMath.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace tav {
namespace {

// The head of a chain linked through previous_: each constructor puts its renderer in front and
// remembers the one it displaced.
Renderer* gCurrent = nullptr;

// Maps a 0 to 1 colour part to a byte, rounding to nearest: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

SDL_FPoint ToScreen(const Affine& world, float x, float y) {
  Vec3 w = world.Apply({x, y, 0});
  Vec2 s = Screen::CanvasToScreen({w.x, w.y});
  return {s.x, s.y};
}

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

namespace {
// A failed query counts as not software.
bool IsSoftware(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      textures_(renderer, IsSoftware(renderer), memory_),
      texts_(renderer, IsSoftware(renderer)),
      scaled_(renderer, memory_),
      software_(IsSoftware(renderer)),
      layers_(renderer, memory_, software_) {
  previous_ = gCurrent;
  gCurrent = this;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = previous_;
}

Renderer* Renderer::Current() { return gCurrent; }

void Renderer::DrawScene(Scene& scene) {
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0 && (ow != Screen::width() || oh != Screen::height()))
    Screen::SetSize(ow, oh);
  PrepareWindowSurface();
  stats_ = {};
  incomplete_ = false;
  copyPixelsLeft_ = copyBudget_;
  copyMade_ = false;
  missing_ = {};
  trace_ = {};
  tracing_ = true;
  Trace(ow, oh, letterbox_);
  textures_.Collect();
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(letterbox_.r), Channel(letterbox_.g), Channel(letterbox_.b), 255);
  if (region_) {
    // Only the region: every draw below is clipped to it (a clear is not).
    clips_.push_back(*region_);
    ApplyClip();
    SDL_Rect r{region_->x0, region_->y0, region_->x1 - region_->x0, region_->y1 - region_->y0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (!region_->empty()) SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderClear(renderer_);
  }

  float s = Screen::scale();
  const Vec2 areaMin = Screen::areaMin(), areaSize = Screen::areaSize();
  const Vec2 areaTopLeft = Screen::CanvasToScreen({areaMin.x, areaMin.y + areaSize.y});
  Clip canvas{RoundPx(areaTopLeft.x), RoundPx(areaTopLeft.y), RoundPx(areaTopLeft.x + areaSize.x * s),
              RoundPx(areaTopLeft.y + areaSize.y * s)};
  // The letterbox bars: the camera's pattern tiled over the whole screen
  // (the canvas is drawn over its own area next). Each tile reaches one
  // screen pixel into the next, so rounding never leaves a seam between them.
  if (Camera* cam = Camera::main(); cam && cam->letterboxPattern && cam->letterboxTile > 0 && s > 0 &&
                                    (canvas.x0 > 0 || canvas.y0 > 0 || canvas.x1 < ow || canvas.y1 < oh)) {
    const float tile = cam->letterboxTile;
    const float drawn = tile + 1.0f / s;
    const Vec2 a = Screen::ScreenToCanvas({0, 0}),
               b = Screen::ScreenToCanvas({static_cast<float>(ow), static_cast<float>(oh)});
    const float x0 = std::floor(std::min(a.x, b.x) / tile) * tile, y0 = std::floor(std::min(a.y, b.y) / tile) * tile;
    for (float y = y0; y < std::max(a.y, b.y); y += tile)
      for (float x = x0; x < std::max(a.x, b.x); x += tile)
        DrawSprite(*cam->letterboxPattern, Affine::TRS({x, y, 0}, Quat{}, {drawn / tile, drawn / tile, 1}), {0, 0},
                   {tile, tile}, Color::White(), 1.0f);
  }

  // The canvas area: everything below is clipped to it.
  if (region_)
    canvas = {std::max(canvas.x0, region_->x0), std::max(canvas.y0, region_->y0), std::min(canvas.x1, region_->x1),
              std::min(canvas.y1, region_->y1)};
  clips_.push_back(canvas);
  ApplyClip();
  if (Camera* cam = Camera::main(); cam && cam->clearCanvas && !canvas.empty()) {
    Color bg = cam->backgroundColor;
    Trace('b', bg, canvas.x0, canvas.y0, canvas.x1, canvas.y1);
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_Rect r{canvas.x0, canvas.y0, canvas.x1 - canvas.x0, canvas.y1 - canvas.y0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: a plain fill
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  for (const auto& root : scene.roots()) DrawObject(*root, *this);
  tracing_ = false;
  if (layerCaching_) layers_.EndFrame();  // off: pictures kept, for comparisons
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  graphic_ = nullptr;
  texts_.EndFrame();
  scaled_.EndFrame();
  std::erase_if(shown_, [&](const auto& kv) { return kv.second.frame != memory_.frame(); });
  std::erase_if(labels_, [&](const auto& kv) { return kv.second.frame != memory_.frame(); });
  TrimMemory();
  memory_.NextFrame();
  drawnFrame_ = Time::frameCount();
  everDrawn_ = true;
  presented_ = false;
}

// region_ points at a local here, so it is set only for the length of the DrawScene call.
void Renderer::DrawSceneIn(Scene& scene, int x0, int y0, int x1, int y1) {
  const Clip region{x0, y0, x1, y1};
  region_ = &region;
  DrawScene(scene);
  region_ = nullptr;
}

void Renderer::Walk(Scene& scene, DrawContext& ctx) {
  for (const auto& root : scene.roots()) DrawObject(*root, ctx);
}

// Both caches stamp with the same frame counter, so their oldest entries can be compared. At frame
// 10 with stamps 7 for textures and 9 for copies, a texture goes; with 7 and 7 the scaled copy
// goes first, as it can be made again from the decoded pixels. When both are 10 the loop stops,
// even over the limit.
void Renderer::TrimMemory() {
  while (memory_.over()) {
    const uint64_t t = textures_.OldestUse(), c = scaled_.OldestUse();
    const uint64_t oldest = std::min(t, c);
    if (oldest >= memory_.frame()) break;  // all drawn this frame
    if (c <= t)
      scaled_.ReleaseOldest();
    else
      textures_.ReleaseOldest();
  }
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_);
  presented_ = true;
}

bool Renderer::drawsIntoWindowSurface() const { return software_ && SDL_RenderGetWindow(renderer_) != nullptr; }

void Renderer::PresentRegion(int x0, int y0, int x1, int y1) {
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (!software_ || !window) return Present();
  // SDL's software renderer presents by updating the whole window surface;
  // once its queued draws are done, updating a part of it is the same
  // present for those pixels.
  SDL_RenderFlush(renderer_);
  const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  if (r.w > 0 && r.h > 0 && SDL_UpdateWindowSurfaceRects(window, &r, 1) != 0) SDL_RenderPresent(renderer_);
  presented_ = true;
}

void Renderer::DrawIfStale(Scene& scene) {
  // What is read back is the finished picture: every copy made at once.
  const int64_t budget = copyBudget_;
  copyBudget_ = 0;
  struct Restore {
    int64_t& to;
    int64_t value;
    ~Restore() { to = value; }
  } restore{copyBudget_, budget};
  if (!everDrawn_ || presented_ || drawnFrame_ != Time::frameCount() || scene.inFrame() || incomplete_)
    DrawScene(scene);
  // Each pass may reveal sprites not asked for before (none stands in for
  // a first sprite), so draw until nothing is missing.
  for (int pass = 0; incomplete_ && pass < 8; ++pass) {
    textures_.FinishAll();
    DrawScene(scene);
  }
}

// A destroyed or inactive object ends the walk for its whole subtree. Its own graphics are drawn
// before its children, so children lie on top.
void Renderer::DrawObject(GameObject& go, DrawContext& ctx) {
  if (go.destroyed() || !go.activeSelf()) return;
  // The layer shortcut is for this renderer inside a traced DrawScene, and only for the outermost
  // layer. Other contexts need the real draw calls, and a layer nested in another is drawn as part
  // of it.
  if (&ctx == this && tracing_ && layerCaching_ && layerDepth_ == 0)
    if (auto* layer = go.GetComponent<CachedLayer>(); layer && layer->enabled()) return DrawLayer(go);
  bool mask = false;
  for (const auto& c : go.components()) {
    if (!c->IsAlive() || !c->enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      if (&ctx == this) {
        if (!probe_) ++stats_.graphics;
        // The graphic and a call number restarting at 0 form the key under which DrawSprite finds
        // what the same call showed before.
        graphic_ = g;
        graphicCall_ = 0;
      }
      g->Draw(ctx);
    } else if (dynamic_cast<RectMask2D*>(c.get())) {
      // Only noted here: the clip is pushed after the object's own graphics, so the mask cuts its
      // descendants and not itself.
      mask = true;
    }
  }
  if (go.childCount() == 0) return;
  if (mask) {
    const Transform& t = go.transform();
    Affine w = t.WorldMatrix();
    Vec2 mn = t.RectMin(), sz = t.size();
    // The clip is the upright box around the four transformed corners. A 100 by 100 mask turned by
    // 45 degrees about the origin therefore clips to about -70.7 to 70.7 on both axes, not to the
    // diamond.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner : {mn, Vec2{mn.x + sz.x, mn.y}, Vec2{mn.x, mn.y + sz.y}, mn + sz}) {
      Vec3 p = w.Apply({corner.x, corner.y, 0});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    ctx.PushClip(lo, hi);
  }
  for (const auto& ch : go.children()) DrawObject(*ch, ctx);
  if (mask) ctx.PopClip();
}

namespace {
// The hash of every draw call's arguments.
class SignatureContext : public DrawContext, public DrawHash {
 public:
  explicit SignatureContext(DrawContext& measure) : measure_(measure) {}
  // Calls that draw nothing (no pixels, fully transparent) leave no trace,
  // so an animated invisible part does not count as a change.
  void DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                  float fillAmount) override {
    if (sprite.texture < 0 || sprite.rect.w <= 0 || sprite.rect.h <= 0 || tint.a <= 0 || fillAmount <= 0) return;
    Add('s');
    Add(sprite.texture);
    Add(sprite.rect);
    Add(sprite.frame);
    if (const TextureStore::Entry* e = TextureStore::Get(sprite.texture)) Add(e->version);
    AddPlace(world, rectMin, rectSize);
    Add(tint);
    Add(fillAmount);
  }
  void FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) override {
    if (color.a <= 0 || rectSize.x == 0 || rectSize.y == 0) return;
    Add('r');
    AddPlace(world, rectMin, rectSize);
    Add(color);
  }
  void DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                Vec2 rectSize) override {
    if (text.empty() || style.color.a <= 0) return;
    Add('t');
    Add(Resources::arrivals());  // a font that arrived draws the text anew
    Add(text);
    Add(style.fontPath);
    Add(style.size);
    Add(style.color);
    Add(style.align);
    Add(style.wrap);
    Add(style.bold);
    Add(style.outline);
    Add(style.outlineColor);
    AddPlace(world, rectMin, rectSize);
  }
  Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) override {
    return measure_.MeasureText(text, style, wrapWidth);
  }
  void PushClip(Vec2 worldMin, Vec2 worldMax) override {
    Add('c');
    Add(worldMin);
    Add(worldMax);
  }
  void PopClip() override { Add('p'); }

 private:
  DrawContext& measure_;
};
}  // namespace

uint64_t Renderer::Signature(Scene& scene) {
  SignatureContext sig(*this);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  sig.Add(ow);
  sig.Add(oh);
  sig.Add(letterbox_);
  if (Camera* cam = Camera::main()) {
    sig.Add(cam->clearCanvas);
    sig.Add(cam->backgroundColor);
  }
  // The context is not this renderer, so DrawObject leaves the statistics and graphic_ alone and
  // walks into cached layers like any other object.
  for (const auto& root : scene.roots()) DrawObject(*root, sig);
  return sig.hash;
}

// ---------------------------------------------------------------- clipping

void Renderer::PushClip(Vec2 worldMin, Vec2 worldMax) {
  Vec2 a = Screen::CanvasToScreen(worldMin), b = Screen::CanvasToScreen(worldMax);
  Clip c{RoundPx(std::min(a.x, b.x)), RoundPx(std::min(a.y, b.y)), RoundPx(std::max(a.x, b.x)),
         RoundPx(std::max(a.y, b.y))};
  if (!clips_.empty()) {
    const Clip& p = clips_.back();
    c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
  }
  clips_.push_back(c);
  Trace('c', c);
  ApplyClip();
}

void Renderer::PopClip() {
  if (clips_.empty()) {
    Log::Write("render: PopClip without PushClip");
    return;
  }
  // Traced like the push, so that draws inside and after a clip give different keys.
  Trace('p');
  clips_.pop_back();
  ApplyClip();
}

// An empty clip switches SDL's clipping off instead of hiding everything. Drawing methods
// therefore have to test for an empty top clip before they draw, as DrawTextureQuad, DrawSpriteNow
// and FillRect do.
void Renderer::ApplyClip() {
  if (clips_.empty() || clips_.back().empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Clip& c = clips_.back();
  SDL_Rect r{c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

// ---------------------------------------------------------------- drawing

bool Renderer::ToScreenQuad(const Affine& world, Vec2 localMin, Vec2 localSize, ScreenQuad& q) {
  // Canvas y points up, so the texture's top edge is at localMin.y plus the height. Three corners
  // are enough: an affine transform yields a parallelogram, and the fourth follows from the two
  // edges.
  SDL_FPoint tl = ToScreen(world, localMin.x, localMin.y + localSize.y);
  SDL_FPoint tr = ToScreen(world, localMin.x + localSize.x, localMin.y + localSize.y);
  SDL_FPoint bl = ToScreen(world, localMin.x, localMin.y);
  q.tlx = tl.x;
  q.tly = tl.y;
  q.e1x = tr.x - tl.x;
  q.e1y = tr.y - tl.y;
  q.e2x = bl.x - tl.x;
  q.e2y = bl.y - tl.y;
  q.w = Len(q.e1x, q.e1y);
  q.h = Len(q.e2x, q.e2y);
  // Too thin to show. The fields after this point are unset when false is returned, so callers
  // must not use q then.
  if (q.w < 1e-3f || q.h < 1e-3f) return false;
  q.cx = tl.x + (q.e1x + q.e2x) * 0.5f;
  q.cy = tl.y + (q.e1y + q.e2y) * 0.5f;
  // The dot product is measured against the side lengths, so the test does not depend on size: it
  // accepts edges within about 0.06 degrees of a right angle.
  q.ortho = std::fabs(q.e1x * q.e2x + q.e1y * q.e2y) <= 1e-3f * q.w * q.h;
  q.flip = SDL_FLIP_NONE;
  q.angle = 0;
  if (!q.ortho) return true;
  // The sign tells mirroring. Edges (1,0) and (0,1) give 1, a plain rotation; (-1,0) and (0,1)
  // give -1, so the quad is taken as flipped horizontally and the angle is measured from the
  // reversed edge.
  float det = q.e1x * q.e2y - q.e1y * q.e2x;
  if (det > 0) {
    q.angle = std::atan2(q.e1y, q.e1x) * kRad2Deg;
  } else {
    q.flip = SDL_FLIP_HORIZONTAL;
    q.angle = std::atan2(-q.e1y, -q.e1x) * kRad2Deg;
  }
  // Snap near right angles so axis-aligned quads take the plain copy path.
  double snapped = std::round(q.angle / 90.0) * 90.0;
  if (std::fabs(q.angle - snapped) < 1e-3) q.angle = snapped;
  // A half turn equals flipping both ways, which needs no rotation. A picture upside down only,
  // with edges (1,0) and (0,-1), arrives here as a horizontal flip at -180 degrees and leaves as a
  // vertical flip at 0.
  if (q.angle == 180.0 || q.angle == -180.0) {
    q.angle = 0;
    q.flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
  }
  if (q.angle == 0) q.angle = 0;  // no -0
  return true;
}

void Renderer::CopyQuad(SDL_Texture* texture, const SDL_Rect& src, const ScreenQuad& q, Color tint) {
  if (probe_) return ProbeQuad(q);
  ++stats_.quads;
  Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
  if (q.ortho) {
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_FRect dst{q.cx - q.w * 0.5f, q.cy - q.h * 0.5f, q.w, q.h};
    if (q.angle == 0 && q.flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, q.angle, nullptr, static_cast<SDL_RendererFlip>(q.flip));
    return;
  }
  // A sheared quad: two triangles.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  float u0 = static_cast<float>(src.x) / static_cast<float>(tw);
  float u1 = static_cast<float>(src.x + src.w) / static_cast<float>(tw);
  float v0 = static_cast<float>(src.y) / static_cast<float>(th);
  float v1 = static_cast<float>(src.y + src.h) / static_cast<float>(th);
  SDL_Color col{r, g, b, a};
  SDL_FPoint tl{q.tlx, q.tly}, tr{q.tlx + q.e1x, q.tly + q.e1y}, bl{q.tlx + q.e2x, q.tly + q.e2y};
  SDL_Vertex v[4] = {
      {tl, col, {u0, v0}}, {tr, col, {u1, v0}}, {{tr.x + q.e2x, tr.y + q.e2y}, col, {u1, v1}}, {bl, col, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

void Renderer::DrawTextureQuad(SDL_Texture* texture, const SDL_Rect& src, const Affine& world, Vec2 localMin,
                               Vec2 localSize, Color tint) {
  if (!texture || src.w <= 0 || src.h <= 0) return;
  if (!clips_.empty() && clips_.back().empty()) return;
  if (tint.a <= 0) return;
  ScreenQuad q;
  if (ToScreenQuad(world, localMin, localSize, q)) CopyQuad(texture, src, q, tint);
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                          float fillAmount) {
  if (sprite.texture < 0 || sprite.rect.w <= 0 || sprite.rect.h <= 0) return;
  const ShownKey key{graphic_, graphicCall_++};
  if (textures_.Ready(sprite.texture)) {
    if (DrawSpriteNow(sprite, world, rectMin, rectSize, tint, fillAmount)) {
      Shown& s = shown_[key];
      s.sprite.texture = sprite.texture;
      s.sprite.rect = sprite.rect;
      s.sprite.frame = sprite.frame;
      s.frame = memory_.frame();
      return;
    }
    incomplete_ = true;  // its copy comes in a later frame
  } else {
    incomplete_ = incomplete_ || textures_.busy();
  }
  if (!probe_) {
    ScreenQuad q;
    if (ToScreenQuad(world, rectMin, rectSize, q)) {
      const float xs[4] = {q.tlx, q.tlx + q.e1x, q.tlx + q.e2x, q.tlx + q.e1x + q.e2x};
      const float ys[4] = {q.tly, q.tly + q.e1y, q.tly + q.e2y, q.tly + q.e1y + q.e2y};
      const Box b{static_cast<int>(std::floor(*std::min_element(xs, xs + 4))) - 2,
                  static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - 2,
                  static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) + 2,
                  static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + 2};
      if (missing_.x1 <= missing_.x0) {
        missing_ = b;
      } else {
        missing_ = {std::min(missing_.x0, b.x0), std::min(missing_.y0, b.y0), std::max(missing_.x1, b.x1),
                    std::max(missing_.y1, b.y1)};
      }
    }
  }
  if (probe_) probe_->missing = true;
  auto it = shown_.find(key);
  if (it == shown_.end() || !textures_.Ready(it->second.sprite.texture)) return;
  it->second.frame = memory_.frame();
  standingIn_ = true;  // drawn whatever it costs: it is what the screen showed
  DrawSpriteNow(it->second.sprite, world, rectMin, rectSize, tint, fillAmount);
  standingIn_ = false;
}

bool Renderer::DrawSpriteNow(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                             float fillAmount) {
  if (fillAmount <= 0) return true;
  // A sprite made without a frame fills the rectangle with its own pixels.
  RectI frame = sprite.frame;
  if (frame.w <= 0 || frame.h <= 0) frame = {0, 0, sprite.rect.w, sprite.rect.h};
  if (tint.a <= 0 || (!clips_.empty() && clips_.back().empty())) return true;
  Trace('s', sprite.texture, textures_.version(sprite.texture), sprite.rect, frame, world.m, world.t, rectMin, rectSize,
        tint, fillAmount);
  const float fw = static_cast<float>(frame.w), fh = static_cast<float>(frame.h);
  // The trimmed pixels inside the untrimmed frame (frame pixels, y down).
  float fx0 = static_cast<float>(frame.x), fy0 = static_cast<float>(frame.y);
  SDL_Rect src{sprite.rect.x, sprite.rect.y, sprite.rect.w, sprite.rect.h};
  if (fillAmount < 1) {
    float visible = fillAmount * fw - fx0;  // trimmed pixels left of the cut
    if (visible <= 0) return true;
    src.w = std::min(src.w, RoundPx(visible));
    if (src.w <= 0) return true;
  }
  float fx1 = fx0 + static_cast<float>(src.w), fy1 = fy0 + static_cast<float>(src.h);
  Vec2 mn{rectMin.x + fx0 / fw * rectSize.x, rectMin.y + (1 - fy1 / fh) * rectSize.y};
  Vec2 sz{(fx1 - fx0) / fw * rectSize.x, (fy1 - fy0) / fh * rectSize.y};
  ScreenQuad q;
  if (!ToScreenQuad(world, mn, sz, q)) return true;
  // Off-screen pictures are drawn once: pre-scaled copies would only fill
  // the memory budget.
  if (software_ && !offscreen_ && q.ortho && q.angle == 0) {
    // Upright: blend a copy made at the size it has on screen.
    int w = RoundPx(q.w), h = RoundPx(q.h);
    if (w <= 0 || h <= 0) return true;
    uint32_t rgb =
        static_cast<uint32_t>(Channel(tint.r)) << 16 | static_cast<uint32_t>(Channel(tint.g)) << 8 | Channel(tint.b);
    // 1:1 from the page itself (its atlas cell), else from a copy.
    const bool plain = w == src.w && h == src.h && q.flip == SDL_FLIP_NONE && rgb == 0xffffff;
    SDL_Surface* pixels = textures_.Surface(sprite.texture);
    if (!pixels) return true;
    const ScaledCache::Key key{
        sprite.texture, textures_.version(sprite.texture), src.x, src.y, src.w, src.h, w, h, q.flip, rgb};
    if (!plain && !standingIn_ && copyBudget_ > 0 && !scaled_.Has(key)) {
      const int64_t cost = int64_t{w} * h;
      if (copyMade_ && cost > copyPixelsLeft_) {
        if (!probe_) return false;
        // A layer waiting for a copy is drawn, not copied from its picture.
        probe_->missing = true;
        ProbeQuad(q);
        return true;
      }
      copyPixelsLeft_ -= cost;
      copyMade_ = true;
    }
    SDL_Surface* copy = plain ? pixels : scaled_.Pixels(key, pixels);
    if (!copy) return true;
    SDL_Rect dst{RoundPx(q.cx - q.w * 0.5f), RoundPx(q.cy - q.h * 0.5f), w, h};
    if (probe_) {
      ProbeBox(static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.x + w),
               static_cast<float>(dst.y + h));
      return true;
    }
    ++stats_.quads;
    const SDL_Rect from = plain ? src : SDL_Rect{0, 0, w, h};
    if (Channel(tint.a) == 255 && BlendIntoTarget(copy, from, dst)) return true;
    SDL_Texture* tex = plain ? textures_.Get(sprite.texture) : scaled_.Get(key, pixels);
    if (!tex) return true;
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, Channel(tint.a));
    SDL_RenderCopy(renderer_, tex, plain ? &src : nullptr, &dst);
    return true;
  }
  SDL_Texture* tex = textures_.Get(sprite.texture);
  if (!tex) return true;
  CopyQuad(tex, src, q, tint);
  return true;
}

void Renderer::FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) {
  if (color.a <= 0 || rectSize.x == 0 || rectSize.y == 0) return;
  if (!clips_.empty() && clips_.back().empty()) return;
  SDL_FPoint tl = ToScreen(world, rectMin.x, rectMin.y + rectSize.y);
  SDL_FPoint tr = ToScreen(world, rectMin.x + rectSize.x, rectMin.y + rectSize.y);
  SDL_FPoint bl = ToScreen(world, rectMin.x, rectMin.y);
  // The fourth corner of the parallelogram, without another transform.
  SDL_FPoint br{tr.x + bl.x - tl.x, tr.y + bl.y - tl.y};
  Trace('r', world.m, world.t, rectMin, rectSize, color);
  if (probe_) {
    return ProbeBox(std::min({tl.x, tr.x, bl.x, br.x}), std::min({tl.y, tr.y, bl.y, br.y}),
                    std::max({tl.x, tr.x, bl.x, br.x}), std::max({tl.y, tr.y, bl.y, br.y}));
  }
  ++stats_.quads;
  Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  // Upright rectangles take the plain fill; turned or sheared ones go to the triangles below. The
  // minimum and absolute values allow for mirrored transforms and negative sizes.
  if (tl.y == tr.y && tl.x == bl.x) {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_FRect rect{std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::fabs(tr.x - tl.x), std::fabs(bl.y - tl.y)};
    // Opaque colours replace what lies below: the software renderer's plain
    // fill is several times faster than its blending one, same pixels.
    if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    // The other drawing code counts on blending being the renderer's standing mode.
    if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Color col{r, g, b, a};
  SDL_Vertex v[4] = {{tl, col, {0, 0}}, {tr, col, {0, 0}}, {br, col, {0, 0}}, {bl, col, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

// ---------------------------------------------------------------- read-back

bool Renderer::ReadPixels(int x, int y, int w, int h, std::vector<uint8_t>& rgb) {
  int sw = 0, sh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &sw, &sh) != 0) return false;
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > sw || y + h > sh) return false;
  DrawIfStale(Scene::Current());
  // SDL counts rows from the top and the caller from the bottom: on a screen 1080 high, y 0 with
  // height 100 starts at SDL row 980.
  SDL_Rect r{x, sh - y - h, w, h};
  const size_t row = static_cast<size_t>(w) * 3;
  std::vector<uint8_t>& top = readback_;  // kept: recording reads the screen many times a second
  top.resize(row * static_cast<size_t>(h));
  if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGB24, top.data(), static_cast<int>(row)) != 0) {
    Log::Write(std::string("render: read-back failed: ") + SDL_GetError());
    return false;
  }
  // Resized only after the read has succeeded, so the caller's buffer is untouched on failure.
  rgb.resize(top.size());
  // Reverses the row order: with three rows, output row 0 comes from row 2.
  for (int i = 0; i < h; ++i)
    std::memcpy(rgb.data() + static_cast<size_t>(i) * row, top.data() + static_cast<size_t>(h - 1 - i) * row, row);
  return true;
}

bool Renderer::SaveScreenshot(const std::string& path, std::string& error) {
  int sw = 0, sh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &sw, &sh) != 0) {
    error = SDL_GetError();
    return false;
  }
  DrawIfStale(Scene::Current());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // The surface's own pitch is passed because its rows may be padded beyond 3 bytes a pixel.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0;
  if (!ok) error = std::string("read-back failed: ") + SDL_GetError();
  if (ok && IMG_SavePNG(s, path.c_str()) != 0) {
    ok = false;
    error = "cannot write " + path + ": " + IMG_GetError();
  }
  // A failed read or write also arrives here, so the surface is freed either way.
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace tav
