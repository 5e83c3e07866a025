// The GIF palette: exact for flat pictures, a quality floor for many-coloured
// ones (and better than a uniform palette of the same size), and a dither
// pattern that does not move where the picture does not.
#include "platform/imaging/PaletteQuantizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/imaging/ImagingFixtures.h"

namespace tav::test {
namespace {

constexpr int kW = 160, kH = 160;

double QuantisedPsnr(const Pixels& img, int maxColors, GifPalette* palOut = nullptr) {
  GifPalette pal = PaletteQuantizer::Build({img.data()}, img.size() / 3, maxColors, 1);
  PaletteMapper mapper(pal);
  std::vector<uint8_t> idx(img.size() / 3);
  mapper.Map(img.data(), kW, kH, idx.data());
  for (uint8_t i : idx) EXPECT_LT(i, pal.colors.size());
  if (palOut) *palOut = pal;
  Pixels back = Expand(idx, pal);
  return Psnr(img.data(), back.data(), img.size());
}

// Nearest colour of a uniform 6 × 7 × 6 cube (252 colours): what a
// quantiser that does not look at the picture gives.
double UniformPsnr(const Pixels& img) {
  Pixels back(img.size());
  const int levels[3] = {6, 7, 6};
  for (size_t i = 0; i < img.size(); ++i) {
    int n = levels[i % 3] - 1;
    back[i] = static_cast<uint8_t>(std::lround(std::round(img[i] * n / 255.0) * 255.0 / n));
  }
  return Psnr(img.data(), back.data(), img.size());
}

TEST(PaletteQuantizer, FlatPictureIsKeptExactlyAndUndithered) {
  Pixels img = FlatCharacter(kW, kH);
  GifPalette pal;
  EXPECT_EQ(QuantisedPsnr(img, 255, &pal), 99.0);  // identical
  EXPECT_TRUE(pal.exact);
  EXPECT_EQ(pal.colors.size(), 7u);  // the seven colours the figure uses
  EXPECT_EQ(PaletteMapper(pal).ditherAmplitude(), 0);
}

struct FloorCase {
  std::string name;
  std::function<Pixels()> make;
  double floor;  // dB
};

TEST(PaletteQuantizer, ManyColouredPicturesKeepAQualityFloorAndBeatAUniformPalette) {
  const FloorCase cases[] = {
      {"gradient", [] { return Gradient(kW, kH); }, 33.0},
      {"photo-like background", [] { return PhotoLike(kW, kH); }, 35.0},
  };
  for (const auto& c : cases) {
    Pixels img = c.make();
    GifPalette pal;
    double psnr = QuantisedPsnr(img, 255, &pal);
    EXPECT_FALSE(pal.exact) << c.name;
    EXPECT_LE(pal.colors.size(), 255u) << c.name;
    EXPECT_GE(psnr, c.floor) << c.name;
    EXPECT_GT(psnr, UniformPsnr(img) + 2.0) << c.name;
  }
}

TEST(PaletteQuantizer, OnePaletteServesAllFramesAndStillPixelsKeepTheirIndex) {
  // Frame b is frame a with a square changed (a blink): outside the square
  // every index must be the same, or the dither would crawl.
  Pixels a = PhotoLike(kW, kH), b = a;
  for (int y = 40; y < 60; ++y)
    for (int x = 50; x < 90; ++x)
      for (int k = 0; k < 3; ++k) b[static_cast<size_t>((y * kW + x) * 3 + k)] = static_cast<uint8_t>(k * 100);
  GifPalette pal = PaletteQuantizer::Build({a.data(), b.data()}, a.size() / 3, 255, 1);
  PaletteMapper mapper(pal);
  EXPECT_GT(mapper.ditherAmplitude(), 0);
  std::vector<uint8_t> ia(a.size() / 3), ib(a.size() / 3);
  mapper.Map(a.data(), kW, kH, ia.data());
  mapper.Map(b.data(), kW, kH, ib.data());
  int changedOutside = 0, changedInside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool inside = y >= 40 && y < 60 && x >= 50 && x < 90;
      bool changed = ia[static_cast<size_t>(y * kW + x)] != ib[static_cast<size_t>(y * kW + x)];
      (inside ? changedInside : changedOutside) += changed;
    }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, 0);
  // The changed square's colours are in the shared palette too.
  Pixels back = Expand(ib, pal);
  EXPECT_GE(Psnr(b.data(), back.data(), b.size()), 30.0);
}

TEST(PaletteQuantizer, SamplingStepStillCoversEveryFrame) {
  // Two frames of unrelated colours, sampled coarsely: both must be served.
  Pixels red(static_cast<size_t>(kW * kH * 3)), blue = red;
  for (size_t i = 0; i < red.size(); i += 3) {
    red[i] = static_cast<uint8_t>(200 + i % 50);
    blue[i + 2] = static_cast<uint8_t>(150 + (i / 3) % 100);
  }
  GifPalette pal = PaletteQuantizer::Build({red.data(), blue.data()}, red.size() / 3, 16, 15);
  PaletteMapper mapper(pal);
  std::vector<uint8_t> idx(red.size() / 3);
  for (const Pixels* f : {&red, &blue}) {
    mapper.Map(f->data(), kW, kH, idx.data());
    Pixels back = Expand(idx, pal);
    EXPECT_GE(Psnr(f->data(), back.data(), f->size()), 30.0);
  }
}

}  // namespace
}  // namespace tav::test
