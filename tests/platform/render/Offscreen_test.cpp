// Off-screen pictures: where the canvas lands, straight alpha over a
// transparent ground, which objects are drawn, and the codec that writes
// and crops them.
#include "platform/imaging/PngCodec.h"
#include "platform/render/RenderFixture.h"

namespace tav::test {
namespace {

class OffscreenTest : public RenderTest {
 protected:
  static std::array<int, 4> Px(const imaging::RgbaImage& img, int x, int y) {
    const uint8_t* p =
        img.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST_F(OffscreenTest, CanvasRectangleAtTheAskedScaleWithStraightAlpha) {
  // A 100 × 100 canvas area at (200, 300)–(300, 400), drawn at 4 pixels a unit.
  Quad& rojo = AddQuad("rojo", {225, 375}, {50, 50});  // top-left quarter, opaque
  rojo.color = Color(1, 0, 0, 1);
  Quad& verde = AddQuad("verde", {275, 325}, {50, 50});  // bottom-right quarter, half covered
  verde.color = Color(0, 1, 0, 0.5f);
  // Spans 575 to 625 on both axes, well outside the area, so it is in the list of objects but must
  // leave no pixel.
  Quad& fuera = AddQuad("fuera", {600, 600}, {50, 50});
  fuera.color = Color(0, 0, 1, 1);
  imaging::RgbaImage img;
  std::string err;
  std::vector<GameObject*> objetos{rojo.gameObject(), verde.gameObject(), fuera.gameObject()};
  // The point given is the area's top-left corner in canvas units, where y runs up, while picture
  // rows run down. Canvas (225, 375) therefore lands at pixel ((225 - 200) × 4, (400 - 375) × 4) =
  // (100, 100).
  ASSERT_TRUE(renderer_->DrawOffscreen(objetos, {200, 400}, 4, 400, 400, img, err)) << err;
  ASSERT_EQ(img.width, 400);
  ASSERT_EQ(img.rgba.size(), 400u * 400u * 4u);
  EXPECT_EQ(Px(img, 10, 10), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(Px(img, 199, 199), (std::array<int, 4>{255, 0, 0, 255})) << "the quad ends at 50 units = 200 px";
  EXPECT_EQ(Px(img, 201, 10)[3], 0) << "nothing drawn: fully transparent";
  const auto g = Px(img, 300, 300);
  // Half coverage is 0.5 × 255, about 128, in alpha alone. Colour multiplied by alpha would give a
  // green near 128 as well, which the next check rules out.
  EXPECT_NEAR(g[3], 128, 1);
  EXPECT_GE(g[1], 250) << "the colour is not darkened by its coverage";
  // The bounds are one box around all drawn pixels, so two opposite quarters already stretch it
  // over the whole picture.
  EXPECT_EQ(imaging::OpaqueBounds(img), (imaging::PixelRect{0, 0, 400, 400}));
  EXPECT_EQ(Screen::scale(), 1.0f) << "the screen's mapping is back";
}

TEST_F(OffscreenTest, OwnFlagCountsParentsDoNot) {
  GameObject* padre = Scene::Current().CreateObject("padre");
  Quad& hijo = AddQuad("hijo", {50, 50}, {100, 100}, padre);
  Quad& oculto = AddQuad("oculto", {150, 50}, {100, 100}, padre);
  oculto.gameObject()->SetActive(false);
  // Both children now have an inactive parent, so only their own flags can tell them apart: the
  // first is drawn, the second is not.
  padre->SetActive(false);
  imaging::RgbaImage img;
  std::string err;
  ASSERT_TRUE(renderer_->DrawOffscreen({hijo.gameObject(), oculto.gameObject()}, {0, 100}, 1, 200, 100, img, err));
  EXPECT_EQ(Px(img, 50, 50)[3], 255);
  EXPECT_EQ(Px(img, 150, 50)[3], 0);
  EXPECT_FALSE(renderer_->DrawOffscreen({}, {0, 0}, 1, 0, 10, img, err));
  EXPECT_FALSE(err.empty());
}

TEST(PngCodecTest, EncodesAlphaAndCropsToTheDrawnPixels) {
  imaging::RgbaImage img;
  img.width = 20;
  img.height = 10;
  img.rgba.assign(20 * 10 * 4, 0);
  auto put = [&](int x, int y, std::array<uint8_t, 4> c) {
    std::copy(c.begin(), c.end(), img.rgba.begin() + (y * 20 + x) * 4);
  };
  put(5, 3, {10, 20, 30, 255});
  // An alpha of 7 still counts as drawn. The two pixels span x 5 to 12 and y 3 to 6, a box of 8 ×
  // 4.
  put(12, 6, {200, 100, 50, 7});
  std::vector<uint8_t> png;
  std::string err;
  ASSERT_TRUE(imaging::EncodePngRgba(img, png, err)) << err;
  imaging::RgbaImage back;
  ASSERT_TRUE(imaging::DecodeImage(png.data(), png.size(), back, err)) << err;
  EXPECT_EQ(back.rgba, img.rgba) << "every channel, alpha included, survives";

  struct Caso {
    int margen;
    imaging::PixelRect tras;  // the size after the cut and where the drawn pixels start
  } casos[] = {{0, {0, 0, 8, 4}}, {2, {2, 2, 12, 8}}, {4, {4, 3, 16, 10}}, {50, {5, 3, 20, 10}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.margen);
    // The crop works in place, so each case needs a fresh copy.
    imaging::RgbaImage cut = img;
    // The margin is cut off at the picture's edge on each side separately. With 4, left and right
    // get 4 each, giving 4 + 8 + 4 = 16 wide, but only 3 rows exist above and below, giving 3 + 4
    // + 3 = 10 high. With 50 the whole 20 × 10 picture stays.
    imaging::CropToDrawn(cut, c.margen);
    EXPECT_EQ(cut.width, c.tras.w);
    EXPECT_EQ(cut.height, c.tras.h);
    EXPECT_EQ(imaging::OpaqueBounds(cut), (imaging::PixelRect{c.tras.x, c.tras.y, 8, 4}));
  }
  imaging::RgbaImage vacia;
  vacia.width = vacia.height = 4;
  vacia.rgba.assign(64, 0);
  imaging::CropToDrawn(vacia, 1);
  EXPECT_EQ(vacia.width, 4) << "nothing drawn: left whole";
  EXPECT_FALSE(imaging::EncodePngRgba(imaging::RgbaImage{}, png, err));
}

}  // namespace
}  // namespace tav::test
