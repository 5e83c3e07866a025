#include "platform/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/RenderFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

// The tolerance absorbs rounding in tinting and blending: half of 255 is 127.5, which may come out
// as 127 or 128.
bool Near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

class Rendering : public RenderTest {};

// Canvas points at the centres of the quadrants of a 200 × 200 object at (300, 300).
const Vec2 kTL{250, 350}, kTR{350, 350}, kBL{250, 250}, kBR{350, 250};

// Each case lists the colours seen at the four fixed canvas points after the transform. In the
// quarter turn about z, the green top-right corner moves counter-clockwise to the top-left, so tl
// is green. The last case fixes the order of the angles: red starts top-left, the z turn takes it
// to the bottom-left, and the half turn about y then mirrors it to the bottom-right.
TEST_F(Rendering, MirrorsAndRotationsPlaceTheQuadrantsWhereTheTransformSays) {
  struct Case {
    const char* name;
    Vec3 euler, scale;
    Rgb tl, tr, bl, br;
  } cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, kRed, kGreen, kBlue, kWhite},
      {"half turn about y mirrors", {0, 180, 0}, {1, 1, 1}, kGreen, kRed, kWhite, kBlue},
      {"negative x scale mirrors", {0, 0, 0}, {-1, 1, 1}, kGreen, kRed, kWhite, kBlue},
      {"half turn about x flips", {180, 0, 0}, {1, 1, 1}, kBlue, kWhite, kRed, kGreen},
      {"quarter turn about z", {0, 0, 90}, {1, 1, 1}, kGreen, kWhite, kRed, kBlue},
      {"half turn about z", {0, 0, 180}, {1, 1, 1}, kWhite, kBlue, kGreen, kRed},
      {"turned, then mirrored", {0, 180, 90}, {1, 1, 1}, kWhite, kGreen, kBlue, kRed},
  };
  auto sprite = MakeSprite(QuadrantTexture(), {0, 0, 4, 4}, {0, 0, 4, 4});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene::Current().Clear(true);
    // Running SetUp again creates the camera that Clear removed, along with a new renderer and a
    // black surface. The quad has to be added after it.
    SetUp();
    Quad& q = AddQuad("q", {300, 300}, {200, 200});
    q.sprite = sprite;
    q.transform().SetLocalEulerAngles(c.euler);
    q.transform().SetLocalScale(c.scale);
    Draw();
    EXPECT_EQ(At(kTL), c.tl);
    EXPECT_EQ(At(kTR), c.tr);
    EXPECT_EQ(At(kBL), c.bl);
    EXPECT_EQ(At(kBR), c.br);
  }
}

// The expected positions come from WorldMatrix itself, so this checks that drawing agrees with the
// matrix, not that the matrix is right. The cases include shear, which a plain rotate-and-scale
// copy of the sprite cannot produce.
TEST_F(Rendering, ArbitraryAffineTransformsFollowTheWorldMatrix) {
  // Each quadrant's centre, carried through the object's world matrix, shows
  // that quadrant's colour; points outside the transformed rectangle stay clear.
  struct Case {
    const char* name;
    Vec3 parentScale;
    float parentZ;
    Vec3 euler, scale;
  } cases[] = {
      {"30 degrees", {1, 1, 1}, 0, {0, 0, 30}, {1, 1, 1}},
      {"mirrored at 30 degrees", {1, 1, 1}, 0, {0, 180, 30}, {1, 1, 1}},
      {"stretched", {1, 1, 1}, 0, {0, 0, 0}, {1.5f, 0.5f, 1}},
      {"rotated under a stretched parent (shear)", {2, 1, 1}, 0, {0, 0, 45}, {0.5f, 1, 1}},
      {"stretched under a rotated parent", {1, 1, 1}, 20, {0, 0, 0}, {1.6f, 0.7f, 1}},
  };
  auto sprite = MakeSprite(QuadrantTexture(), {0, 0, 4, 4}, {0, 0, 4, 4});
  const Rgb colours[4] = {kRed, kGreen, kBlue, kWhite};
  // Centres of the quadrants in the object's own space, where the 200 × 200 rectangle runs from
  // -100 to 100. The order matches colours: top-left, top-right, bottom-left, bottom-right.
  const Vec2 local[4] = {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene::Current().Clear(true);
    SetUp();
    GameObject* parent = Scene::Current().CreateObject("parent");
    // The middle of the canvas leaves room for the stretched shapes, so the sampled points stay on
    // the screen.
    parent->transform().SetLocalPosition({540, 960, 0});
    parent->transform().SetLocalScale(c.parentScale);
    parent->transform().SetLocalEulerAngles({0, 0, c.parentZ});
    Quad& q = AddQuad("q", {0, 0}, {200, 200}, parent);
    q.sprite = sprite;
    q.transform().SetLocalEulerAngles(c.euler);
    q.transform().SetLocalScale(c.scale);
    Draw();
    Affine w = q.transform().WorldMatrix();
    for (int i = 0; i < 4; ++i) {
      Vec3 p = w.Apply({local[i].x, local[i].y, 0});
      EXPECT_EQ(At({p.x, p.y}), colours[i]) << "quadrant " << i;
    }
    // 130 lies 30 units beyond the corner at 100 on both local axes, so the point is outside the
    // shape under each of these transforms.
    Vec3 outside = w.Apply({130, 130, 0});
    EXPECT_EQ(At({outside.x, outside.y}), kBlack);
  }
}

// Screens of another shape than the 1080 × 1920 canvas leave bars. At 1920 × 1080 the canvas is
// scaled by 0.5625 to 607.5 pixels wide, which leaves 656.25 on each side; at 1080 × 2400 it fits
// the width and leaves 240 above and below.
TEST_F(Rendering, TheCamerasPatternFillsTheLetterboxBarsAndNotTheCanvas) {
  Camera* cam = camera_->GetComponent<Camera>();
  cam->backgroundColor = Color(0, 0, 1, 1);
  cam->letterboxPattern = MakeSprite(SolidTexture(4, 4, {255, 0, 0, 255}), {0, 0, 4, 4}, {0, 0, 4, 4});
  struct Case {
    int w, h;
    int barX, barY;  // a screen pixel in a bar
  } cases[] = {{1920, 1080, 10, 540}, {1080, 1080, 20, 540}, {1080, 2400, 540, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Only the screen is replaced here. The scene keeps the camera and its pattern, so the new
    // renderer has to pick both up from there.
    MakeScreen(c.w, c.h);
    Draw();
    EXPECT_EQ(AtScreen(c.barX, c.barY), Rgb(255, 0, 0));
    // The same pixel mirrored through the screen centre, which falls in the opposite bar: (10,
    // 540) becomes (1909, 539) at 1920 × 1080.
    EXPECT_EQ(AtScreen(c.w - 1 - c.barX, c.h - 1 - c.barY), Rgb(255, 0, 0));
    EXPECT_EQ(AtScreen(c.w / 2, c.h / 2), Rgb(0, 0, 255)) << "the canvas keeps its own background";
  }
  // Without a pattern the bars keep the plain letterbox colour.
  cam->letterboxPattern = nullptr;
  MakeScreen(1920, 1080);
  Draw();
  EXPECT_EQ(AtScreen(10, 540), Rgb(0, 0, 0));
}

TEST_F(Rendering, TintMultipliesClampsAboveOneAndBlendsAlpha) {
  struct Case {
    Color tint;
    Rgb expected;
  } cases[] = {
      {{1, 1, 1, 1}, {255, 255, 255}},       {{1, 0.5f, 0, 1}, {255, 128, 0}},
      {{2, 0.5f, 1.5f, 1}, {255, 128, 255}},  // channels above 1 draw as 1
      {{1, 1, 1, 0.5f}, {255, 128, 128}},     // half white over the red below
      {{0, 0, 1, 0.25f}, {191, 0, 64}},      {{1, 1, 1, 0}, {255, 0, 0}},
  };
  auto white = MakeSprite(SolidTexture(2, 2, {255, 255, 255, 255}), {0, 0, 2, 2}, {0, 0, 2, 2});
  for (const auto& c : cases) {
    Scene::Current().Clear(true);
    SetUp();
    AddQuad("under", {300, 300}, {300, 300}).color = Color(1, 0, 0, 1);
    Quad& q = AddQuad("q", {300, 300}, {200, 200});
    q.sprite = white;
    q.color = c.tint;
    Draw();
    Rgb got = At({300, 300});
    EXPECT_TRUE(Near(got, c.expected)) << "tint " << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a
                                       << " drew " << got << ", wanted " << c.expected;
  }
}

// A trimmed sprite must fill only its own part of the object's rectangle, not be stretched over
// all of it. In the first case a 4 × 4 cell sits at (4, 0) in an 8 × 8 frame, so on the 200 × 200
// object it covers just the top-right 100 × 100 and the other three points stay black.
TEST_F(Rendering, TrimmedSpritesKeepTheirPlaceInTheUntrimmedFrame) {
  int page = QuadrantTexture(8, 8);
  struct Case {
    const char* name;
    RectI rect, frame;
    Rgb tl, tr, bl, br;
  } cases[] = {
      // The green quadrant of the page, trimmed into the top-right quarter of a 8 × 8 frame.
      {"trimmed to a corner", {4, 0, 4, 4}, {4, 0, 8, 8}, kBlack, kGreen, kBlack, kBlack},
      {"trimmed to the bottom half", {0, 4, 8, 4}, {0, 4, 8, 8}, kBlack, kBlack, kBlue, kWhite},
      {"an atlas cell filling its frame", {4, 4, 4, 4}, {0, 0, 4, 4}, kWhite, kWhite, kWhite, kWhite},
  };
  // Drawn at exactly its pixel size (no scaled copy): still only its cell of the page.
  {
    SCOPED_TRACE("an atlas cell at its own size");
    Scene::Current().Clear(true);
    SetUp();
    int big = QuadrantTexture(400, 400);
    // One texture pixel maps to one screen pixel here. The cell is the green quadrant, so another
    // colour at any of the four points would mean that the rest of the page leaked in.
    AddQuad("q", {300, 300}, {200, 200}).sprite = MakeSprite(big, {200, 0, 200, 200}, {0, 0, 200, 200});
    Draw();
    for (Vec2 p : {kTL, kTR, kBL, kBR}) EXPECT_EQ(At(p), kGreen);
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene::Current().Clear(true);
    SetUp();
    AddQuad("q", {300, 300}, {200, 200}).sprite = MakeSprite(page, c.rect, c.frame);
    Draw();
    EXPECT_EQ(At(kTL), c.tl);
    EXPECT_EQ(At(kTR), c.tr);
    EXPECT_EQ(At(kBL), c.bl);
    EXPECT_EQ(At(kBR), c.br);
  }
}

// The cut is measured across the untrimmed frame, not across the trimmed cell. rightHalf occupies
// canvas x 300 to 400 of an object spanning 200 to 400: a fill of 0.75 cuts at 350 and shows green
// from 300 to 350, while 0.4 cuts at 280, before the cell begins, and shows nothing.
TEST_F(Rendering, FillAmountDrawsOnlyTheLeftPart) {
  auto full = MakeSprite(QuadrantTexture(8, 8), {0, 0, 8, 8}, {0, 0, 8, 8});
  auto rightHalf = MakeSprite(SolidTexture(4, 8, {0, 255, 0, 255}), {0, 0, 4, 8}, {4, 0, 8, 8});
  struct Case {
    SpritePtr sprite;
    float fill;
    std::vector<std::pair<float, Rgb>> columns;  // canvas x at y = 300 -> colour
  } cases[] = {
      {full, 1.0f, {{205, kRed}, {395, kGreen}}},
      {full, 0.5f, {{205, kRed}, {295, kRed}, {305, kBlack}, {395, kBlack}}},
      {full, 0.25f, {{205, kRed}, {245, kRed}, {255, kBlack}}},
      {full, 0.0f, {{205, kBlack}}},
      {rightHalf, 0.75f, {{295, kBlack}, {305, kGreen}, {345, kGreen}, {355, kBlack}}},
      {rightHalf, 0.4f, {{305, kBlack}, {395, kBlack}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    Scene::Current().Clear(true);
    SetUp();
    Quad& q = AddQuad("bar", {300, 300}, {200, 200});
    q.sprite = c.sprite;
    q.fill = c.fill;
    Draw();
    // y 340 lies in the upper half of the object, where the full sprite is red left of x 300 and
    // green right of it. The columns stand 5 units to either side of each cut.
    for (auto [x, colour] : c.columns) EXPECT_EQ(At({x, 340}), colour) << "at x " << x;
  }
}

// The sampled points peel the layers apart: x 180 is covered by the parent alone, 250 by the
// parent and the first child, and 350 by all three, so each colour shows which quad was drawn last
// there.
TEST_F(Rendering, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
  Quad& parent = AddQuad("parent", {300, 300}, {300, 300});
  parent.color = Color(1, 0, 0, 1);
  AddQuad("first", {0, 0}, {200, 200}, parent.gameObject()).color = Color(0, 1, 0, 1);
  AddQuad("second", {50, 0}, {100, 100}, parent.gameObject()).color = Color(0, 0, 1, 1);
  Draw();
  EXPECT_EQ(At({180, 300}), kRed);
  EXPECT_EQ(At({250, 300}), kGreen);
  EXPECT_EQ(At({350, 300}), kBlue);
}

TEST_F(Rendering, OnlyActiveEnabledGraphicsDrawAndEachOnceAFrame) {
  Quad& shown = AddQuad("shown", {200, 200}, {100, 100});
  Quad& off = AddQuad("off", {400, 200}, {100, 100});
  off.gameObject()->SetActive(false);
  // Active itself, but under an inactive parent, so it must be skipped through its ancestor.
  Quad& underOff = AddQuad("underOff", {0, 0}, {50, 50}, off.gameObject());
  Quad& disabled = AddQuad("disabled", {600, 200}, {100, 100});
  disabled.SetEnabled(false);
  Draw();
  EXPECT_EQ(shown.draws, 1);
  EXPECT_EQ(off.draws, 0);
  EXPECT_EQ(underOff.draws, 0);
  EXPECT_EQ(disabled.draws, 0);
  // Graphics that are skipped do not count towards the frame's statistics.
  EXPECT_EQ(renderer_->stats().graphics, 1);
  EXPECT_EQ(At({200, 200}), kWhite);
  EXPECT_EQ(At({400, 200}), kBlack);
  EXPECT_EQ(At({600, 200}), kBlack);
}

// The outer mask spans x 200 to 400 and the inner one 300 to 500, so the red content may show only
// from 300 to 400. A masked object's own quad is drawn too: the outer quad gives the blue seen at
// x 250, where the inner mask hides the content.
TEST_F(Rendering, RectMaskClipsDescendantsToItsRectangleAndNestedMasksIntersect) {
  Quad& outer = AddQuad("outer", {300, 300}, {200, 200});
  outer.color = Color(0, 0, 1, 1);
  outer.gameObject()->AddComponent<RectMask2D>();
  Quad& inner = AddQuad("inner", {100, 0}, {200, 200}, outer.gameObject());  // spans x 300..500
  inner.color = Color(0, 1, 0, 1);
  inner.gameObject()->AddComponent<RectMask2D>();
  AddQuad("content", {-100, 0}, {600, 600}, inner.gameObject()).color = Color(1, 0, 0, 1);
  // A sibling of the masked tree, drawn after it and wholly outside both masks. It would vanish if
  // the clip were not restored.
  AddQuad("after", {600, 300}, {100, 100}).color = Color(1, 1, 1, 1);
  Draw();
  EXPECT_EQ(At({350, 300}), kRed) << "inside both masks";
  EXPECT_EQ(At({250, 300}), kBlue) << "inside the outer mask only: the inner one clips";
  EXPECT_EQ(At({450, 300}), kBlack) << "inside the inner mask, outside the outer one";
  EXPECT_EQ(At({350, 450}), kBlack) << "above both";
  EXPECT_EQ(At({600, 300}), kWhite) << "the clip ends with the masked subtree";
}

TEST_F(Rendering, LetterboxFillsTheBarsAtOtherScreenShapes) {
  struct Case {
    int w, h;
    Vec2 bar, canvasEdgeInside;
  } cases[] = {
      {1000, 1000, {100, 500}, {225, 500}},  // wide: bars left and right (canvas x 218.75..781.25)
      {540, 1200, {270, 50}, {270, 125}},    // tall: bars above and below (canvas y 120..1080)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    MakeScreen(c.w, c.h);
    camera_->GetComponent<Camera>()->backgroundColor = Color(0, 1, 0, 1);
    // Has to follow MakeScreen, which builds a new renderer and would drop the colour.
    renderer_->SetLetterboxColor(Color(0, 0, 1, 1));
    // SetUp is not used here because it would bring back the 1080 × 1920 screen. The camera is
    // therefore rebuilt by hand, and without a tag, so the background must be found without one.
    Scene::Current().Clear(true);
    camera_ = Scene::Current().CreateObject("cam");
    camera_->AddComponent<Camera>().backgroundColor = Color(0, 1, 0, 1);
    AddQuad("centre", {540, 960}, {100, 100}).color = Color(1, 0, 0, 1);
    Draw();
    EXPECT_EQ(AtScreen(static_cast<int>(c.bar.x), static_cast<int>(c.bar.y)), kBlue);
    EXPECT_EQ(AtScreen(static_cast<int>(c.canvasEdgeInside.x), static_cast<int>(c.canvasEdgeInside.y)), kGreen);
    EXPECT_EQ(AtScreen(c.w / 2, c.h / 2), kRed);
  }
}

// The floor covers canvas y 0 to 10 and the corner quad covers the last 5 × 5 units at the
// top-right. In the second read, which starts at (1070, 1910), the first pixel lies outside the
// corner quad and the last one, (1079, 1919), inside it, which settles the direction of both rows
// and columns.
TEST_F(Rendering, ReadPixelsCountsRowsFromTheBottom) {
  AddQuad("floor", {540, 5}, {1080, 10}).color = Color(1, 0, 0, 1);
  AddQuad("corner", {1077.5f, 1917.5f}, {5, 5}).color = Color(0, 1, 0, 1);
  std::vector<uint8_t> rgb;
  // Not drawn yet: the read draws the frame first.
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 4, 2, rgb));
  // Three bytes per pixel with no padding between rows, so 4 × 2 pixels take 24 bytes.
  ASSERT_EQ(rgb.size(), 4u * 2u * 3u);
  EXPECT_EQ((Rgb{rgb[0], rgb[1], rgb[2]}), kRed);
  ASSERT_TRUE(renderer_->ReadPixels(1070, 1910, 10, 10, rgb));
  EXPECT_EQ((Rgb{rgb[0], rgb[1], rgb[2]}), kBlack) << "bottom-left of the rectangle";
  size_t last = rgb.size() - 3;
  EXPECT_EQ((Rgb{rgb[last], rgb[last + 1], rgb[last + 2]}), kGreen) << "top-right of the rectangle";
  // 1075 + 10 = 1085 exceeds the width of 1080. Such a rectangle is refused, not cut down, and so
  // is the empty one below.
  EXPECT_FALSE(renderer_->ReadPixels(1075, 0, 10, 1, rgb)) << "past the right edge";
  EXPECT_FALSE(renderer_->ReadPixels(0, 0, 0, 1, rgb));
}

// The draw counter of one quad shows when a read has to redraw. A present or a new scene frame
// makes the drawn picture stale; a second read with neither in between reuses it.
TEST_F(Rendering, ReadBackDrawsOnlyWhenTheScreenDoesNotShowTheCurrentFrame) {
  Quad& q = AddQuad("q", {100, 100}, {50, 50});
  std::vector<uint8_t> rgb;
  Draw();
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1, 1, rgb));
  EXPECT_EQ(q.draws, 1) << "the frame on screen is current";
  renderer_->Present();
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1, 1, rgb));
  EXPECT_EQ(q.draws, 2) << "after a present the back buffer must be drawn again";
  Scene::Current().Frame(1.0f / 60.0f);
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1, 1, rgb));
  EXPECT_EQ(q.draws, 3) << "a new frame";
  // The callback refers to the local rgb, so the hook is removed before the test ends.
  int hook = Scene::Current().AddHook(Scene::Phase::PostUpdate, [&] { renderer_->ReadPixels(0, 0, 1, 1, rgb); });
  Scene::Current().Frame(1.0f / 60.0f);
  Scene::Current().RemoveHook(hook);
  EXPECT_EQ(q.draws, 4) << "a capture inside a frame sees the scene as it is then";
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1, 1, rgb));
  // The capture made inside the frame still counts as current once that frame is over, so this
  // read draws nothing more.
  EXPECT_EQ(q.draws, 4);
}

TEST_F(Rendering, ScreenshotWritesThePngOfTheFrame) {
  AddQuad("q", {540, 960}, {200, 200}).color = Color(1, 0.5f, 0, 1);
  std::string path =
      (std::filesystem::temp_directory_path() / ("tav_shot_" + std::to_string(::getpid()) + ".png")).string();
  std::string error;
  ASSERT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  Uint8 r, g, b;
  SDL_LockSurface(png);
  const auto* row = static_cast<const uint8_t*>(png->pixels) + 960 * png->pitch;
  Uint32 v = 0;
  std::memcpy(&v, row + 540 * png->format->BytesPerPixel, png->format->BytesPerPixel);
  SDL_GetRGB(v, png->format, &r, &g, &b);
  SDL_UnlockSurface(png);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
  EXPECT_TRUE(Near({r, g, b}, {255, 128, 0}));
  EXPECT_FALSE(renderer_->SaveScreenshot("/nonexistent-dir/x.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

// The store hands out a released id again, so an upload cache that looked at the id alone would go
// on showing the old red pixels. The sprite is left untouched throughout: it still names the same
// id, and only the store's content behind it changes.
TEST_F(Rendering, ChangedPixelTexturesAreUploadedAgain) {
  int id = SolidTexture(2, 2, {255, 0, 0, 255});
  Quad& q = AddQuad("q", {300, 300}, {100, 100});
  q.sprite = MakeSprite(id, {0, 0, 2, 2}, {0, 0, 2, 2});
  Draw();
  EXPECT_EQ(At({300, 300}), kRed);
  uint64_t uploads = renderer_->textureUploads();
  Draw();
  EXPECT_EQ(renderer_->textureUploads(), uploads) << "an unchanged texture is not uploaded again";
  // A released slot is reused with a new version: the old upload must not show.
  TextureStore::Release(id);
  int again = SolidTexture(2, 2, {0, 0, 255, 255});
  // The rest of the test depends on getting the same slot back. With another id the sprite would
  // point at a released texture.
  ASSERT_EQ(again, id);
  Draw();
  EXPECT_EQ(At({300, 300}), kBlue);
  TextureStore::Release(id);
  Draw();
  EXPECT_EQ(At({300, 300}), kBlack) << "a released texture draws nothing";
}

// Scaling in software is costly, so the renderer keeps copies that are already scaled, tinted and
// mirrored. Position and alpha must not require a new copy, whereas a new tint or mirroring makes
// exactly one.
TEST_F(Rendering, SoftwareCopiesAreMadeOnceForAStableSizeTintAndMirror) {
  ASSERT_TRUE(renderer_->software());
  Quad& q = AddQuad("layer", {540, 960}, {540, 540});
  q.sprite = MakeSprite(QuadrantTexture(64, 64), {0, 0, 64, 64}, {0, 0, 64, 64});
  q.color = Color(1, 0.5f, 0.5f, 1);
  Draw();
  uint64_t made = renderer_->scaledCopies();
  EXPECT_GE(made, 1u);
  q.transform().SetLocalPosition({500.25f, 900.5f, 0});  // moving keeps the size
  for (int i = 0; i < 3; ++i) Draw();
  EXPECT_EQ(renderer_->scaledCopies(), made) << "steady frames and moves reuse the copy";
  q.color = Color(1, 1, 0.5f, 0.5f);
  Draw();
  EXPECT_EQ(renderer_->scaledCopies(), made + 1) << "a new tint makes one new copy";
  q.color = Color(1, 1, 0.5f, 0.25f);
  Draw();
  EXPECT_EQ(renderer_->scaledCopies(), made + 1) << "alpha is applied when blending, not baked";
  q.transform().SetLocalEulerAngles({0, 180, 0});
  Draw();
  EXPECT_EQ(renderer_->scaledCopies(), made + 2);
  // Mirrored: the green quadrant is top-left now, at a quarter of its strength.
  Rgb tl = At({500.25f - 135, 900.5f + 135});
  EXPECT_TRUE(Near(tl, {0, 64, 0})) << tl;
}

class TextRendering : public RenderTest {
 protected:
  // Built with the fixture, before SetUp, and destroyed after TearDown, so the font files outlive
  // the renderer.
  TempFonts fonts_;
  // Bounding box (canvas units) of the dark pixels inside [lo, hi].
  bool DarkBox(Vec2 lo, Vec2 hi, Vec2& mn, Vec2& mx, int& count) {
    // The box starts inverted so that the first dark pixel sets both corners; if none is found it
    // stays inverted and the result is false. The camera's black background counts as dark too, so
    // lo and hi must stay inside a light area. Samples are 2 units apart, which makes count about
    // a quarter of the true area at full size.
    count = 0;
    mn = {1e9f, 1e9f};
    mx = {-1e9f, -1e9f};
    for (float y = lo.y; y <= hi.y; y += 2)
      for (float x = lo.x; x <= hi.x; x += 2) {
        Rgb c = At({x, y});
        if (c.r < 100 && c.g < 100 && c.b < 100) {
          ++count;
          mn = {std::min(mn.x, x), std::min(mn.y, y)};
          mx = {std::max(mx.x, x), std::max(mx.y, y)};
        }
      }
    return count > 0;
  }
};

TEST_F(TextRendering, TextIsDrawnWhereItsAlignmentPutsIt) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  struct Case {
    TextAlign align;
    bool left, top;  // which half of the box holds the text
  } cases[] = {
      {TextAlign::UpperLeft, true, true}, {TextAlign::LowerRight, false, false}, {TextAlign::MiddleLeft, true, false}};
  for (const auto& c : cases) {
    Scene::Current().Clear(true);
    SetUp();
    Quad& box = AddQuad("box", {540, 960}, {800, 600});
    box.color = Color(1, 1, 1, 1);
    Quad& label = AddQuad("label", {0, 0}, {800, 600}, box.gameObject());
    label.text = "Hi";
    label.style.size = 100;
    label.style.align = c.align;
    label.style.color = Color(0, 0, 0, 1);
    label.color = Color(1, 1, 1, 0);  // only the text shows
    Draw();
    Vec2 mn, mx;
    int count = 0;
    ASSERT_TRUE(DarkBox({150, 670}, {930, 1250}, mn, mx, count)) << "no text pixels";
    EXPECT_GT(count, 50);
    float cx = (mn.x + mx.x) / 2, cy = (mn.y + mx.y) / 2;
    EXPECT_EQ(cx < 540, c.left) << "text centre x " << cx;
    if (c.align != TextAlign::MiddleLeft) {
      EXPECT_EQ(cy > 960, c.top) << "text centre y " << cy;
    }
    EXPECT_LT(mx.x - mn.x, 300) << "100 px text of two letters is narrow";
  }
}

// The raster does not depend on the text colour, so recolouring must leave the count alone, while
// a changed string needs a new one. The count starts at zero because SetUp made a new renderer for
// this test.
TEST_F(TextRendering, TextIsRasterisedOnceAndColouredWithoutRasterisingAgain) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  Quad& label = AddQuad("label", {540, 960}, {800, 200});
  label.color = Color(1, 1, 1, 0);
  label.text = "Tavrelo";
  label.style.color = Color(1, 0, 0, 1);
  Draw();
  uint64_t first = renderer_->textRasterisations();
  EXPECT_EQ(first, 1u);
  for (int i = 0; i < 5; ++i) Draw();
  label.style.color = Color(0, 1, 0, 1);
  Draw();
  EXPECT_EQ(renderer_->textRasterisations(), first) << "same text, same size: no new rasterisation";
  label.text = "Tavrelo!";
  Draw();
  EXPECT_EQ(renderer_->textRasterisations(), first + 1);
}

TEST_F(TextRendering, TextIsRasterisedAtTheScreenSizeAndWrapsInItsRectangle) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  TextStyle style;
  style.size = 40;
  // A width of 0 means no wrapping, which gives the length of the text on a single line.
  Vec2 one = renderer_->MeasureText("alpha beta gamma delta", style, 0);
  Vec2 wrapped = renderer_->MeasureText("alpha beta gamma delta", style, one.x / 2);
  EXPECT_GT(wrapped.y, one.y * 1.5f) << "wrapping at half the width makes more lines";
  EXPECT_LE(wrapped.x, one.x / 2 + 1);
  // Half-size screen: the text keeps its size in canvas units (rasterised at 20 px).
  MakeScreen(540, 960);
  Vec2 half = renderer_->MeasureText("alpha beta gamma delta", style, 0);
  // Glyph metrics at 20 px are not exactly half of those at 40 px, hence a tolerance relative to
  // the size and not an exact match.
  EXPECT_NEAR(half.x, one.x, one.x * 0.08f);
  EXPECT_NEAR(half.y, one.y, one.y * 0.1f);
}

// Each character is drawn in the text's own font when it has it, else in the
// pixel font, else in the emoji font. A text that lands wholly in one font is
// rasterised in it; a mixed one runs through both (reported "a+b").
TEST_F(TextRendering, EachCharacterFallsBackOnItsOwnToThePixelThenTheEmojiFont) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  ASSERT_TRUE(fonts_.emojiAvailable()) << "fonts-symbola is needed";
  struct Case {
    const char* text;
    const char* font;  // asked for
    const char* used;  // rasterised in
  } cases[] = {
      {"かわいい", "fuentes/arial", "fuentes/pixel"},
      {"Tavrelo★", "fuentes/arial", "fuentes/arial+fuentes/pixel"},
      {"名前: Aiko", "fuentes/arial", "fuentes/arial+fuentes/pixel"},
      {"Tavrelo", "fuentes/arial", "fuentes/arial"},
      {"line one\nline two", "fuentes/arial", "fuentes/arial"},  // a line break is no missing glyph
      {"Hi \xF0\x9F\x98\x80", "fuentes/arial", "fuentes/arial+fuentes/emoji"},
      {"\xF0\x9F\x98\x80", "fuentes/arial", "fuentes/emoji"},
      {"\xE3\x81\x82\xF0\x9F\x98\x80", "fuentes/arial", "fuentes/pixel+fuentes/emoji"},
      {"かわいい", "fuentes/pixel", "fuentes/pixel"},
      {"Tavrelo", "fuentes/pixel", "fuentes/pixel"},
      {"\xF0\x9F\x90\xB1 neko", "fuentes/pixel", "fuentes/pixel+fuentes/emoji"},
  };
  for (const auto& c : cases) {
    TextStyle style;
    style.fontPath = c.font;
    // Asks the cache directly, at 40 px and unwrapped, because the entry tells which fonts were
    // used and no pixels need to be compared.
    const TextCache::Entry* e = renderer_->textCache().Get(c.text, style, 40, 0);
    ASSERT_NE(e, nullptr) << c.text;
    EXPECT_NE(e->texture, nullptr) << c.text;
    EXPECT_EQ(e->font, c.used) << c.text << " asked for in " << c.font;
  }
}

TEST_F(TextRendering, MixedTextKeepsLatinInItsFontAndWrapsWithinItsWidth) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  TextStyle arial, pixel;
  arial.fontPath = "fuentes/arial";
  pixel.fontPath = "fuentes/pixel";
  TextCache& cache = renderer_->textCache();
  auto width = [&](const char* t, const TextStyle& s, int wrap = 0) { return cache.Get(t, s, 40, wrap)->w; };
  // The mixed label is as wide as its Latin part in arial plus its kana in
  // the pixel font (not the whole label switched to the pixel font).
  const int mixed = width("Tavrelo かわいい", arial);
  // The trailing space belongs to the Latin part, so that the two widths add up to the whole
  // label. The 4 px allow for rounding where the runs meet.
  EXPECT_NEAR(mixed, width("Tavrelo ", arial) + width("かわいい", pixel), 4);
  EXPECT_NE(mixed, width("Tavrelo かわいい", pixel));
  // Wrapped at a width, no line is wider than it and the text takes more lines.
  const TextCache::Entry* one = cache.Get("Tavrelo かわいい Tavrelo かわいい", arial, 40, 0);
  // The first entry is still read after this second lookup, so the test counts on the cache
  // keeping it in place.
  const TextCache::Entry* wrapped = cache.Get("Tavrelo かわいい Tavrelo かわいい", arial, 40, 300);
  EXPECT_LE(wrapped->w, 300);
  EXPECT_GE(wrapped->h, one->h * 2);
}

// The text colour comes to about (51, 26, 51), far below the threshold of 200, so the light pixels
// counted after the outline is switched on can only come from it. The same object is drawn before
// and after, with nothing else changed.
TEST_F(TextRendering, AnOutlinedTextIsRingedInItsOutlineColour) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  // Dark text on the camera's black: only an outline can put light pixels there.
  GameObject* g = Scene::Current().CreateObject("label");
  g->transform().SetLocalPosition({540, 960, 0});
  g->transform().SetSize({900, 300});
  Text& t = g->AddComponent<Text>();
  t.text = "Tavrelo";
  t.fontSize = 100;
  t.color = Color(0.2f, 0.1f, 0.2f, 1);
  auto light = [&] {
    // Each call draws again, so that it sees the label's current settings. The area scanned is the
    // label's own rectangle, x 90 to 990 and y 810 to 1110.
    Draw();
    int n = 0;
    for (float y = 810; y <= 1110; y += 2)
      for (float x = 90; x <= 990; x += 2)
        if (At({x, y}).r > 200 && At({x, y}).g > 200) ++n;
    return n;
  };
  EXPECT_EQ(light(), 0);
  t.outline = 4;
  t.outlineColor = Color(1, 1, 1, 1);
  EXPECT_GT(light(), 300);
}

TEST_F(TextRendering, KanaInArialDrawsThePixelFontsGlyphsAndLatinStaysInArial) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  Quad& label = AddQuad("label", {540, 960}, {900, 300});
  label.color = Color(1, 1, 1, 0);
  label.style.size = 100;
  label.style.color = Color(1, 1, 1, 1);  // white on the camera's black
  // Returns a copy of the whole surface. The label is the only thing that changes between calls,
  // so two equal copies mean that both texts were drawn identically.
  auto drawn = [&](const char* text, const char* font) {
    label.text = text;
    label.style.fontPath = font;
    Draw();
    const auto* px = static_cast<const uint8_t*>(surface_->pixels);
    return std::vector<uint8_t>(px, px + surface_->pitch * surface_->h);
  };
  auto lit = [](const std::vector<uint8_t>& px) {
    // Counts bytes, not pixels: a white pixel adds at least three.
    return std::count_if(px.begin(), px.end(), [](uint8_t v) { return v > 128; });
  };

  std::vector<uint8_t> kanaArial = drawn("かわいい★", "fuentes/arial");
  // Taken after the arial request. The pixel font request that follows must find the same raster,
  // so the cache has to go by the font used and not by the one asked for.
  uint64_t rasterised = renderer_->textRasterisations();
  std::vector<uint8_t> kanaPixel = drawn("かわいい★", "fuentes/pixel");
  EXPECT_GT(lit(kanaPixel), 3000) << "the pixel font draws the kana";
  EXPECT_TRUE(kanaArial == kanaPixel) << "kana asked for in arial are drawn with the pixel font's glyphs";
  EXPECT_EQ(renderer_->textRasterisations(), rasterised) << "one raster for the text in the font used";

  std::vector<uint8_t> latinArial = drawn("Tavrelo", "fuentes/arial");
  std::vector<uint8_t> latinPixel = drawn("Tavrelo", "fuentes/pixel");
  EXPECT_GT(lit(latinArial), 1000);
  EXPECT_FALSE(latinArial == latinPixel) << "Latin text asked for in arial is drawn in arial";
}

// Layout relies on measured sizes, so a text that falls back to another font must be measured in
// that font. Asking in arial has to give exactly the size obtained by asking for the pixel font.
TEST_F(TextRendering, FallenBackTextIsMeasuredAsItIsDrawn) {
  ASSERT_TRUE(fonts_.available()) << "fonts-liberation2 is needed";
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  TextStyle style;
  style.size = 100;
  style.align = TextAlign::UpperLeft;
  style.color = Color(0, 0, 0, 1);
  style.fontPath = "fuentes/pixel";
  Vec2 inPixel = renderer_->MeasureText("かわいい", style, 900);
  style.fontPath = "fuentes/arial";
  Vec2 inArial = renderer_->MeasureText("かわいい", style, 900);
  EXPECT_EQ(inArial.x, inPixel.x);
  EXPECT_EQ(inArial.y, inPixel.y);
  // Four glyphs of about 100 px should come to roughly 400, and 300 leaves room for narrower
  // metrics.
  EXPECT_GT(inArial.x, 300) << "four full-width glyphs of 100 px";

  // Drawn in a 900-wide box (so wrapped at 900, as measured): no new raster,
  // and the ink lies inside the measured box at the upper-left corner.
  Quad& box = AddQuad("box", {540, 960}, {900, 300});
  box.color = Color(1, 1, 1, 1);
  Quad& label = AddQuad("label", {0, 0}, {900, 300}, box.gameObject());
  label.color = Color(1, 1, 1, 0);
  label.text = "かわいい";
  label.style = style;
  uint64_t rasterised = renderer_->textRasterisations();
  Draw();
  EXPECT_EQ(renderer_->textRasterisations(), rasterised) << "drawing uses the measured raster";
  Vec2 mn, mx;
  int count = 0;
  // The white box spans x 90 to 990 and y 810 to 1110. Searching 2 units inside it keeps the black
  // background from being taken for ink.
  ASSERT_TRUE(DarkBox({92, 812}, {988, 1108}, mn, mx, count)) << "no text pixels";
  const float left = 90, top = 1110;  // the box's upper-left corner (canvas y up)
  EXPECT_GE(mn.x, left - 1);
  EXPECT_LE(mx.x, left + inArial.x + 1);
  EXPECT_LE(mx.y, top + 1);
  // Canvas y grows upwards, so the measured height reaches down from the top edge. The extra unit
  // on each bound allows for rounding.
  EXPECT_GE(mn.y, top - inArial.y - 1);
  EXPECT_GT(mx.x - mn.x, inArial.x * 0.75f) << "the ink spans the measured width";
}

}  // namespace
}  // namespace tav::test
