// Cached layers: a CachedLayer object's picture is copied in only while
// nothing it draws, nor anything below it, has changed, and the screen is
// then byte for byte what drawing every layer gives. Semi-transparent
// pixels over a backdrop are where a layer composed apart would differ.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/imaging/JpegCodec.h"
#include "platform/render/CachedLayer.h"
#include "platform/render/RenderFixture.h"
#include "platform/scene/GameObject.h"

namespace tav::test {
namespace {

// A w × h texture whose alpha and colour run across it: every pixel blends.
int GradientTexture(int w, int h, uint8_t red) {
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = px.data() + (y * w + x) * 4;
      p[0] = red;
      p[1] = static_cast<uint8_t>(40 + 200 * x / w);
      p[2] = static_cast<uint8_t>(220 - 180 * y / h);
      // Alpha stays strictly between clear and opaque: in a 32 × 32 texture it runs from 30 at the
      // first pixel to 30 + 200 × 62 / 64 = 223 at the last, in whole numbers.
      p[3] = static_cast<uint8_t>(30 + 200 * (x + y) / (w + h));
    }
  return TextureStore::AddPixels(std::move(px), w, h);
}

class LayerCacheTest : public RenderTest {
 public:  // the cases' changes reach into the scene
  void SetUp() override {
    RenderTest::SetUp();
    MakeScreen(270, 480);  // a quarter of the canvas: sprites are drawn scaled
    Build();
  }

  // Backdrop, a masked field holding the layer (two sprites, a rotated
  // rectangle, a label), and an object drawn over the layer.
  void Build() {
    // The backdrop is itself partly transparent, so the layer's blended pixels depend on what lies
    // below. A picture taken over one backdrop is wrong over another.
    backdrop = &AddQuad("backdrop", {540, 960}, {1080, 1920});
    backdrop->color = Color(0.3f, 0.5f, 0.7f, 0.6f);
    field = Scene::Current().CreateObject("field");
    field->transform().SetLocalPosition({540, 900, 0});
    field->transform().SetSize({800, 800});
    field->AddComponent<RectMask2D>();
    layer = Scene::Current().CreateObject("layer", field);
    layerComponent = &layer->AddComponent<CachedLayer>();
    // The id is kept because one case releases this texture and fills the same id with other
    // pixels.
    texture = GradientTexture(32, 32, 200);
    body = &AddQuad("body", {0, 0}, {600, 700}, layer);
    body->sprite = MakeSprite(texture, {0, 0, 32, 32}, {0, 0, 32, 32});
    hair = &AddQuad("hair", {60, 200}, {500, 300}, layer);
    hair->sprite = MakeSprite(GradientTexture(16, 8, 40), {0, 0, 16, 8}, {0, 0, 16, 8});
    hair->color = Color(0.9f, 0.6f, 0.4f, 0.8f);
    band = &AddQuad("band", {-100, -150}, {300, 60}, layer);
    band->color = Color(1, 0.2f, 0.6f, 0.5f);
    band->transform().SetLocalEulerAngles({0, 0, 30});
    // Without fonts the label stays null, so code that touches it must check first. The quad's own
    // colour is fully clear, which leaves only the text to be seen.
    if (fonts_.available()) {
      label = &AddQuad("label", {0, -300}, {500, 80}, layer);
      label->color = Color(0, 0, 0, 0);
      label->text = "Mika";
      label->style.color = Color(0.1f, 0.1f, 0.3f, 0.9f);
    }
    over = &AddQuad("over", {300, 700}, {200, 200});
    over->color = Color(1, 1, 0, 0.5f);
  }

  using RenderTest::AddQuad;

  // The screen's colour bytes.
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
      for (int x = 0; x < surface_->w; ++x) out.push_back(row[x] & 0xffffffu);
    }
    return out;
  }
  std::vector<uint32_t> DrawnWith(bool caching) {
    renderer_->SetLayerCaching(caching);
    Draw();
    return Pixels();
  }
  // Draws until the layer's picture is copied in.
  void Steady() {
    for (int i = 0; i < 3; ++i) DrawnWith(true);
    ASSERT_EQ(renderer_->stats().cachedLayers, 1);
  }

  TempFonts fonts_;
  Quad* backdrop = nullptr;
  GameObject* field = nullptr;
  GameObject* layer = nullptr;
  CachedLayer* layerComponent = nullptr;
  int texture = -1;
  Quad *body = nullptr, *hair = nullptr, *band = nullptr, *label = nullptr, *over = nullptr;
};

TEST_F(LayerCacheTest, EveryChangeUnderOrInTheLayerDrawsItAgainExactly) {
  struct Case {
    const char* name;
    std::function<void(LayerCacheTest&)> change;
    bool keepsPicture;  // the change is drawn over the layer, its picture stays good
  } cases[] = {
      {"tint", [](LayerCacheTest& t) { t.hair->color = Color(0.2f, 0.8f, 0.4f, 0.8f); }, false},
      {"transparency", [](LayerCacheTest& t) { t.hair->color.a = 0.5f; }, false},
      {"move",
       [](LayerCacheTest& t) {
         t.hair->transform().SetLocalPosition({70, 190, 0});
       },
       false},
      {"mirror",
       [](LayerCacheTest& t) {
         t.hair->transform().SetLocalScale({-1, 1, 1});
       },
       false},
      {"turn",
       [](LayerCacheTest& t) {
         t.band->transform().SetLocalEulerAngles({0, 0, 35});
       },
       false},
      {"pose squeezes a part",
       [](LayerCacheTest& t) {
         t.hair->transform().SetLocalScale({1, 0.3f, 1});
       },
       false},
      {"part turned off", [](LayerCacheTest& t) { t.hair->gameObject()->SetActive(false); }, false},
      {"graphic disabled", [](LayerCacheTest& t) { t.hair->SetEnabled(false); }, false},
      {"other sprite",
       [](LayerCacheTest& t) {
         t.hair->sprite = MakeSprite(t.texture, {0, 0, 32, 32}, {0, 0, 32, 32});
       },
       false},
      {"pixels of the same texture replaced",
       [](LayerCacheTest& t) {
         TextureStore::Release(t.texture);
         ASSERT_EQ(GradientTexture(32, 32, 90), t.texture) << "the id is used again, with a new version";
       },
       false},
      {"part added",
       [](LayerCacheTest& t) {
         Quad& q = t.AddQuad("added", {-200, 250}, {120, 120}, t.layer);
         q.color = Color(0, 1, 0.5f, 0.4f);
       },
       false},
      {"backdrop below", [](LayerCacheTest& t) { t.backdrop->color = Color(0.3f, 0.5f, 0.6f, 0.6f); }, false},
      {"mask around it",
       [](LayerCacheTest& t) {
         t.field->transform().SetSize({500, 800});
       },
       false},
      {"layer moved as a whole",
       [](LayerCacheTest& t) {
         t.layer->transform().SetLocalPosition({4, 0, 0});
       },
       false},
      {"label", [](LayerCacheTest& t) { t.label->text = "Miko"; }, false},
      {"over the layer",
       [](LayerCacheTest& t) {
         t.over->transform().SetLocalPosition({320, 690, 0});
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene::Current().Clear(true);
    SetUp();
    if (std::string(c.name) == "label" && !label) continue;  // no fonts here
    Steady();
    const std::vector<uint32_t> before = Pixels();
    c.change(*this);
    if (::testing::Test::HasFatalFailure()) return;
    const std::vector<uint32_t> cached = DrawnWith(true);
    EXPECT_EQ(renderer_->stats().cachedLayers, c.keepsPicture ? 1 : 0);
    EXPECT_FALSE(cached == before) << "the change shows on screen";
    EXPECT_TRUE(cached == DrawnWith(false)) << "same bytes as drawing every layer";
    // Steady again: the new picture is taken and copied in.
    Steady();
    EXPECT_TRUE(Pixels() == DrawnWith(false));
  }
}

TEST_F(LayerCacheTest, ALayerChangingEveryFrameIsNeverReadBack) {
  Steady();
  const uint64_t taken = renderer_->layerCaptures();
  for (int i = 0; i < 12; ++i) {
    // The first pass sets the place hair already has, so the held picture still serves. From the
    // second pass on, x goes 61, 62 up to 71 and no look lasts to a second cached frame, so no
    // picture is taken.
    hair->transform().SetLocalPosition({60.0f + static_cast<float>(i), 200, 0});
    EXPECT_TRUE(DrawnWith(true) == DrawnWith(false)) << "frame " << i;
    EXPECT_EQ(renderer_->layerCaptures(), taken) << "frame " << i;
  }
  // Hair still stands at 71 from the last pass, so this frame repeats a look already drawn.
  DrawnWith(true);
  EXPECT_EQ(renderer_->layerCaptures(), taken + 1) << "taken on the second frame that holds still";
  DrawnWith(true);
  EXPECT_EQ(renderer_->stats().cachedLayers, 1);
}

TEST_F(LayerCacheTest, ALookThatComesBackIsCopiedAtOnceAndTheOldestPictureGoesFirst) {
  const Vec3 places[3] = {{60, 200, 0}, {90, 180, 0}, {30, 220, 0}};
  std::vector<uint32_t> shown[3];
  // Every round leaves one more picture behind. Two are held at a time, so taking the third
  // place's picture drops that of the first.
  for (int i = 0; i < 3; ++i) {
    hair->transform().SetLocalPosition(places[i]);
    Steady();
    shown[i] = Pixels();
  }
  const uint64_t taken = renderer_->layerCaptures();
  hair->transform().SetLocalPosition(places[1]);  // held: the previous look
  EXPECT_TRUE(DrawnWith(true) == shown[1]);
  EXPECT_EQ(renderer_->stats().cachedLayers, 1);
  EXPECT_TRUE(DrawnWith(false) == shown[1]);
  hair->transform().SetLocalPosition(places[0]);  // the oldest: replaced by the third
  EXPECT_TRUE(DrawnWith(true) == shown[0]);
  EXPECT_EQ(renderer_->stats().cachedLayers, 0);
  // Neither return takes a picture: the second place still had one, and the first place has been
  // drawn with caching for only one frame since it came back.
  EXPECT_EQ(renderer_->layerCaptures(), taken);
}

TEST_F(LayerCacheTest, ReusedLayerKeepsItsScaledCopiesAndMovesWithoutNewOnes) {
  Steady();
  const uint64_t copies = renderer_->scaledCopies();
  // While the layer's picture is copied in, its parts are not drawn one by one, yet their scaled
  // copies must not age out as unused.
  for (int i = 0; i < 200; ++i) Draw();  // longer than unused copies are kept
  EXPECT_EQ(renderer_->stats().cachedLayers, 1);
  // Eight units are two pixels at this quarter scale. The layer's picture no longer fits, so the
  // parts are drawn again, and an unchanged copy count shows that they found their scaled copies
  // still there.
  layer->transform().SetLocalPosition({8, 0, 0});  // every part moves, none changes size
  Draw();
  EXPECT_EQ(renderer_->stats().cachedLayers, 0);
  EXPECT_EQ(renderer_->scaledCopies(), copies);
}

TEST_F(LayerCacheTest, OffScreenPicturesAndDisabledLayersAreDrawnInFull) {
  Steady();
  imaging::RgbaImage withPicture, drawn;
  std::string error;
  // 400 pixels at 0.5 a unit span 800 units: x from 140 to 940 and y from 1300 down to 500, which
  // is the field's own square. The layer's screen picture exists at this moment but has another
  // scale and ground, so using it would show as a difference from the second drawing.
  ASSERT_TRUE(renderer_->DrawOffscreen({field}, {140, 1300}, 0.5f, 400, 400, withPicture, error)) << error;
  renderer_->SetLayerCaching(false);
  ASSERT_TRUE(renderer_->DrawOffscreen({field}, {140, 1300}, 0.5f, 400, 400, drawn, error)) << error;
  EXPECT_TRUE(withPicture.rgba == drawn.rgba);

  const std::vector<uint32_t> full = DrawnWith(false);
  // Switching the component off only ends the caching; the layer's children are still drawn, so
  // the screen must match the full drawing.
  layerComponent->SetEnabled(false);
  EXPECT_TRUE(DrawnWith(true) == full);
  EXPECT_EQ(renderer_->stats().cachedLayers, 0);
}

}  // namespace
}  // namespace tav::test
