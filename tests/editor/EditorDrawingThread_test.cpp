// (Named "Thread": the decode workers run under ThreadSanitizer here too.)
// The real editor drawn headless with the software renderer: decoded pixels
// stay within their memory budget whatever the user opens, pixels released
// and decoded again draw the same picture, and a part being changed keeps
// its old look (never a hole) until its new sprite is decoded.
#include <SDL.h>

#include <memory>
#include <vector>

#include "editor/EditorScreenFixture.h"

namespace tav::test {
namespace {

class EditorDrawingTest : public EditorScreenTest {
 protected:
  // The finished picture of the current frame (waits for decodes).
  std::vector<uint8_t> Picture() {
    std::vector<uint8_t> rgb;
    EXPECT_TRUE(renderer_->ReadPixels(0, 0, 540, 960, rgb));
    return rgb;
  }
  // What the screen shows after one frame drawn without waiting.
  std::vector<uint8_t> Shown() {
    Frames(1);
    renderer_->DrawScene(Scene::Current());
    SDL_RenderFlush(sdl_);
    const auto* px = static_cast<const uint8_t*>(surface_->pixels);
    return {px, px + static_cast<size_t>(surface_->pitch) * 960};
  }
};

TEST_F(EditorDrawingTest, BudgetHoldsWhileEveryPanelIsOpenedAndReleasedPixelsDrawTheSame) {
  const size_t limit = renderer_->memory().limit();
  Open("camiseta");
  const std::vector<uint8_t> first = Picture();
  for (const char* key :
       {"piel",          "ojos",         "cejas",   "boca",   "nariz",   "cachetes",   "orejas",     "cuernos",
        "cabelloFrente", "cabelloAtras", "colitas", "sueter", "vestido", "pantalones", "calcetines", "zapatos",
        "guantes",       "alas",         "cola",    "gorro",  "lentes",  "collar",     "adorno",     "manos",
        "sostener",      "animal",       "extra",   "fondo",  "broche"}) {
    SCOPED_TRACE(key);
    Open(key);
    Picture();
    Shown();  // the frame after: whatever the last one no longer drew may go
    EXPECT_LE(renderer_->memory().used(), limit);
  }
  EXPECT_GT(renderer_->memory().added(), limit) << "pixels were released and decoded again";
  Open("camiseta");
  EXPECT_TRUE(Picture() == first) << "the panel looks as it did before its pixels were released";
}

TEST_F(EditorDrawingTest, APartBeingChangedKeepsItsOldLookUntilItsNewSpriteIsIn) {
  // Shoes whose pixels nothing has drawn or prefetched yet (their panel is
  // closed and far from the open one; a roll uses the first five). A first
  // change enables the undo button, so the shoes are the only thing the
  // next change can alter on screen.
  Open("boca");
  cj->ponerItem("boca", "boca_1");
  const std::vector<uint8_t> before = Picture();
  const std::vector<uint8_t> shownBefore = Shown();
  cj->ponerItem("zapatos", "zapatos_7");
  const std::vector<uint8_t> standIn = Shown();
  EXPECT_TRUE(renderer_->incomplete());
  EXPECT_TRUE(standIn == shownBefore) << "the old shoes stand in, nothing disappears";
  const std::vector<uint8_t> after = Picture();
  EXPECT_FALSE(after == before) << "then the new shoes are drawn";
  EXPECT_FALSE(renderer_->incomplete());
}

TEST_F(EditorDrawingTest, WhatTheFirstScreenOffersAndTheOpenPanelsNeighboursAreInAtTheirFirstFrame) {
  Picture();           // the first screen, drawn
  auto settle = [&] {  // frames go by while the prefetches land
    for (int i = 0; i < 10; ++i) Shown();
    TextureCache& cache = renderer_->textureCache();
    for (int i = 0; i < 5000 && cache.prefetching() > 0; ++i) {
      SDL_Delay(1);
      cache.Collect();
    }
    ASSERT_EQ(cache.prefetching(), 0u);
  };
  settle();
  // The first screen's shortcuts: hair first.
  Open("cabelloFrente");
  Shown();
  EXPECT_FALSE(renderer_->incomplete()) << "the hair panel was in at its first frame";
  settle();
  // Its neighbour in the bar.
  Open("cabelloAtras");
  Shown();
  EXPECT_FALSE(renderer_->incomplete()) << "the next category's panel was in at its first frame";
  settle();
  // The roll drawn ahead.
  Press("btnRandom");
  Shown();
  EXPECT_FALSE(renderer_->incomplete()) << "the roll's sprites were in at its first frame";
  // Nothing foresaw the backgrounds: their first frame lacks icons.
  settle();
  Open("fondo");
  Shown();
  EXPECT_TRUE(renderer_->incomplete()) << "a panel nobody prefetched is still decoding";
}

}  // namespace
}  // namespace tav::test
