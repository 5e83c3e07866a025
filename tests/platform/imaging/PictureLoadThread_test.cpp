// Picked pictures load on worker threads: several at once, each handed back
// whole to the thread that asked, and a load nobody waits for any more ends
// cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"

namespace tav::imaging {
namespace {

TEST(PictureLoadThreadTest, ConcurrentLoadsEachReturnTheirOwnScaledPicture) {
  const auto dir = std::filesystem::temp_directory_path() / ("tav-pload-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::unique_ptr<PictureLoad>> loads;
  for (int i = 0; i < 4; ++i) {
    const int w = 1200 + 400 * i, h = 900;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4), static_cast<uint8_t>(40 * i + 20));
    std::vector<uint8_t> jpeg;
    std::string err;
    ASSERT_TRUE(EncodeJpegRgba(px.data(), w, h, 90, jpeg, err));
    const std::string path = (dir / ("p" + std::to_string(i) + ".jpg")).string();
    ASSERT_TRUE(files::WriteFileAtomic(path, jpeg));
    loads.push_back(std::make_unique<PictureLoad>(path, 1080));
  }
  loads.push_back(std::make_unique<PictureLoad>((dir / "missing.png").string(), 1080));
  auto abandoned = std::make_unique<PictureLoad>((dir / "p3.jpg").string(), 1080);
  abandoned.reset();  // destroyed while (or after) loading

  for (int i = 0; i < 4; ++i) {
    PictureLoad::Result r = loads[static_cast<size_t>(i)]->Take();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.image.width, 1080);
    EXPECT_NEAR(r.image.height, 1080.0 * 900 / (1200 + 400 * i), 0.5) << "proportions kept, rounded";
    EXPECT_NEAR(r.image.rgba[0], 40 * i + 20, 4);
  }
  PictureLoad::Result missing = loads[4]->Take();
  EXPECT_FALSE(missing.ok);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tav::imaging

#include "platform/imaging/PngWriter.h"

namespace tav::imaging {
namespace {

// A large PNG scales while it decodes, on several threads; damage far into
// its rows stops the scaler that waits for them. Under ThreadSanitizer this
// checks the hand-over of finished rows.
TEST(PictureLoadThreadTest, APngScaledWhileItDecodesAndOneDamagedMidway) {
  const auto dir = std::filesystem::temp_directory_path() / ("tav-pngthr-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const test::PngForma forma{"rgba", 1100, 823, 6, 8, false, false, 4};
  const std::vector<uint8_t> png = test::WritePng(forma);
  const std::string good = (dir / "good.png").string();
  ASSERT_TRUE(files::WriteFileAtomic(good, png));
  RgbaImage got;
  std::string err;
  ASSERT_TRUE(LoadPicture(good, 400, got, err)) << err;
  EXPECT_EQ(got.width, 400);
  EXPECT_EQ(got.rgba.size(), static_cast<size_t>(got.width) * static_cast<size_t>(got.height) * 4);
  std::vector<uint8_t> cut = png;
  cut.resize(png.size() * 3 / 4);
  const std::string bad = (dir / "bad.png").string();
  ASSERT_TRUE(files::WriteFileAtomic(bad, cut));
  EXPECT_FALSE(LoadPicture(bad, 400, got, err));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tav::imaging
