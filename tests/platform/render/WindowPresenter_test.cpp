// A window frame redrawn only where the scene changed holds exactly the
// pixels of a frame drawn whole, and an unchanged scene draws nothing.
#include "platform/render/WindowPresenter.h"

#include <cstring>
#include <functional>

#include "platform/render/CachedLayer.h"
#include "platform/render/RenderFixture.h"
#include "platform/scene/GameObject.h"

namespace tav::test {
namespace {

class PartialRedraw : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    MakeScreen(270, 480);  // a quarter of the canvas: every sprite is drawn scaled
    camera_->GetComponent<Camera>()->backgroundColor = Color(0.2f, 0.3f, 0.4f, 1);
  }
  // The colour of every pixel (the surface's unused fourth byte left out).
  std::vector<uint8_t> ScreenBytes() const {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        const Rgb c = AtScreen(x, y);
        rgb.insert(rgb.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
      }
    return rgb;
  }
  static int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
      n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n + (a.size() != b.size());
  }
  void EditsRedrawOnlyTheirRegion();
  void ACycleIsCopiedFromItsKeptPictures();
  // The picture a whole draw of the current scene gives.
  std::vector<uint8_t> WholeFrame() {
    renderer_->DrawScene(Scene::Current());
    SDL_RenderFlush(sdl_);
    return ScreenBytes();
  }
};

// The same edits on the screen of a window: SDL's software renderer then
// draws into the window's own surface, and the presenter redraws the region
// there and presents only it.
class PartialRedrawInAWindow : public PartialRedraw {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    PartialRedraw::SetUp();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    window_ = SDL_CreateWindow("t", 0, 0, 270, 480, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    surface_ = SDL_GetWindowSurface(window_);
    renderer_ = std::make_unique<Renderer>(sdl_);
  }
  void TearDown() override {
    surface_ = nullptr;  // the window's
    PartialRedraw::TearDown();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(PartialRedraw, EachEditRedrawsASmallRegionWithTheSamePixelsAsAWholeDraw) { EditsRedrawOnlyTheirRegion(); }

TEST_F(PartialRedrawInAWindow, EachEditRedrawsASmallRegionOfTheWindowWithTheSamePixelsAsAWholeDraw) {
  ASSERT_TRUE(renderer_->drawsIntoWindowSurface());
  EditsRedrawOnlyTheirRegion();
}

void PartialRedraw::EditsRedrawOnlyTheirRegion() {
  TempFonts fonts;
  const SpritePtr quads = MakeSprite(QuadrantTexture(8, 8), {0, 0, 8, 8}, {0, 0, 8, 8});
  // Trimmed: the pixels sit in the upper-right part of a larger frame.
  const SpritePtr trimmed = MakeSprite(SolidTexture(6, 4, {250, 200, 30, 255}), {0, 0, 6, 4}, {10, 2, 20, 20});
  Quad& back = AddQuad("back", {540, 960}, {900, 1500});
  back.color = Color(0.9f, 0.9f, 0.85f, 1);
  // The eye sits in a cached layer, as the editor's character does.
  GameObject* figure = Scene::Current().CreateObject("figure");
  figure->transform().SetLocalPosition({400, 1200, 0});
  figure->AddComponent<CachedLayer>();
  Quad& eye = AddQuad("eye", {0, 0}, {160, 160}, figure);
  eye.sprite = quads;
  Quad& lid = AddQuad("lid", {0, 60}, {160, 30}, figure);
  lid.color = Color(0.8f, 0.6f, 0.5f, 1);
  Quad& turned = AddQuad("turned", {700, 700}, {200, 120});
  turned.sprite = quads;
  turned.gameObject()->transform().SetLocalEulerAngles({0, 0, 30});
  Quad& badge = AddQuad("badge", {300, 500}, {240, 240});
  badge.sprite = trimmed;
  Quad& window = AddQuad("window", {800, 1500}, {200, 200});
  window.color = Color(0.1f, 0.1f, 0.1f, 1);
  window.gameObject()->AddComponent<RectMask2D>();
  Quad& inside = AddQuad("inside", {60, 0}, {200, 120}, window.gameObject());
  inside.sprite = quads;
  Quad& label = AddQuad("label", {540, 300}, {120, 60});
  label.color = Color(1, 1, 1, 0);
  label.text = fonts.available() ? "Hi" : "";
  label.style.size = 60;
  label.style.wrap = false;
  label.style.color = Color(0, 0, 0, 1);

  WindowPresenter presenter(*renderer_);
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  ASSERT_TRUE(presenter.keepsFrame() || renderer_->drawsIntoWindowSurface())
      << "the software renderer offers target textures";
  EXPECT_EQ(presenter.lastRegion(), (ScreenBox{0, 0, 270, 480})) << "the first frame is drawn whole";
  EXPECT_FALSE(presenter.Show(Scene::Current(), false)) << "nothing changed: nothing drawn";

  struct Edit {
    const char* what;
    std::function<void()> apply;
  };
  const Edit edits[] = {
      {"squeeze the eye",
       [&] {
         eye.gameObject()->transform().SetLocalScale({1, 0.3f, 1});
       }},
      {"move the eye",
       [&] {
         eye.gameObject()->transform().SetLocalPosition({20, -20, 0});
       }},
      {"tint the turned sprite", [&] { turned.color = Color(1, 0.5f, 0.5f, 0.8f); }},
      {"turn it further",
       [&] {
         turned.gameObject()->transform().SetLocalEulerAngles({0, 0, 75});
       }},
      {"mirror the trimmed badge",
       [&] {
         badge.gameObject()->transform().SetLocalScale({-1, 1, 1});
       }},
      {"slide the masked child past the mask's edge",
       [&] {
         inside.gameObject()->transform().SetLocalPosition({140, 30, 0});
       }},
      {"longer text reaching past its rectangle",
       [&] {
         if (fonts.available())
           label.text = "Hello there";
         else
           label.color = Color(0, 0, 0, 1);
       }},
      {"hide the eye", [&] { eye.gameObject()->SetActive(false); }},
      {"show it again", [&] { eye.gameObject()->SetActive(true); }},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    e.apply();
    ASSERT_TRUE(presenter.Show(Scene::Current(), false)) << "the change was drawn";
    SDL_RenderFlush(sdl_);
    EXPECT_LT(presenter.lastRegion().area(), int64_t{270} * 480 / 4) << "only the changed part";
    const std::vector<uint8_t> shown = ScreenBytes();
    EXPECT_EQ(Differing(shown, WholeFrame()), 0) << "pixels of the presented frame unlike a whole draw";
  }
}

TEST_F(PartialRedraw, FramesOfACycleComeFromTheirKeptPicturesWithTheSamePixelsAsAWholeDraw) {
  ACycleIsCopiedFromItsKeptPictures();
}

TEST_F(PartialRedrawInAWindow, FramesOfACycleComeFromTheirKeptPicturesWithTheSamePixelsAsAWholeDraw) {
  ASSERT_TRUE(renderer_->drawsIntoWindowSurface());
  ACycleIsCopiedFromItsKeptPictures();
}

// A wing that flutters behind a body in a cached layer, with a
// half-transparent label over both, as an idle character shows them: wide
// and low, back, then narrow and tall, back. The rest pose comes after
// either of the others, so it is redrawn over two regions, neither holding
// the other.
void PartialRedraw::ACycleIsCopiedFromItsKeptPictures() {
  const SpritePtr quads = MakeSprite(QuadrantTexture(8, 8), {0, 0, 8, 8}, {0, 0, 8, 8});
  AddQuad("back", {540, 960}, {900, 1500}).color = Color(0.9f, 0.9f, 0.85f, 1);
  GameObject* figure = Scene::Current().CreateObject("figure");
  figure->transform().SetLocalPosition({540, 1000, 0});
  figure->AddComponent<CachedLayer>();
  Quad& wing = AddQuad("wing", {0, 0}, {300, 160}, figure);
  wing.sprite = quads;
  wing.color = Color(0.6f, 0.4f, 0.9f, 0.7f);
  AddQuad("body", {0, -20}, {120, 260}, figure).color = Color(0.95f, 0.8f, 0.7f, 0.9f);
  Quad& label = AddQuad("label", {540, 1020}, {200, 40});
  label.color = Color(0.1f, 0.1f, 0.4f, 0.5f);
  const Vec2 poses[] = {{1, 1}, {1.1f, 0.8f}, {1, 1}, {0.9f, 1.2f}};

  WindowPresenter presenter(*renderer_);
  wing.gameObject()->transform().SetLocalScale({0.5f, 0.5f, 1});
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  // Copied frames per cycle: none the first time; the second time only the
  // rest pose coming after the wide one (kept after its first two
  // sightings), the others being seen for the second time; then all. From
  // the fourth cycle on the label has another colour: new frames.
  const uint64_t expected[] = {0, 1, 4, 0, 1, 4};
  for (int cycle = 0; cycle < 6; ++cycle) {
    if (cycle == 3) label.color = Color(0.5f, 0.1f, 0.1f, 0.5f);
    const uint64_t restoredBefore = presenter.framesRestored();
    for (const Vec2 scale : poses) {
      SCOPED_TRACE(testing::Message() << "cycle " << cycle << ", pose " << scale.x << " × " << scale.y);
      wing.gameObject()->transform().SetLocalScale({scale.x, scale.y, 1});
      presenter.Show(Scene::Current(), false);
      SDL_RenderFlush(sdl_);
      const std::vector<uint8_t> shown = ScreenBytes();
      EXPECT_EQ(Differing(shown, WholeFrame()), 0) << "pixels of the presented frame unlike a whole draw";
    }
    EXPECT_EQ(presenter.framesRestored() - restoredBefore, expected[cycle]) << "cycle " << cycle;
  }
}

TEST_F(PartialRedraw, NewSpritesOverTheCopyBudgetComeInLaterFramesAndEndAsAWholeDraw) {
  // Six sprites drawn scaled (the screen is a quarter of the canvas): each
  // needs a copy of 90 × 90 pixels; the budget allows two a frame.
  std::vector<Quad*> quads;
  for (int i = 0; i < 6; ++i) {
    Quad& q = AddQuad("s", {200.0f + 130.0f * static_cast<float>(i % 3), 600.0f + 400.0f * static_cast<float>(i / 3)},
                      {360, 360});
    q.sprite =
        MakeSprite(SolidTexture(64, 64, {static_cast<uint8_t>(40 * i), 200, 90, 255}), {0, 0, 64, 64}, {0, 0, 64, 64});
    quads.push_back(&q);
  }
  renderer_->SetCopyBudget(2 * 90 * 90);
  WindowPresenter presenter(*renderer_);
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  SDL_RenderFlush(sdl_);
  EXPECT_TRUE(renderer_->incomplete()) << "more copies than one frame may make";
  int frames = 1;
  while (renderer_->incomplete() && frames < 10) {
    ASSERT_TRUE(presenter.Show(Scene::Current(), false)) << "the missing sprites are drawn when they come";
    SDL_RenderFlush(sdl_);
    ++frames;
  }
  EXPECT_FALSE(renderer_->incomplete());
  EXPECT_GE(frames, 3);
  EXPECT_LE(frames, 4);
  const std::vector<uint8_t> shown = ScreenBytes();
  renderer_->SetCopyBudget(0);
  EXPECT_EQ(Differing(shown, WholeFrame()), 0) << "the end picture is the whole draw's";

  // A new sprite for one of them: until its copy comes, the old one stands in.
  renderer_->SetCopyBudget(1);
  quads[0]->sprite = MakeSprite(SolidTexture(64, 64, {250, 250, 250, 255}), {0, 0, 64, 64}, {0, 0, 64, 64});
  quads[1]->sprite = MakeSprite(SolidTexture(64, 64, {5, 5, 5, 255}), {0, 0, 64, 64}, {0, 0, 64, 64});
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  SDL_RenderFlush(sdl_);
  EXPECT_TRUE(renderer_->incomplete());
  EXPECT_EQ(At({250, 600}), (Rgb{40, 200, 90})) << "the second sprite's old look stands in";
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  SDL_RenderFlush(sdl_);
  EXPECT_EQ(At({250, 600}), (Rgb{5, 5, 5}));
}

TEST_F(PartialRedraw, BackgroundsAndForcedFramesAreDrawnWhole) {
  Quad& box = AddQuad("box", {540, 960}, {100, 100});
  box.color = Color(1, 0, 0, 1);
  WindowPresenter presenter(*renderer_);
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  const ScreenBox all{0, 0, 270, 480};
  EXPECT_TRUE(presenter.Show(Scene::Current(), true)) << "a window event draws even an unchanged scene";
  EXPECT_EQ(presenter.lastRegion(), all);
  // No item changes here, only the colour behind them, so comparing items alone would find no
  // damage.
  camera_->GetComponent<Camera>()->backgroundColor = Color(0, 1, 0, 1);
  ASSERT_TRUE(presenter.Show(Scene::Current(), false));
  EXPECT_EQ(presenter.lastRegion(), all) << "a new background colour covers the screen";
  SDL_RenderFlush(sdl_);
  const std::vector<uint8_t> shown = ScreenBytes();
  EXPECT_EQ(Differing(shown, WholeFrame()), 0);
}

TEST(DrawListDamage, ChangedItemsBetweenTheCommonEndsAreTheDamage) {
  struct Null : DrawContext {
    void DrawSprite(const Sprite&, const Affine&, Vec2, Vec2, Color, float) override {}
    void FillRect(const Affine&, Vec2, Vec2, Color) override {}
    void DrawText(const std::string&, const TextStyle&, const Affine&, Vec2, Vec2) override {}
    Vec2 MeasureText(const std::string&, const TextStyle&, float) override { return {}; }
    void PushClip(Vec2, Vec2) override {}
    void PopClip() override {}
  } measure;
  Screen::SetSize(1080, 1920);  // canvas units are screen pixels, y flipped
  const Affine id;
  auto rect = [&](DrawList& l, float x, float y, Color c = Color(1, 0, 0, 1)) { l.FillRect(id, {x, y}, {10, 10}, c); };
  DrawList a(measure), b(measure);
  auto three = [&](DrawList& l, float middleX) {
    l.Begin(1080, 1920, 7);
    rect(l, 0, 0);
    rect(l, middleX, 100);
    rect(l, 500, 500);
  };
  three(a, 100);
  three(b, 100);
  EXPECT_TRUE(DrawList::Damage(a, b).empty());
  EXPECT_EQ(a.signature(), b.signature());

  three(b, 300);  // the middle item moved: its old and new boxes, one pixel around
  EXPECT_EQ(DrawList::Damage(a, b), (ScreenBox{99, 1809, 311, 1821}));
  EXPECT_NE(a.signature(), b.signature());

  b.Begin(1080, 1920, 7);  // one inserted before the last: only it
  rect(b, 0, 0);
  rect(b, 100, 100);
  rect(b, 700, 0);
  rect(b, 500, 500);
  EXPECT_EQ(DrawList::Damage(a, b), (ScreenBox{699, 1909, 711, 1920})) << "cut to the screen";

  b.Begin(1080, 1920, 7);  // one removed
  rect(b, 0, 0);
  rect(b, 500, 500);
  EXPECT_EQ(DrawList::Damage(a, b), (ScreenBox{99, 1809, 111, 1821}));

  three(b, 100);  // under a clip: the item's box is cut to it, and it counts as changed
  b.Begin(1080, 1920, 7);
  rect(b, 0, 0);
  b.PushClip({100, 100}, {105, 110});
  rect(b, 100, 100);
  b.PopClip();
  rect(b, 500, 500);
  EXPECT_EQ(DrawList::Damage(a, b), (ScreenBox{99, 1809, 111, 1821}));

  three(b, 100);  // another header or screen: everything
  b.Begin(1080, 1920, 8);
  rect(b, 0, 0);
  rect(b, 100, 100);
  rect(b, 500, 500);
  EXPECT_EQ(DrawList::Damage(a, b), (ScreenBox{0, 0, 1080, 1920}));

  b.Begin(1080, 1920, 7);  // a fully transparent item is no item
  rect(b, 0, 0);
  rect(b, 100, 100);
  rect(b, 300, 300, Color(1, 1, 1, 0));
  rect(b, 500, 500);
  EXPECT_TRUE(DrawList::Damage(a, b).empty());
}

}  // namespace
}  // namespace tav::test
