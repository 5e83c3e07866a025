// The first frame's texts rasterised ahead, on another thread, into a cache
// without a renderer (TextCache::Prepare) and handed to the renderer's
// (Adopt): the frame must be the same to the byte, and the renderer's cache
// must only upload them. TextMemory keeps the list between starts.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/TextMemory.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

class PreparedText : public RenderTest {
 protected:
  TempFonts fonts_;

  std::vector<uint8_t> Pixels() {
    Draw();
    const auto* px = static_cast<const uint8_t*>(surface_->pixels);
    std::vector<uint8_t> out(px, px + static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h));
    for (size_t i = 3; i < out.size(); i += 4) out[i] = 0;  // the unused byte of RGB888
    return out;
  }
  Text& Add(const char* text, const char* font, float y, bool bold, TextAlign align) {
    GameObject* g = Scene::Current().CreateObject(text);
    g->transform().SetLocalPosition({540, y, 0});
    g->transform().SetSize({300, 120});
    g->transform().SetLocalScale({2, 2, 1});
    Text& t = g->AddComponent<Text>();
    t.text = text;
    t.fontPath = font;
    t.fontSize = 24;
    t.bold = bold;
    t.alignment = align;
    t.color = Color(0.3f, 0.1f, 0.4f, 1);
    return t;
  }
  // Bold and regular, wrapped left/centre/right, a text falling back to the
  // pixel font for its kana, and an outlined label.
  void AddTexts(int labelSize = 24) {
    Add("Random", "fuentes/pixel", 300, true, TextAlign::MiddleCenter);
    Add("Start here, or pick a category above", "fuentes/arial", 600, false, TextAlign::UpperLeft);
    Add("Right side text that wraps", "fuentes/arial", 900, true, TextAlign::MiddleRight);
    Add("Hair \u304b\u307f", "fuentes/arial", 1200, false, TextAlign::MiddleCenter);
    Text& label = Add("Tavrelo!", "fuentes/pixel", 1500, true, TextAlign::MiddleCenter);
    label.fontSize = labelSize;
    label.outline = 2;
    label.outlineColor = Color(1, 1, 1, 1);
  }
};

TEST_F(PreparedText, RasterisedOnAnotherThreadDrawTheSameFrameAndAreOnlyUploaded) {
  ASSERT_TRUE(fonts_.available() && fonts_.pixelAvailable()) << "fonts-liberation2 and fonts-dotgothic16 are needed";
  AddTexts();
  const std::vector<uint8_t> drawn = Pixels();
  const std::vector<TextCache::RasterOrder> first = renderer_->textCache().firstFrame();
  ASSERT_GE(first.size(), 5u);
  ASSERT_EQ(renderer_->textCache().rasterisations(), first.size());

  // The next start: the same scene, its texts prepared beside it.
  Scene::Current().Clear(true);
  SetUp();
  AddTexts();
  auto early = std::make_unique<TextCache>(nullptr);
  std::thread([&] {
    for (const auto& t : first) early->Prepare(t);
  }).join();
  // The outlined label's picture is made from its plain raster, which
  // another text asks for too: prepared once, used twice.
  EXPECT_EQ(early->prepared(), first.size() - 1);
  EXPECT_EQ(early->rasterisations(), first.size() - 1);
  TextCache& cache = renderer_->textCache();
  cache.Adopt(*early);
  early.reset();  // its fonts are the renderer cache's now
  EXPECT_EQ(Pixels(), drawn);
  EXPECT_EQ(cache.rasterisations(), 0u) << "every text of the frame was prepared";
  EXPECT_EQ(cache.prepared(), 0u) << "every prepared text was used";
  EXPECT_EQ(cache.firstFrame(), first) << "the prepared texts are remembered for the start after";
  // The fonts taken over keep drawing new texts.
  Add("Eyes", "fuentes/pixel", 1800, true, TextAlign::MiddleCenter);
  Draw();
  EXPECT_EQ(cache.rasterisations(), 1u);
}

TEST_F(PreparedText, AGuessThatNoLongerMatchesIsDrawnAnewAndTheRestIsDropped) {
  ASSERT_TRUE(fonts_.available() && fonts_.pixelAvailable()) << "fonts-liberation2 and fonts-dotgothic16 are needed";
  AddTexts(30);
  const std::vector<uint8_t> drawn = Pixels();
  Scene::Current().Clear(true);
  SetUp();
  // Remembered from a start where the label was smaller, plus a text the
  // scene no longer shows.
  AddTexts(24);
  Pixels();
  std::vector<TextCache::RasterOrder> guess = renderer_->textCache().firstFrame();
  guess.push_back({"Gone", "fuentes/pixel", 48, false, 0, 1});

  Scene::Current().Clear(true);
  SetUp();
  AddTexts(30);
  TextCache early(nullptr);
  for (const auto& t : guess) early.Prepare(t);
  renderer_->textCache().Adopt(early);
  EXPECT_EQ(Pixels(), drawn);
  // The label's raster, asked for by its plain and its outlined text.
  EXPECT_EQ(renderer_->textCache().rasterisations(), 2u) << "only the label changed";
  EXPECT_EQ(renderer_->textCache().prepared(), 2u);
  for (int k = 0; k < 30; ++k) renderer_->textCache().EndFrame();
  EXPECT_EQ(renderer_->textCache().prepared(), 0u) << "unasked rasters are freed";
}

TEST(TextMemory, KeepsTextsWithAnyCharactersAndSkipsDamagedLines) {
  const auto file = std::filesystem::temp_directory_path() / ("tav_texts_" + std::to_string(::getpid())) / "t.txt";
  const std::vector<TextCache::RasterOrder> texts{
      {"two\nlines\twith a tab \\ and \\n", "fuentes/pixel", 40, true, 200, 1},
      {"\u304b\u307f \U0001F600", "fuentes/arial", 12, false, 0, 2},
  };
  TextMemory memory(file.string());
  EXPECT_TRUE(memory.Recall().empty()) << "no file yet";
  memory.Remember(texts);
  EXPECT_EQ(memory.Recall(), texts);
  {
    std::ofstream out(file, std::ios::app);
    for (const char* bad :
         {"fuentes/pixel\t40\t1\t200\t1", "fuentes/pixel\tx\t1\t200\t1\tA", "fuentes/pixel\t40\t2\t200\t1\tA",
          "fuentes/pixel\t40\t1\t200\t3\tA", "fuentes/pixel\t40\t1\t200\t1\tA\\q", "\t40\t1\t200\t1\tA",
          "fuentes/pixel\t40\t1\t200\t1\t"})
      out << bad << '\n';
    out << "fuentes/pixel\t40\t0\t0\t0\tOK\n";
  }
  std::vector<TextCache::RasterOrder> expected = texts;
  expected.push_back({"OK", "fuentes/pixel", 40, false, 0, 0});
  EXPECT_EQ(memory.Recall(), expected);
  EXPECT_TRUE(TextMemory("").Recall().empty());
  TextMemory("").Remember(texts);  // writes nothing, and does not fail
  std::error_code ec;
  std::filesystem::remove_all(file.parent_path(), ec);
}

}  // namespace
}  // namespace tav::test
