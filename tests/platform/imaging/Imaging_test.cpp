// JPEG encoding and decoding, header reading and the area filter.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/Resize.h"

namespace tav::imaging {
namespace {

// Makes an opaque w × h picture of one colour. The product w * h * 4 is worked out in int before
// the cast, so it has to fit one: 4000 × 3000 gives 48,000,000.
RgbaImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  RgbaImage img{std::vector<uint8_t>(static_cast<size_t>(w * h * 4)), w, h};
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
    img.rgba[i + 3] = 255;
  }
  return img;
}

TEST(ImagingTest, AreaFilterAveragesTheCoveredPixelsWithFractionalEdges) {
  // One row 0, 90, 180, 255 shrunk to 2 and to 3 samples.
  RgbaImage row{{}, 4, 1};
  for (uint8_t v : std::initializer_list<uint8_t>{0, 90, 180, 255}) row.rgba.insert(row.rgba.end(), {v, v, v, 255});
  // Halving gives each sample exactly two source pixels, so the first is (0 + 90) / 2 = 45. Index
  // 4 is the red byte of the second pixel.
  RgbaImage two = ScaleDown(row, 2, 1);
  EXPECT_EQ(two.rgba[0], 45);
  EXPECT_EQ(two.rgba[4], 218);  // (180 + 255) / 2 = 217.5, rounded
  RgbaImage three = ScaleDown(row, 3, 1);
  // Each sample covers 4/3 source pixels: 0·3/4 + 90·1/4, 90·1/2 + 180·1/2, 180·1/4 + 255·3/4.
  EXPECT_NEAR(three.rgba[0], 22.5, 1);
  EXPECT_NEAR(three.rgba[4], 135, 1);
  EXPECT_NEAR(three.rgba[8], 236.25, 1);
  EXPECT_EQ(three.rgba[3], 255) << "opaque stays opaque";

  // At 4000 / 1080 ≈ 3.7 source pixels per sample, the samples have fractional edges. If their
  // weights did not add up to one, the flat 200 would drift. The byte checked below is the green
  // of the very last pixel, where a running position would be furthest off.
  RgbaImage big = ScaleDown(Solid(4000, 3000, 10, 200, 30), 1080, 810);
  EXPECT_EQ(big.width, 1080);
  EXPECT_EQ(big.height, 810);
  EXPECT_EQ(big.rgba[(809 * 1080 + 1079) * 4 + 1], 200) << "a flat colour comes out exactly";
}

TEST(ImagingTest, FitSizeKeepsProportionsUnderTheLimit) {
  struct {
    int w, h, max, ow, oh;
  } cases[] = {{4000, 3000, 1080, 1080, 810},
               {3000, 4000, 1080, 810, 1080},
               {800, 600, 1080, 800, 600},
               {5000, 1, 1080, 1080, 1}};
  for (const auto& c : cases) {
    int w = 0, h = 0;
    FitSize(c.w, c.h, c.max, w, h);
    EXPECT_EQ(w, c.ow) << c.w << "x" << c.h;
    EXPECT_EQ(h, c.oh) << c.w << "x" << c.h;
  }
}

TEST(ImagingTest, JpegRoundTripHeadersAndRefusals) {
  RgbaImage img = Solid(300, 200, 240, 40, 40);
  std::vector<uint8_t> jpeg;
  std::string err;
  ASSERT_TRUE(EncodeJpegRgba(img.rgba.data(), 300, 200, kJpegQuality, jpeg, err)) << err;
  auto h = ReadImageHeader(jpeg.data(), jpeg.size());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->format, ImageFormat::Jpeg);
  EXPECT_EQ(h->width, 300);
  EXPECT_EQ(h->height, 200);
  RgbaImage back;
  ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), back, err)) << err;
  EXPECT_EQ(back.width, 300) << "full size unless a smaller one is allowed";
  EXPECT_NEAR(back.rgba[0], 240, 6);
  // The last two arguments are a least useful size, not the exact result: the decoder may stop at
  // any scale that still covers 100 × 60, so only bounds are checked.
  ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), back, err, 100, 60));
  EXPECT_GE(back.width, 100);
  EXPECT_LT(back.width, 300) << "the codec's DCT scaling serves a smaller target";

  // Bottom-up rows (screen read-back) come out the right way up.
  std::vector<uint8_t> rgb(2 * 16 * 16 * 3, 0);
  // 16 · 16 · 3 = 768 bytes are the first 16 of the 32 rows. The edge between red and black falls
  // on a multiple of 16, a JPEG block boundary, so the two halves hardly mix.
  for (size_t i = 0; i < 16 * 16 * 3; i += 3) rgb[i] = 255;  // first rows red = the bottom
  ASSERT_TRUE(EncodeJpegRgb(rgb.data(), 16, 32, true, kJpegQuality, jpeg, err));
  ASSERT_TRUE(DecodeImage(jpeg.data(), jpeg.size(), back, err));
  EXPECT_LT(back.rgba[0], 40) << "top is black";
  EXPECT_GT(back.rgba[(31 * 16) * 4], 200) << "bottom is red";

  const std::string text = "just some text, not a picture";
  EXPECT_FALSE(ReadImageHeader(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  EXPECT_FALSE(DecodeImage(reinterpret_cast<const uint8_t*>(text.data()), text.size(), back, err));
  // Twenty bytes still begin like a JPEG but end before the part that gives the picture's size, so
  // recognising the format is not enough to accept it.
  std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + 20);
  EXPECT_FALSE(DecodeImage(cut.data(), cut.size(), back, err)) << "a cut-off header is refused";
}

}  // namespace
}  // namespace tav::imaging

namespace tav::imaging {
namespace {

// A PNG whose chunk lengths run past its end, with a damaged gAMA (found by
// fuzzing): the system PNG reader would read past the end for ever. It is
// refused at once.
TEST(ImagingTest, ACutOffPngIsRefusedInsteadOfReadForEver) {
  std::ifstream f(TAVRELO_SOURCE_DIR "/tests/platform/imaging/fixtures/cut_gama.png", std::ios::binary);
  const std::vector<uint8_t> cut((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A fixture that cannot be opened reads as an empty vector. This stops the test there, before
  // the refusal below could be put down to the wrong cause.
  ASSERT_GT(cut.size(), 40u);
  RgbaImage img;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(DecodeImage(cut.data(), cut.size(), img, error));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The wording matters: it shows that the file was refused for its missing end and not for some
  // other reason.
  EXPECT_NE(error.find("cut off"), std::string::npos) << error;
}

}  // namespace
}  // namespace tav::imaging
