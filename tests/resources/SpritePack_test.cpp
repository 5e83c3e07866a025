// Sprite packs: every sprite of the library decodes to exactly the pixels
// cairo drew, at the trimmed place of its frame; damaged packs are refused
// with a message instead of drawing garbage.
#include "platform/resources/SpritePack.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "resources/PackPixels.h"

#ifdef TAVRELO_ARTGEN_CORE
#include "Atlas.h"
#include "Library.h"
#endif

namespace {
namespace fs = std::filesystem;

#ifdef TAVRELO_ARTGEN_CORE
TEST(SpritePack, EverySpriteOfTheLibraryDecodesToThePixelsCairoDrew) {
  tav::Resources::SetRoot(TAVRELO_RESOURCE_DIR);
  tav::TextureStore::Reset();
  artgen::Library lib;
  artgen::AddAll(lib);
  size_t checked = 0;
  for (const artgen::FolderDef& f : lib.Folders()) {
    std::vector<artgen::Trimmed> drawn(f.sprites.size());
    artgen::ParallelFor(static_cast<int>(f.sprites.size()), 4, [&](int i) {
      drawn[static_cast<size_t>(i)] = artgen::Render(f.sprites[static_cast<size_t>(i)]);
    });
    for (const artgen::Trimmed& t : drawn) {
      SCOPED_TRACE(f.dir + "/" + t.name);
      tav::SpritePtr sp = tav::Resources::LoadSprite(f.dir.empty() ? t.name : f.dir + "/" + t.name);
      ASSERT_TRUE(sp);
      EXPECT_EQ(sp->frame, (tav::RectI{t.ox, t.oy, t.frameW, t.frameH}));
      ASSERT_EQ(sp->rect.w, t.w);
      ASSERT_EQ(sp->rect.h, t.h);
      if (t.w == 0) {
        EXPECT_EQ(sp->texture, -1);
        continue;
      }
      const tav::TextureStore::Entry* e = tav::TextureStore::Get(sp->texture);
      ASSERT_TRUE(e && e->bytes > 0);
      std::vector<uint32_t> px(static_cast<size_t>(e->width) * static_cast<size_t>(e->height));
      std::string error;
      ASSERT_TRUE(
          tav::DecodePackChunk({e->file, e->offset, e->bytes, e->width, e->height}, px.data(), e->width * 4, error))
          << error;
      size_t wrong = 0;
      for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
          const uint32_t got = px[static_cast<size_t>(sp->rect.y + y) * static_cast<size_t>(e->width) +
                                  static_cast<size_t>(sp->rect.x + x)];
          const uint32_t want = t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.w) + static_cast<size_t>(x)];
          wrong += tav::test::Premultiplied(got) != want || ((got >> 24) == 0 && got != 0);
        }
      EXPECT_EQ(wrong, 0u) << "pixels that differ from cairo's";
      ++checked;
    }
  }
  EXPECT_GT(checked, 800u);
}
#endif

class DamagedPack : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("tavrelo-pack-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = (dir_ / "sprites.pack").string();
    std::vector<uint32_t> px(4 * 3, 0x80ff0000u);
    // Room for the worst case first; the second resize cuts the string to the size really written.
    frame_.resize(ZSTD_compressBound(px.size() * 4));
    ZSTD_CCtx* c = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(c, ZSTD_c_checksumFlag, 1);  // as artgen writes them
    frame_.resize(ZSTD_compress2(c, frame_.data(), frame_.size(), px.data(), px.size() * 4));
    ZSTD_freeCCtx(c);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // decoded, and each call replaces the old content.
  void Write(const std::string& bytes) { std::ofstream(file_, std::ios::binary) << bytes; }

  fs::path dir_;
  std::string file_;
  std::string frame_;
};

TEST_F(DamagedPack, GoodChunkDecodesAndDamageIsRefused) {
  uint32_t out[4 * 3] = {};
  std::string error;
  // Two filler bytes put the frame at offset 2, so a decoder that ignored the offset would fail.
  Write("xx" + frame_);
  ASSERT_TRUE(tav::DecodePackChunk({file_, 2, frame_.size(), 4, 3}, out, 16, error)) << error;
  EXPECT_EQ(out[11], 0x80ff0000u);

  struct Case {
    const char* what;
    tav::PackChunk chunk;
    std::string bytes;
  };
  std::string flipped = "xx" + frame_;
  // XOR with a nonzero value always changes the byte.
  flipped[flipped.size() / 2 + 1] ^= 0x5a;
  // Each case departs from the good chunk in one way. For example, 5 x 3 pixels need 60 bytes
  // where the frame holds 48, and offset 0 lands on the filler.
  const std::vector<Case> cases = {
      {"past the end", {file_, 2, frame_.size() + 10, 4, 3}, "xx" + frame_},
      {"another size", {file_, 2, frame_.size(), 5, 3}, "xx" + frame_},
      {"not a frame", {file_, 0, frame_.size(), 4, 3}, "xx" + frame_},
      {"damaged bytes", {file_, 2, frame_.size(), 4, 3}, flipped},
      {"no file", {(dir_ / "missing.pack").string(), 0, frame_.size(), 4, 3}, "xx" + frame_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    // Cleared so that the message of an earlier case cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(tav::DecodePackChunk(c.chunk, out, 16, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
