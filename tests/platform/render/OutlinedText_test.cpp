// Outlined texts (the labels over the character) are drawn from one cached
// picture of text and outline: it must look like the text drawn over its
// eight outline copies one by one, and it must be made again whenever
// anything that changes its pixels changes.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

class OutlinedText : public RenderTest {
 protected:
  TempFonts fonts_;

  std::vector<uint8_t> Pixels() {
    Draw();
    const auto* px = static_cast<const uint8_t*>(surface_->pixels);
    std::vector<uint8_t> out(px, px + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h));
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 0;  // the unused byte of RGB888
    return out;
  }
  // A label like the editor's: a white outline round a dark bold text,
  // the whole scaled and placed off the pixel grid.
  Text& AddLabel(const char* name, Vec2 pos, Vec2 offset = {}) {
    GameObject* g = Scene::Current().CreateObject(name);
    g->transform().SetLocalPosition({pos.x + offset.x, pos.y + offset.y, 0});
    g->transform().SetSize({256, 56});
    g->transform().SetLocalScale({2.5f, 2.5f, 1});
    Text& t = g->AddComponent<Text>();
    t.text = "Tavrelo!";
    t.fontPath = "fuentes/pixel";
    t.fontSize = 30;
    t.bold = true;
    t.color = Color(0.36f, 0.16f, 0.36f, 1);
    return t;
  }
};

TEST_F(OutlinedText, LooksLikeTheTextDrawnOverEightShiftedCopies) {
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  camera_->GetComponent<Camera>()->backgroundColor = Color(0.2f, 0.5f, 0.7f, 1);
  const Vec2 at{540.3f, 960.7f};
  const float outline = 2;

  // The reference: eight copies in the outline colour, then the text.
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 0.785398f;
    Text& copy = AddLabel("copy", at, {std::cos(a) * outline * 2.5f, std::sin(a) * outline * 2.5f});
    copy.color = Color(1, 1, 1, 1);
  }
  AddLabel("text", at);
  const std::vector<uint8_t> reference = Pixels();

  Scene::Current().Clear(true);
  SetUp();
  camera_->GetComponent<Camera>()->backgroundColor = Color(0.2f, 0.5f, 0.7f, 1);
  const std::vector<uint8_t> plain = [&] {
    AddLabel("text", at);
    return Pixels();
  }();
  Text& label = *Scene::Current().Find("text")->GetComponent<Text>();
  label.outline = outline;
  label.outlineColor = Color(1, 1, 1, 1);
  const std::vector<uint8_t> outlined = Pixels();

  ASSERT_EQ(outlined.size(), reference.size());
  size_t ringed = 0, off = 0;
  int worst = 0;
  for (size_t i = 0; i < outlined.size(); ++i) {
    const int d = std::abs(outlined[i] - reference[i]);
    worst = std::max(worst, d);
    off += d > 0 ? 1 : 0;
    ringed += outlined[i] != plain[i] ? 1 : 0;
  }
  EXPECT_GT(ringed, 2000u) << "the outline is drawn";
  // Blending once instead of nine times rounds a little differently at
  // the glyphs' soft edges, never more.
  EXPECT_LE(worst, 6);
  EXPECT_LT(off, ringed / 3);
}

TEST_F(OutlinedText, IsMadeOnceAndAgainForEveryChangeOfItsLook) {
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  Text& label = AddLabel("label", {540, 960});
  label.outline = 2;
  label.outlineColor = Color(1, 1, 1, 1);
  const std::vector<uint8_t> first = Pixels();
  const uint64_t made = renderer_->textRasterisations();
  EXPECT_EQ(Pixels(), first);
  EXPECT_EQ(renderer_->textRasterisations(), made) << "an unchanged label is drawn from its picture";
  EXPECT_EQ(renderer_->stats().quads, 1) << "text and outline are one blend";

  struct Change {
    const char* what;
    std::function<void(Text&)> apply;
  } changes[] = {
      {"text", [](Text& t) { t.text = "Tavrelo?"; }},
      {"colour", [](Text& t) { t.color = Color(0.1f, 0.5f, 0.2f, 1); }},
      {"outline colour", [](Text& t) { t.outlineColor = Color(1, 0.8f, 0.2f, 1); }},
      {"outline width", [](Text& t) { t.outline = 4; }},
      {"font size", [](Text& t) { t.fontSize = 40; }},
      {"font", [](Text& t) { t.fontPath = "fuentes/arial"; }},
      {"scale",
       [](Text& t) {
         t.transform().SetLocalScale({3, 3, 1});
       }},
      {"turn",
       [](Text& t) {
         t.transform().SetLocalEulerAngles({0, 0, 20});
       }},
  };
  for (const Change& c : changes) {
    Scene::Current().Clear(true);
    SetUp();
    Text& t = AddLabel("label", {540, 960});
    t.outline = 2;
    t.outlineColor = Color(1, 1, 1, 1);
    c.apply(t);
    EXPECT_NE(Pixels(), first) << c.what << " changes the label's pixels";
  }
}

// One label changed in place, frame after frame, against a new label made
// with the same look each time: a label drawn again is drawn from what it
// drew last only while nothing of it changed.
TEST_F(OutlinedText, ALabelChangedInPlaceLooksAsANewOneWithItsLook) {
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  Text& t = AddLabel("label", {540, 960});
  t.outline = 2;
  t.outlineColor = Color(1, 1, 1, 1);
  const std::vector<uint8_t> first = Pixels();
  const uint64_t made = renderer_->textRasterisations();
  EXPECT_EQ(Pixels(), first) << "drawn again unchanged";
  EXPECT_EQ(renderer_->stats().quads, 1) << "one copy of its picture";
  EXPECT_EQ(renderer_->textRasterisations(), made);

  const std::function<void(Text&)> changes[] = {
      [](Text& l) { l.text = "Tavrelo?"; },
      [](Text& l) { l.color = Color(0.1f, 0.5f, 0.2f, 1); },
      [](Text& l) { l.outlineColor = Color(1, 0.8f, 0.2f, 1); },
      [](Text& l) { l.outline = 4; },
      [](Text& l) { l.fontSize = 40; },
      [](Text& l) { l.bold = false; },
      [](Text& l) { l.fontPath = "fuentes/arial"; },
      [](Text& l) {
        l.transform().SetLocalPosition({500.5f, 900.25f, 0});
      },
      [](Text& l) {
        l.transform().SetLocalScale({3, 3, 1});
      },
      [](Text& l) {
        l.transform().SetLocalEulerAngles({0, 0, 20});
      },
  };
  int step = 0;
  for (const auto& change : changes) {
    SCOPED_TRACE(testing::Message() << "change " << ++step);
    change(t);
    const std::vector<uint8_t> shown = Pixels();
    // The same look on a label drawn for the first time.
    t.gameObject()->SetActive(false);
    Text& fresh = AddLabel("fresh", {0, 0});
    fresh.text = t.text;
    fresh.color = t.color;
    fresh.outline = t.outline;
    fresh.outlineColor = t.outlineColor;
    fresh.fontSize = t.fontSize;
    fresh.bold = t.bold;
    fresh.fontPath = t.fontPath;
    fresh.transform().SetLocalPosition(t.transform().localPosition());
    fresh.transform().SetLocalScale(t.transform().localScale());
    fresh.transform().SetLocalEulerAngles(t.transform().localEulerAngles());
    EXPECT_EQ(Pixels(), shown);
    fresh.gameObject()->SetActive(false);
    t.gameObject()->SetActive(true);
    EXPECT_EQ(Pixels(), shown) << "drawn again unchanged";  // and what the next change starts from
  }
}

TEST_F(OutlinedText, BlendedIntoTheScreenWithoutSdlItGivesSdlsBytes) {
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  camera_->GetComponent<Camera>()->backgroundColor = Color(0.2f, 0.5f, 0.7f, 1);
  for (const char* font : {"fuentes/pixel", "fuentes/arial"}) {
    Text& t = AddLabel(font, {540.3f, 960.7f});
    t.fontPath = font;
    t.outline = 2;
    t.outlineColor = Color(1, 1, 1, 0.8f);
    const std::vector<uint8_t> bySdl = Pixels();
    renderer_->SetSoftwareTarget(surface_);  // as a headless run draws
    const std::vector<uint8_t> own = Pixels();
    EXPECT_EQ(own, Pixels()) << font << ", drawn again";
    renderer_->SetSoftwareTarget(nullptr);
    EXPECT_EQ(own, bySdl) << font;
    t.gameObject()->SetActive(false);
  }
}

TEST_F(OutlinedText, TurnedLabelsKeepTheirOutlineRoundTheText) {
  ASSERT_TRUE(fonts_.pixelAvailable()) << "fonts-dotgothic16 is needed";
  Text& label = AddLabel("label", {540, 960});
  label.outline = 2;
  label.outlineColor = Color(1, 1, 1, 1);
  label.transform().SetLocalEulerAngles({0, 0, 90});
  // Turned a quarter, the label stands upright: white (outline) and dark
  // (text) pixels along its vertical axis, none out to its sides.
  Draw();
  int white = 0, dark = 0, beside = 0;
  for (float y = 660; y <= 1260; y += 2) {
    for (float x = 480; x <= 600; x += 2) {
      const Rgb c = At({x, y});
      white += c.r > 200 && c.g > 200 ? 1 : 0;
      dark += c.r > 40 && c.r < 130 && c.g < 80 ? 1 : 0;
    }
    for (float x : {200.0f, 880.0f}) beside += At({x, y}).r > 0 ? 1 : 0;
  }
  EXPECT_GT(white, 200);
  EXPECT_GT(dark, 200);
  EXPECT_EQ(beside, 0);
}

}  // namespace
}  // namespace tav::test
