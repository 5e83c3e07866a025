// Sprites prefetched before a frame needs them: the first frame that draws
// them has them all, and prefetching stays within the memory budget without
// releasing what frames draw.
#include <gtest/gtest.h>
#include <zstd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/render/Prefetch.h"
#include "platform/render/RenderFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

class Prefetching : public RenderTest {
 protected:
  static constexpr int kSide = 64;
  static constexpr size_t kBytes = size_t{kSide} * kSide * 4;
  void SetUp() override {
    RenderTest::SetUp();
    dir_ = fs::temp_directory_path() / ("tavrelo-prefetch-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const std::string file = (dir_ / "sprites.pack").string();
    std::ofstream out(file, std::ios::binary);
    uint64_t offset = 0;
    for (int i = 0; i < 12; ++i) {
      // Opaque ARGB, a red level of its own.
      std::vector<uint32_t> px(size_t{kSide} * kSide, 0xff000000u | static_cast<uint32_t>(20 * i) << 16);
      std::string z(ZSTD_compressBound(px.size() * 4), '\0');
      z.resize(ZSTD_compress(z.data(), z.size(), px.data(), px.size() * 4, 1));
      out.write(z.data(), static_cast<std::streamsize>(z.size()));
      const int id = TextureStore::AddChunk(file, offset, z.size(), kSide, kSide);
      sprites_.push_back(MakeSprite(id, {0, 0, kSide, kSide}, {0, 0, kSide, kSide}));
      offset += z.size();
    }
  }
  void TearDown() override {
    RenderTest::TearDown();
    fs::remove_all(dir_);
  }
  // Lets the background decodes land, as frames would.
  void WaitForPrefetches() {
    TextureCache& cache = renderer_->textureCache();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (cache.prefetching() > 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      cache.Collect();
    }
    ASSERT_EQ(cache.prefetching(), 0u) << "prefetches never arrived";
  }
  static Vec2 Place(size_t i) {
    return {100.0f + 100.0f * static_cast<float>(i % 8), 500.0f + 200.0f * static_cast<float>(i / 8)};
  }
  Quad& Show(size_t i) {
    Quad& q = AddQuad("q", Place(i), {kSide, kSide});
    q.sprite = sprites_[i];
    return q;
  }

  fs::path dir_;
  std::vector<SpritePtr> sprites_;
};

TEST_F(Prefetching, TheFirstFrameDrawingPrefetchedSpritesHasThemAll) {
  // Without a prefetch the first frame lacks what is still decoding.
  Show(0);
  Draw();
  EXPECT_TRUE(renderer_->incomplete()) << "a cold sprite is decoded after its first frame";
  renderer_->textureCache().FinishAll();

  PrefetchSprites({sprites_.begin() + 1, sprites_.begin() + 7});
  EXPECT_EQ(renderer_->textureCache().prefetching(), 6u);
  EXPECT_FALSE(renderer_->textureCache().busy()) << "no frame waits for a prefetch";
  WaitForPrefetches();
  for (size_t i = 1; i < 7; ++i) Show(i);
  Draw();
  EXPECT_FALSE(renderer_->incomplete()) << "every sprite was in at the first frame";
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(At(Place(i)), (Rgb{20 * static_cast<int>(i), 0, 0})) << i;
}

TEST_F(Prefetching, APrefetchWantedByAFrameBeforeItArrivesIsWaitedForByReadBacks) {
  PrefetchSprites(sprites_);
  for (size_t i = 0; i < 12; ++i) Show(i);
  // A read-back draws the finished picture: the prefetches it needs are
  // demanded now, not left to the prefetch worker's pace.
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 8, 8, rgb));
  EXPECT_FALSE(renderer_->incomplete());
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(At(Place(i)), (Rgb{20 * static_cast<int>(i), 0, 0})) << i;
}

TEST_F(Prefetching, PrefetchStaysInTheBudgetReleasingOnlyWhatNoFrameDrewLately) {
  std::vector<Quad*> shown;
  for (size_t i = 0; i < 4; ++i) shown.push_back(&Show(i));
  renderer_->DrawIfStale(Scene::Current());  // all four drawn and decoded
  MemoryBudget& budget = renderer_->memory();
  const size_t perDrawn = budget.used() / 4;  // its pixels (and a texture made of them)
  ASSERT_GE(perDrawn, kBytes);
  // Sprites 0 and 1 leave the screen; a few frames later they are old.
  shown[0]->gameObject()->SetActive(false);
  shown[1]->gameObject()->SetActive(false);
  for (int i = 0; i < 3; ++i) Draw();
  // Room under the prefetch share for what is held and three more: the two
  // old ones make room for more; the two on screen stay.
  budget.SetLimit(static_cast<size_t>(static_cast<double>(4 * perDrawn + 3 * kBytes) / TextureCache::kPrefetchShare) +
                  100);
  PrefetchSprites({sprites_.begin() + 4, sprites_.end()});
  EXPECT_EQ(renderer_->textureCache().prefetching(), 3u + 2 * perDrawn / kBytes)
      << "the batch stops at the first that does not fit";
  WaitForPrefetches();
  EXPECT_LE(budget.used(), static_cast<size_t>(static_cast<double>(budget.limit()) * TextureCache::kPrefetchShare));
  TextureCache& cache = renderer_->textureCache();
  EXPECT_EQ(cache.version(sprites_[0]->texture), 0u) << "not drawn lately: released";
  EXPECT_EQ(cache.version(sprites_[1]->texture), 0u);
  EXPECT_NE(cache.version(sprites_[2]->texture), 0u) << "on screen: kept";
  EXPECT_NE(cache.version(sprites_[3]->texture), 0u);
  Draw();
  EXPECT_FALSE(renderer_->incomplete()) << "what frames draw was never released";
  // Once frames need more than the limit, prefetched sprites never drawn go
  // first, before anything a frame drew, the least likely (latest in the
  // batch) first.
  budget.SetLimit(2 * perDrawn + kBytes);
  Draw();
  EXPECT_NE(cache.version(sprites_[2]->texture), 0u);
  EXPECT_NE(cache.version(sprites_[3]->texture), 0u);
  int held = 0;
  for (size_t i = 4; i < 12; ++i) held += cache.version(sprites_[i]->texture) != 0;
  EXPECT_EQ(held, 1);
  EXPECT_NE(cache.version(sprites_[4]->texture), 0u) << "the batch's first, the likeliest, stays";
}

}  // namespace
}  // namespace tav::test
