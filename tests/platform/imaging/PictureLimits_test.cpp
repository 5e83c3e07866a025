// Pictures from strangers: a size claimed by the header is judged before any
// pixel is decoded, whichever way the picture arrives; a progressive JPEG
// is held to a number of scans; CMYK JPEGs open; files are judged by their
// kind and size before they are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"
#include "support/Hostiles.h"

namespace tav::imaging {
namespace {

namespace hostil = tav::test::hostil;
using Clock = std::chrono::steady_clock;

struct Oversize {
  const char* what;
  hostil::Bytes bytes;
};

TEST(PictureLimitsTest, AnOversizePictureIsRefusedFromItsHeaderOnEveryDecode) {
  // 56 megapixels each, just over the limit, over a few hundred bytes.
  const Oversize cases[] = {{"jpeg", hostil::JpegQueDice(8000, 7000)}, {"png", hostil::PngQueDice(8000, 7000)}};
  for (const Oversize& c : cases) {
    SCOPED_TRACE(c.what);
    RgbaImage img;
    std::string error;
    const auto start = Clock::now();
    EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), img, error));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200)) << "refused before decoding";
    EXPECT_NE(error.find("8000 x 7000"), std::string::npos) << error;
    EXPECT_NE(error.find("50 megapixels"), std::string::npos) << error;
    EXPECT_TRUE(img.rgba.empty());
  }
  // Within the limit the same kind of file still decodes (rows past the
  // data come out blank).
  const hostil::Bytes fits = hostil::JpegQueDice(2000, 1000);
  RgbaImage img;
  std::string error;
  ASSERT_TRUE(DecodeImage(fits.data(), fits.size(), img, error)) << error;
  EXPECT_EQ(img.width, 2000);
}

TEST(PictureLimitsTest, AProgressiveJpegWithTooManyScansIsRefusedWithAMessage) {
  const hostil::Bytes few = hostil::JpegConEscaneos(40);
  RgbaImage img;
  std::string error;
  ASSERT_TRUE(DecodeImage(few.data(), few.size(), img, error)) << "an ordinary scan count: " << error;
  EXPECT_EQ(img.width, 8);

  const hostil::Bytes many = hostil::JpegConEscaneos(5000);
  const auto start = Clock::now();
  EXPECT_FALSE(DecodeImage(many.data(), many.size(), img, error));
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  EXPECT_NE(error.find("scans"), std::string::npos) << error;
}

TEST(PictureLimitsTest, ACmykJpegOpensInItsColours) {
  // Adobe-style CMYK holds inverted inks: (255, 0, 255, 255) is magenta.
  const int w = 24, h = 16;
  std::vector<unsigned char> cmyk(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < cmyk.size(); i += 4) {
    cmyk[i] = 255;
    cmyk[i + 1] = 0;
    cmyk[i + 2] = 255;
    cmyk[i + 3] = 255;
  }
  tjhandle tj = tjInitCompress();
  unsigned char* buf = nullptr;
  unsigned long len = 0;
  ASSERT_EQ(tjCompress2(tj, cmyk.data(), w, 0, h, TJPF_CMYK, &buf, &len, TJSAMP_444, 95, 0), 0);
  const std::vector<uint8_t> jpeg(buf, buf + len);
  tjFree(buf);
  tjDestroy(tj);

  RgbaImage img;
  std::string error;
  ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), img, error)) << error;
  ASSERT_EQ(img.width, w);
  ASSERT_EQ(img.height, h);
  EXPECT_NEAR(img.rgba[0], 255, 8);
  EXPECT_NEAR(img.rgba[1], 0, 8);
  EXPECT_NEAR(img.rgba[2], 255, 8);
  EXPECT_EQ(img.rgba[3], 255);
}

class OutsideFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tav-outside-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string P(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(OutsideFileTest, OnlyRegularFilesOfAFittingSizeAreRead) {
  ASSERT_EQ(::mkfifo(P("fifo.png").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", P("zero.png"));
  {
    // Sparse: takes no disk, reads as zeros.
    std::ofstream big(P("big.png"), std::ios::binary);
    big.seekp((200 << 20) - 1);
    big.put('\0');
  }
  struct Case {
    const char* file;
    const char* says;
  } cases[] = {{"fifo.png", "not a regular file"}, {"zero.png", "not a regular file"}, {"big.png", "MB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RgbaImage img;
    std::string error;
    const auto start = Clock::now();
    EXPECT_FALSE(LoadPicture(P(c.file), 1080, img, error));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << "judged before reading";
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace tav::imaging
