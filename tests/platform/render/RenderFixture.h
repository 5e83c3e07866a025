#pragma once
// A headless screen for renderer tests: a software renderer drawing into an
// off-screen surface, an empty scene with a camera, and helpers to make
// tiny sprites and read pixels at canvas points.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/Graphic.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/EngineReset.h"

namespace tav::test {

// Draws a sprite (tinted, filled), a plain rectangle, or a text into its
// object's rectangle: the smallest graphic that exercises the DrawContext.
class Quad : public Graphic {
 public:
  // A sprite and a text can both be drawn, the text on top, but the plain rectangle appears only
  // when both are missing. A label with text therefore has no background of its own, and fill
  // affects the sprite alone.
  void Draw(DrawContext& ctx) override {
    const Transform& t = transform();
    Affine w = t.WorldMatrix();
    if (sprite)
      ctx.DrawSprite(*sprite, w, t.RectMin(), t.size(), color, fill);
    else if (text.empty())
      ctx.FillRect(w, t.RectMin(), t.size(), color);
    if (!text.empty()) ctx.DrawText(text, style, w, t.RectMin(), t.size());
    ++draws;
  }
  SpritePtr sprite;
  Color color = Color::White();
  float fill = 1;
  std::string text;
  TextStyle style;
  // Counts calls to Draw, even those that leave no visible pixel, so a test can tell a redraw from
  // a reused frame.
  int draws = 0;
};

// Int channels print as numbers in a failure message, where uint8_t would be streamed as
// characters.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

class RenderTest : public ::testing::Test {
 protected:
  // Tests with several cases call this again after clearing the scene, to get a new renderer, a
  // new camera and an opaque black background to compare against.
  void SetUp() override {
    ResetEngine();
    MakeScreen(1080, 1920);
    camera_ = Scene::Current().CreateObject("Main Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<Camera>().backgroundColor = Color(0, 0, 0, 1);
  }
  // The engine renderer goes first because it was given the SDL renderer, and the surface goes
  // last because the software renderer draws into its memory. The screen size is global, so it is
  // put back for the next test.
  void TearDown() override {
    Scene::Current().Clear(true);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = nullptr;
    Screen::SetSize(1080, 1920);
  }

  // Can replace an existing screen: settings made on the old renderer are lost with it, while the
  // scene and its camera stay.
  void MakeScreen(int w, int h) {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    Screen::SetSize(w, h);
    renderer_ = std::make_unique<Renderer>(sdl_);
  }

  // A w × h texture whose quadrants are red (top-left), green (top-right),
  // blue (bottom-left) and white (bottom-right).
  static int QuadrantTexture(int w = 4, int h = 4) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool right = x >= w / 2, bottom = y >= h / 2;
        std::array<uint8_t, 4> c =
            !bottom ? (right ? std::array<uint8_t, 4>{0, 255, 0, 255} : std::array<uint8_t, 4>{255, 0, 0, 255})
                    : (right ? std::array<uint8_t, 4>{255, 255, 255, 255} : std::array<uint8_t, 4>{0, 0, 255, 255});
        std::copy(c.begin(), c.end(), px.begin() + (y * w + x) * 4);
      }
    return TextureStore::AddPixels(std::move(px), w, h);
  }
  static int SolidTexture(int w, int h, std::array<uint8_t, 4> c) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) std::copy(c.begin(), c.end(), px.begin() + static_cast<long>(i));
    return TextureStore::AddPixels(std::move(px), w, h);
  }
  static SpritePtr MakeSprite(int texture, RectI rect, RectI frame) {
    auto s = std::make_shared<Sprite>();
    s->name = "test";
    s->texture = texture;
    s->rect = rect;
    s->frame = frame;
    return s;
  }

  // An object at canvas point (x, y) (pivot centred) with a Quad graphic.
  Quad& AddQuad(const char* name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* g = Scene::Current().CreateObject(name, parent);
    // Relative to the parent when there is one: (50, 0) under an unscaled parent at (300, 300)
    // lands at canvas (350, 300).
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    g->transform().SetSize(size);
    return g->AddComponent<Quad>();
  }

  void Draw() {
    renderer_->DrawScene(Scene::Current());
    SDL_RenderFlush(sdl_);
  }

  // The drawn colour at a canvas point.
  Rgb At(Vec2 canvas) const {
    Vec2 s = Screen::CanvasToScreen(canvas);
    return AtScreen(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  Rgb AtScreen(int x, int y) const {
    // pitch counts bytes, so the row is found in bytes before the pixel is read as one 32-bit
    // value.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(v, surface_->format, &r, &g, &b);
    return {r, g, b};
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  GameObject* camera_ = nullptr;
};

// A resource folder in a temporary directory holding the two app fonts:
// "fuentes/arial" (Liberation Sans) and "fuentes/pixel" (DotGothic16).
class TempFonts {
 public:
  TempFonts() {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    dir_ = fs::temp_directory_path() / ("tav_fonts_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "fuentes");
    // One error code serves the three copies because a successful copy clears it. A font that is
    // not installed only leaves its flag false instead of throwing.
    std::error_code ec;
    fs::copy_file("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", dir_ / "fuentes/arial.ttf",
                  fs::copy_options::overwrite_existing, ec);
    available_ = !ec;
    fs::copy_file("/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf", dir_ / "fuentes/pixel.ttf",
                  fs::copy_options::overwrite_existing, ec);
    pixelAvailable_ = !ec;
    fs::copy_file("/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", dir_ / "fuentes/emoji.ttf",
                  fs::copy_options::overwrite_existing, ec);
    emojiAvailable_ = !ec;
    previous_ = Resources::Root();
    Resources::SetRoot(dir_.string());
  }
  ~TempFonts() {
    Resources::SetRoot(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool available() const { return available_; }            // arial
  bool pixelAvailable() const { return pixelAvailable_; }  // pixel
  bool emojiAvailable() const { return emojiAvailable_; }  // emoji

 private:
  std::filesystem::path dir_;
  std::string previous_;
  bool available_ = false;
  bool pixelAvailable_ = false;
  bool emojiAvailable_ = false;
};

}  // namespace tav::test
