// The editor's character is a cached layer: between edits its picture is
// copied instead of drawing every part. Every frame here is drawn twice,
// with the picture allowed and drawing every layer, and the two screens must
// be the same bytes: after each kind of edit, and through a blink of the
// eyes (a pose that changes for a quarter of a second every four, and
// repeats).
#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "catalog/Categorias.h"
#include "editor/EditorFixture.h"
#include "platform/render/Renderer.h"

namespace tav::test {
namespace {

struct ScreenSize {
  int w, h;
};

class CachedCharacterTest : public EditorTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    const ScreenSize s = GetParam();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    Screen::SetSize(s.w, s.h);
    renderer_ = std::make_unique<Renderer>(sdl_);
    EditorTest::SetUp();
    Screen::SetSize(s.w, s.h);
  }
  void TearDown() override {
    EditorTest::TearDown();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  // The finished screen of the current frame (every sprite decoded) as a
  // screenshot reads it, drawn anew.
  std::vector<uint8_t> DrawnWith(bool caching) {
    renderer_->SetLayerCaching(caching);
    renderer_->Present();  // what is on screen is stale: draw again
    std::vector<uint8_t> rgb;
    EXPECT_TRUE(renderer_->ReadPixels(0, 0, GetParam().w, GetParam().h, rgb));
    return rgb;
  }
  // Steps a frame and draws it both ways; returns the screen and whether
  // the character's picture was copied in.
  std::vector<uint8_t> Step(bool& reused, int frame) {
    Frames(1);
    std::vector<uint8_t> cached = DrawnWith(true);
    reused = renderer_->stats().cachedLayers == 1;
    EXPECT_TRUE(cached == DrawnWith(false)) << "frame " << frame << " differs from drawing every layer";
    return cached;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_P(CachedCharacterTest, EveryEditShowsTheSameBytesAsDrawingEveryLayer) {
  enum Expect { kDrawn, kKept, kAnimated };  // the character after the edit
  struct Edit {
    const char* name;
    std::function<void()> apply;
    Expect expect;  // kKept: the picture held is still good (e.g. drawn over the character)
  } edits[] = {
      {"apply an item",
       [] {
         Open("camiseta");
         Press("camiseta_7");
       },
       kDrawn},
      {"tint",
       [] {
         Open("cabelloFrente");
         Press("btnColor");
         Press("swatch3");
       },
       kDrawn},
      {"flip",
       [] {
         Open("cabelloFrente");
         Press("btnGirar");
       },
       kDrawn},
      {"move",
       [] {
         Press("btnArriba");
         Press("btnArriba");
       },
       kDrawn},
      {"random roll",
       [] {
         // The first seeded roll without wings (they flutter: see below).
         for (uint32_t seed = 0; seed < 20; ++seed) {
           RandomSource::OverrideDefaultSeed(true, seed);
           Press("btnRandom");
           if (SpriteOf("alas") == Categorias::kNone) break;
         }
         ASSERT_EQ(SpriteOf("alas"), Categorias::kNone);
       },
       kDrawn},
      {"part hidden", [] { Obj("cejas")->SetActive(false); }, kDrawn},
      {"sticker on the character",
       [] {
         Open("broche");
         Press("broche_2");
       },
       kKept},
      {"second sticker", [] { Press("broche_5"); }, kKept},
      // Wings flutter all the time: the character changes every frame.
      {"wings", [this] { cj->ponerItem("alas", "alas_1"); }, kAnimated},
      // Back to the look before the wings: no picture was taken while they
      // moved, so the one of that look is still good.
      {"wings off", [this] { cj->ponerItem("alas", std::string(Categorias::kNone)); }, kKept},
      {"reset", [] { Press("btnReset"); }, kDrawn},
  };
  bool reused = false;
  std::vector<uint8_t> shown;
  for (int f = 0; f < 4; ++f) shown = Step(reused, f);
  ASSERT_TRUE(reused) << "a still character is copied from its picture";
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    const std::vector<uint8_t> before = shown;
    e.apply();
    const bool animated = e.expect == kAnimated;
    shown = Step(reused, 0);
    EXPECT_FALSE(shown == before) << "the edit shows";
    EXPECT_EQ(reused, e.expect == kKept) << "a changed character is drawn, not copied";
    bool reusedLater = false;
    for (int f = 1; f < 6; ++f) {
      shown = Step(reused, f);
      reusedLater = reusedLater || reused;
    }
    EXPECT_EQ(reusedLater, !animated) << "a character holding still is copied again, a moving one never";
  }
}

TEST_P(CachedCharacterTest, ABlinkIsDrawnAndTheOpenEyesComeBackExactly) {
  bool reused = false;
  std::vector<uint8_t> open;
  for (int f = 0; f < 4; ++f) open = Step(reused, f);
  ASSERT_TRUE(reused);
  // Undrawn frames up to the moment the eyes start closing.
  auto closing = [] { return !Obj("ojos")->GetComponent<Image>()->variant.empty(); };
  for (int i = 0; i < 300 && !closing(); ++i) Frames(1);
  ASSERT_TRUE(closing()) << "the eyes blink within four seconds";
  // This frame's pose first, then the frames that follow.
  std::vector<uint8_t> first = DrawnWith(true);
  EXPECT_EQ(renderer_->stats().cachedLayers, 0) << "the open eyes' picture is not used for a closing pose";
  EXPECT_TRUE(first == DrawnWith(false));
  int blinkFrames = 1;
  bool reusedAtEnd = false;
  for (int f = 1; f < 30; ++f) {
    const std::vector<uint8_t> s = Step(reused, f);
    if (!(s == open)) ++blinkFrames;
    reusedAtEnd = reused;
  }
  EXPECT_GE(blinkFrames, 8) << "the blink lasts about a quarter of a second";
  EXPECT_TRUE(reusedAtEnd) << "the open eyes are copied again after the blink";
  EXPECT_TRUE(DrawnWith(true) == open) << "the eyes open exactly as before";

  // The next blink draws the same poses, each for a few frames. The layer
  // keeps two pictures, fewer than the looks of a blink (three poses and the
  // open eyes), so a blink may read each look back once, never once a frame.
  const uint64_t taken = renderer_->layerCaptures();
  for (int i = 0; i < 300 && !closing(); ++i) Frames(1);
  ASSERT_TRUE(closing());
  for (int f = 0; f < 30; ++f) Step(reused, f);
  EXPECT_TRUE(reused);
  EXPECT_LE(renderer_->layerCaptures() - taken, 4u) << "a blink reads back each of its looks at most once";
}

INSTANTIATE_TEST_SUITE_P(Screens, CachedCharacterTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace tav::test
