// The GIF palette: exact for flat pictures, a quality floor for many-coloured
// ones (and better than a uniform palette of the same size), indices that do
// not move where the picture does not, and the nearest-colour search behind
// both.
#include "platform/imaging/PaletteQuantizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "platform/imaging/ImagingFixtures.h"

namespace tav::test {
namespace {

constexpr int kW = 160, kH = 160;

double QuantisedPsnr(const Pixels& img, int maxColors, GifPalette* palOut = nullptr) {
  GifPalette pal = PaletteQuantizer::Build({img.data()}, img.size() / 3, maxColors, 15);
  PaletteMapper mapper(pal);
  std::vector<uint8_t> idx(img.size() / 3);
  mapper.Map(img.data(), idx.size(), idx.data());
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

TEST(PaletteQuantizer, FlatPictureIsKeptExactly) {
  Pixels img = FlatCharacter(kW, kH);
  GifPalette pal;
  EXPECT_EQ(QuantisedPsnr(img, 255, &pal), 99.0);  // identical
  EXPECT_TRUE(pal.exact);
  EXPECT_EQ(pal.colors.size(), 7u);  // the seven colours the figure uses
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
  GifPalette pal = PaletteQuantizer::Build({a.data(), b.data()}, a.size() / 3, 255, 15);
  PaletteMapper mapper(pal);
  const size_t n = a.size() / 3;
  std::vector<uint8_t> ia(n), ib(n), ibAfterA(n);
  mapper.Map(a.data(), n, ia.data());
  mapper.Map(b.data(), n, ib.data());
  // Mapping b as the frame after a (only its changes looked up) gives the
  // same indices as mapping it on its own.
  PaletteMapper(pal).Map(b.data(), n, ibAfterA.data(), a.data(), ia.data());
  EXPECT_EQ(ibAfterA, ib);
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

TEST(PaletteQuantizer, TheFastestPaletteStillServesEveryFrame) {
  // Two frames of unrelated colours, one k-means round: both must be served.
  Pixels red(static_cast<size_t>(kW * kH * 3)), blue = red;
  for (size_t i = 0; i < red.size(); i += 3) {
    red[i] = static_cast<uint8_t>(200 + i % 50);
    blue[i + 2] = static_cast<uint8_t>(150 + (i / 3) % 100);
  }
  GifPalette pal = PaletteQuantizer::Build({red.data(), blue.data()}, red.size() / 3, 16, 100);
  PaletteMapper mapper(pal);
  std::vector<uint8_t> idx(red.size() / 3);
  for (const Pixels* f : {&red, &blue}) {
    mapper.Map(f->data(), idx.size(), idx.data());
    Pixels back = Expand(idx, pal);
    EXPECT_GE(Psnr(f->data(), back.data(), f->size()), 30.0);
  }
}

TEST(PaletteQuantizer, FramesOfCountlessColoursAreServedToo) {
  // Two frames of random colours: about 51,000 distinct ones, more than the
  // quantiser counts one by one (it pools near colours then). Random colours
  // fill the colour cube evenly, so no palette of 255 does much better than
  // 27 dB on them; a broken pooling does far worse.
  Pixels a = Noise(kW, kH, 1), b = Noise(kW, kH, 2);
  GifPalette pal = PaletteQuantizer::Build({a.data(), b.data()}, a.size() / 3, 255, 15);
  EXPECT_FALSE(pal.exact);
  EXPECT_LE(pal.colors.size(), 255u);
  PaletteMapper mapper(pal);
  std::vector<uint8_t> idx(a.size() / 3);
  for (const Pixels* f : {&a, &b}) {
    mapper.Map(f->data(), idx.size(), idx.data());
    Pixels back = Expand(idx, pal);
    EXPECT_GE(Psnr(f->data(), back.data(), f->size()), 25.0);
  }
}

TEST(NearestColour, AgreesWithLookingAtEveryColour) {
  // Random palettes of several sizes, and palettes with many colours of the
  // same channel sum (which the search orders by): the answer is the first
  // of the nearest colours, whatever the guess.
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> byte(0, 255);
  auto random = [&](size_t n) {
    std::vector<ColourF> c(n);
    for (auto& x : c) x = {float(byte(rng)), float(byte(rng)), float(byte(rng))};
    return c;
  };
  std::vector<ColourF> sameSum;
  for (int r = 0; r <= 250; r += 10) sameSum.push_back({float(r), float(250 - r), 5.0f});
  sameSum.push_back(sameSum[3]);  // a duplicate: the first one answers
  const std::vector<std::vector<ColourF>> palettes = {random(1), random(2), random(16), random(255), sameSum};
  for (const auto& pal : palettes) {
    NearestColour nearest(pal);
    for (int q = 0; q < 3000; ++q) {
      ColourF c{float(byte(rng)), float(byte(rng)), float(byte(rng))};
      uint32_t want = 0;
      float best = 1e30f;
      for (size_t k = 0; k < pal.size(); ++k) {
        float dr = pal[k].r - c.r, dg = pal[k].g - c.g, db = pal[k].b - c.b;
        float d = dr * dr + dg * dg + db * db;
        if (d < best) {
          best = d;
          want = static_cast<uint32_t>(k);
        }
      }
      uint32_t guess = static_cast<uint32_t>(q) % static_cast<uint32_t>(pal.size());
      ASSERT_EQ(nearest.Find(c, guess), want) << pal.size() << " colours, query " << q;
    }
  }
}

}  // namespace
}  // namespace tav::test
