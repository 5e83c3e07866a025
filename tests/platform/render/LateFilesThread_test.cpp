// Files that arrive after the start (the web build downloads its larger
// sprite packs and full fonts after the first frame): what needs them draws
// nothing meanwhile, holds no frame waiting, and appears once they arrive;
// a damaged chunk stays failed.
#include <gtest/gtest.h>
#include <zstd.h>

#include <fstream>

#include "platform/render/RenderFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

class LateFiles : public RenderTest {
 protected:
  static constexpr int kSide = 32;
  void SetUp() override {
    RenderTest::SetUp();
    dir_ = fs::temp_directory_path() / ("tavrelo-late-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pack_ = (dir_ / "sprites.pack").string();
    std::vector<uint32_t> px(size_t{kSide} * kSide, 0xffff0000u);  // opaque red
    chunk_.resize(ZSTD_compressBound(px.size() * 4));
    chunk_.resize(ZSTD_compress(chunk_.data(), chunk_.size(), px.data(), px.size() * 4, 1));
  }
  void TearDown() override {
    RenderTest::TearDown();
    fs::remove_all(dir_);
  }
  void WritePack(const std::string& bytes) const { std::ofstream(pack_, std::ios::binary) << bytes; }
  int AddChunk() const { return TextureStore::AddChunk(pack_, 0, chunk_.size(), kSide, kSide); }
  Quad& Show(int texture) {
    Quad& q = AddQuad("q", kAt, {kSide, kSide});
    q.sprite = MakeSprite(texture, {0, 0, kSide, kSide}, {0, 0, kSide, kSide});
    return q;
  }
  // A frame, as a window makes it once the decodes it asked for are in.
  Rgb Frame() {
    Draw();
    renderer_->textureCache().FinishAll();
    Draw();
    return At(kAt);
  }
  static constexpr Vec2 kAt{300, 400};
  static constexpr Rgb kRed{255, 0, 0}, kBlack{0, 0, 0};
  fs::path dir_;
  std::string pack_, chunk_;
};

TEST_F(LateFiles, AChunkWhoseFileIsStillComingDrawsOnceItArrives) {
  const int id = AddChunk();  // before its pack is there
  ASSERT_TRUE(TextureStore::Get(id)->awaited);
  Show(id);
  EXPECT_EQ(Frame(), kBlack);
  EXPECT_FALSE(renderer_->textureCache().busy()) << "nothing to wait for while the file is on its way";
  EXPECT_FALSE(renderer_->incomplete()) << "an awaited file keeps no window drawing";

  WritePack(chunk_);
  EXPECT_EQ(Frame(), kBlack) << "looked for again only when told that files arrived";
  const uint64_t before = renderer_->Signature(Scene::Current());
  Resources::NoteArrivals();
  EXPECT_FALSE(TextureStore::Get(id)->awaited);
  EXPECT_NE(renderer_->Signature(Scene::Current()), before) << "an idle window must draw what arrived";
  EXPECT_EQ(Frame(), kRed);
}

TEST_F(LateFiles, ReadsThatFindTheFileMissingOrDamagedEndAsTheyShould) {
  struct Case {
    const char* what;
    bool comesBack;  // the file is removed before the read and written again
    Rgb after;       // once files have arrived
  };
  const Case cases[] = {
      {"a pack gone when read waits for it and draws when it is back", true, kRed},
      {"a damaged chunk stays failed", false, kBlack},
  };
  Quad* shown = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new renderer and quad: nothing of the case before stands in.
    if (shown) shown->gameObject()->SetActive(false);
    MakeScreen(1080, 1920);
    WritePack(c.comesBack ? chunk_ : std::string(chunk_.size(), 'x'));
    const int id = AddChunk();
    ASSERT_FALSE(TextureStore::Get(id)->awaited);
    if (c.comesBack) fs::remove(pack_);
    shown = &Show(id);
    EXPECT_EQ(Frame(), kBlack);
    EXPECT_EQ(TextureStore::Get(id)->awaited, c.comesBack);
    if (c.comesBack) WritePack(chunk_);
    const uint32_t version = TextureStore::Get(id)->version;
    Resources::NoteArrivals();
    EXPECT_EQ(TextureStore::Get(id)->version != version, c.comesBack);
    EXPECT_EQ(Frame(), c.after);
  }
}

// A font found only as its first-screen subset is opened in full once the
// full file arrives, and the texts drawn in it are rasterised again.
TEST_F(LateFiles, ATextDrawnInAFontsSubsetIsRedrawnInTheFullFontOnceItArrives) {
  const fs::path fonts = dir_ / "fuentes";
  fs::create_directories(fonts);
  std::error_code ec;
  // Two different fonts stand for the subset and the full file, so that
  // the one the text was rasterised in shows in its width.
  fs::copy_file("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", fonts / "late.subset.ttf", ec);
  if (ec) GTEST_SKIP() << "fonts-liberation2 is not installed";
  const std::string previous = Resources::Root();
  Resources::SetRoot(dir_.string());
  TextStyle style;
  style.fontPath = "fuentes/late";
  style.size = 40;
  const float subsetWidth = renderer_->MeasureText("Hello, Welt", style, 0).x;
  ASSERT_GT(subsetWidth, 0) << "the subset is used while the full font is missing";

  fs::copy_file("/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf", fonts / "late.ttf", ec);
  if (ec) {
    Resources::SetRoot(previous);
    GTEST_SKIP() << "fonts-dotgothic16 is not installed";
  }
  EXPECT_EQ(renderer_->MeasureText("Hello, Welt", style, 0).x, subsetWidth) << "kept until files arrive";
  Resources::NoteArrivals();
  const float fullWidth = renderer_->MeasureText("Hello, Welt", style, 0).x;
  Resources::SetRoot(previous);
  EXPECT_NE(fullWidth, subsetWidth) << "rasterised again in the full font";
}

}  // namespace
}  // namespace tav::test
