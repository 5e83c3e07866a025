#pragma once
// Checks of what a screen shows, drawn with the software renderer at
// 540 × 960 (or a size given, e.g. a wide window's): every shown text fits its box and reads against what is drawn
// behind it (a 4.5:1 contrast ratio), and every shown button is at least
// 48 × 48 px.
// Each screen is drawn with its texts and without them; the pixels that
// differ clearly are a text's glyphs, and the pixels under them are its
// backdrop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/draw/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tav::test {

class ScreenCheck {
 public:
  static constexpr int kW = 540, kH = 960;
  explicit ScreenCheck(int w = kW, int h = kH) : w_(w), h_(h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    Screen::SetSize(w, h);
    if (sdl_) renderer_ = std::make_unique<Renderer>(sdl_);
  }
  ~ScreenCheck() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    Screen::SetSize(1080, 1920);
  }
  ScreenCheck(const ScreenCheck&) = delete;
  ScreenCheck& operator=(const ScreenCheck&) = delete;
  bool ok() const { return renderer_ != nullptr; }
  Renderer& renderer() { return *renderer_; }

  // Every shown text (only those inside `within` when given: the texts a
  // panel covers are not meant to be read). A pixel counts as a glyph's when
  // some channel moves by at least `glyphStep` between the two drawings
  // (blending a text's transparent surroundings may move one by a step or two).
  void CheckTexts(const GameObject* within = nullptr, int glyphStep = 32) {
    std::vector<Text*> texts;
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (within && g != within && !g->IsDescendantOf(within)) return true;
      if (auto* t = g->GetComponent<Text>(); t && t->enabled() && !t->text.empty()) texts.push_back(t);
      return true;
    });
    ASSERT_FALSE(texts.empty());
    CheckFits(within);
    const std::vector<uint32_t> with = Draw();
    for (Text* t : texts) t->SetEnabled(false);
    const std::vector<uint32_t> without = Draw();
    for (Text* t : texts) t->SetEnabled(true);
    for (Text* t : texts) {
      const Color c = t->Shade(t->color);
      const double lt = Luminance(c.r, c.g, c.b);
      const SDL_Rect r = ScreenRect(t->gameObject());
      std::vector<double> ratios;
      for (int y = std::max(0, r.y); y < std::min(h_, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(w_, r.x + r.w); ++x) {
          const uint32_t a = with[static_cast<size_t>(y * w_ + x)], b = without[static_cast<size_t>(y * w_ + x)];
          int most = 0;
          for (int sh : {0, 8, 16})
            most = std::max(most, std::abs(static_cast<int>((a >> sh) & 0xff) - static_cast<int>((b >> sh) & 0xff)));
          if (most < glyphStep) continue;
          auto ch = [&](int s) { return ((b >> s) & 0xff) / 255.0; };
          ratios.push_back(Ratio(lt, Luminance(ch(16), ch(8), ch(0))));
        }
      if (ratios.empty()) continue;  // drawn nowhere on screen
      // The backdrop under nearly all glyph pixels (a few edge pixels may
      // catch an outline).
      std::sort(ratios.begin(), ratios.end());
      EXPECT_GE(ratios[ratios.size() / 20], 4.5) << "\"" << t->text << "\" on " << t->gameObject()->name();
    }
  }

  // Every shown text (inside `within` when given) fits its box: laid out as
  // it is drawn (wrapped at the box's width when it wraps), it is no wider
  // and no taller than the box. Measured in the box's own units, so a scaled
  // panel changes nothing. A text that does not fit spills over its
  // neighbours or is cut by a mask.
  void CheckFits(const GameObject* within = nullptr) {
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (within && g != within && !g->IsDescendantOf(within)) return true;
      auto* t = g->GetComponent<Text>();
      if (!t || !t->enabled() || t->text.empty()) return true;
      const Vec2 box = g->transform().size();
      const Vec2 m = renderer_->MeasureText(t->text, t->style(), t->wrap ? box.x : -1);
      // One line may be taller than its box (the font's line spacing is more
      // than its letters); more lines than the box holds spill out of it.
      const float line = renderer_->MeasureText("Ag", t->style(), -1).y;
      EXPECT_LE(m.x, box.x + 1) << "\"" << t->text << "\" is wider than " << g->name();
      EXPECT_LE(m.y, std::max(box.y, line) + 1) << "\"" << t->text << "\" is taller than " << g->name();
      return true;
    });
  }

  // Every shown control inside `panel` (a button, a toggle) lies within the
  // panel's own box: one that pokes past its edge reads as a layout fault.
  static void CheckControlsInside(const GameObject* panel) {
    const SDL_Rect p = ScreenRect(panel);
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (g != panel && !g->IsDescendantOf(panel)) return true;
      if (g == panel || !g->GetComponent<Selectable>()) return true;
      const SDL_Rect r = ScreenRect(g);
      EXPECT_TRUE(r.x >= p.x - 1 && r.y >= p.y - 1 && r.x + r.w <= p.x + p.w + 1 && r.y + r.h <= p.y + p.h + 1)
          << g->name() << " pokes out of " << panel->name();
      return true;
    });
  }

  // Every shown button (inside `within` when given).
  void CheckTargets(const GameObject* within = nullptr) {
    int seen = 0;
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (within && g != within && !g->IsDescendantOf(within)) return true;
      if (auto* b = g->GetComponent<Button>(); b && b->enabled()) {
        const SDL_Rect r = ScreenRect(g);
        EXPECT_GE(r.w, 48) << g->name();
        EXPECT_GE(r.h, 48) << g->name();
        ++seen;
      }
      return true;
    });
    EXPECT_GT(seen, 0);
  }

  // ---- shared with other screen checks
  static double Luminance(double r, double g, double b) {  // 0..1 channels, sRGB
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
  }
  static double Ratio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }
  // The pixels of a surface, row after row.
  static std::vector<uint32_t> Pixels(const SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    std::vector<uint32_t> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
      std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch),
                  w, px.begin() + y * w);
    return px;
  }
  // Screen rectangle (pixels, y down) of a UI object.
  static SDL_Rect ScreenRect(const GameObject* go) {
    const Transform& t = go->transform();
    const Affine w = t.WorldMatrix();
    Vec3 a = w.Apply({t.RectMin().x, t.RectMin().y, 0});
    Vec3 b = w.Apply({t.RectMin().x + t.size().x, t.RectMin().y + t.size().y, 0});
    Vec2 p = Screen::CanvasToScreen({std::min(a.x, b.x), std::max(a.y, b.y)});
    Vec2 q = Screen::CanvasToScreen({std::max(a.x, b.x), std::min(a.y, b.y)});
    return {static_cast<int>(std::floor(std::min(p.x, q.x))), static_cast<int>(std::floor(std::min(p.y, q.y))),
            static_cast<int>(std::ceil(std::fabs(q.x - p.x))), static_cast<int>(std::ceil(std::fabs(q.y - p.y)))};
  }

  // The whole picture: sprites still decoding on the workers are waited for.
  std::vector<uint32_t> Draw() {
    renderer_->DrawScene(Scene::Current());
    renderer_->DrawIfStale(Scene::Current());  // draws again until nothing is missing
    SDL_RenderFlush(sdl_);
    return Pixels(surface_);
  }

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace tav::test
