#include "platform/imaging/PaletteQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tav {
namespace {

struct Lab {
  float L = 0, a = 0, b = 0;
};

// Oklab of an sRGB colour given as 0-255 floats (bin means are fractional).
Lab ToOklab(double r8, double g8, double b8) {
  auto lin = [](double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  double r = lin(r8), g = lin(g8), b = lin(b8);
  double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {static_cast<float>(0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s),
          static_cast<float>(1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s),
          static_cast<float>(0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s)};
}

float Dist2(const Lab& x, const Lab& y) {
  float dl = x.L - y.L, da = x.a - y.a, db = x.b - y.b;
  return dl * dl + da * da + db * db;
}

float Axis(const Lab& c, int axis) { return axis == 0 ? c.L : axis == 1 ? c.a : c.b; }

// One occupied colour bin: its mean colour and how many samples fell in it.
struct Entry {
  Lab lab;
  double r, g, b, w;
};

struct Box {
  size_t begin, end;
  double sse;  // weighted squared spread in Oklab
  int axis;    // the axis of widest weighted variance
};

Box MakeBox(const std::vector<Entry>& e, size_t begin, size_t end) {
  double sw = 0, s[3] = {0, 0, 0}, s2[3] = {0, 0, 0};
  for (size_t i = begin; i < end; ++i) {
    for (int a = 0; a < 3; ++a) {
      double v = Axis(e[i].lab, a);
      s[a] += e[i].w * v;
      s2[a] += e[i].w * v * v;
    }
    sw += e[i].w;
  }
  Box box{begin, end, 0, 0};
  double best = -1;
  for (int a = 0; a < 3; ++a) {
    double var = sw > 0 ? s2[a] - s[a] * s[a] / sw : 0;
    box.sse += var;
    if (var > best) {
      best = var;
      box.axis = a;
    }
  }
  if (end - begin < 2) box.sse = 0;
  return box;
}

Rgb8 ToRgb8(double r, double g, double b) {
  auto c = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  return {c(r), c(g), c(b)};
}

// Every distinct colour when there are at most maxColors of them.
bool ExactColours(const std::vector<const uint8_t*>& frames, size_t pixels, int maxColors, std::vector<Rgb8>& out) {
  std::vector<uint64_t> seen((1u << 24) / 64, 0);
  out.clear();
  for (const uint8_t* f : frames) {
    uint32_t last = 0xFFFFFFFFu;
    for (size_t i = 0; i < pixels; ++i) {
      const uint8_t* p = f + i * 3;
      uint32_t key = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      if (key == last) continue;
      last = key;
      uint64_t bit = uint64_t{1} << (key & 63);
      uint64_t& word = seen[key >> 6];
      if (word & bit) continue;
      word |= bit;
      if (static_cast<int>(out.size()) == maxColors) return false;
      out.push_back({p[0], p[1], p[2]});
    }
  }
  return true;
}

}  // namespace

GifPalette PaletteQuantizer::Build(const std::vector<const uint8_t*>& frames, size_t pixels, int maxColors,
                                   int sampleStep) {
  maxColors = std::clamp(maxColors, 2, 256);
  sampleStep = std::max(1, sampleStep);
  GifPalette pal;
  if (frames.empty() || pixels == 0) {
    pal.colors = {Rgb8{0, 0, 0}, Rgb8{255, 255, 255}};
    return pal;
  }
  if (ExactColours(frames, pixels, maxColors, pal.colors)) {
    pal.exact = true;
    return pal;
  }
  pal.colors.clear();

  // Bins of 5 bits a channel, filled with every sampleStep-th pixel; the step
  // runs on across frames so that every frame is sampled at other places.
  struct Sum {
    uint64_t r = 0, g = 0, b = 0, n = 0;
  };
  std::vector<Sum> bins(1u << 15);
  size_t phase = 0;
  const size_t step = static_cast<size_t>(sampleStep);
  for (const uint8_t* f : frames) {
    size_t i = phase;
    for (; i < pixels; i += step) {
      const uint8_t* p = f + i * 3;
      Sum& s = bins[(size_t{p[0]} >> 3) << 10 | (size_t{p[1]} >> 3) << 5 | (size_t{p[2]} >> 3)];
      s.r += p[0];
      s.g += p[1];
      s.b += p[2];
      ++s.n;
    }
    phase = i - pixels;
  }
  std::vector<Entry> entries;
  for (const Sum& s : bins) {
    if (s.n == 0) continue;
    double n = static_cast<double>(s.n);
    double r = static_cast<double>(s.r) / n, g = static_cast<double>(s.g) / n, b = static_cast<double>(s.b) / n;
    entries.push_back({ToOklab(r, g, b), r, g, b, n});
  }

  // Median cut: split the box of largest spread at its weighted median.
  std::vector<Box> boxes{MakeBox(entries, 0, entries.size())};
  while (static_cast<int>(boxes.size()) < maxColors) {
    auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return x.sse < y.sse; });
    if (it->sse <= 0) break;
    Box box = *it;
    int axis = box.axis;
    std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
              entries.begin() + static_cast<std::ptrdiff_t>(box.end),
              [axis](const Entry& x, const Entry& y) { return Axis(x.lab, axis) < Axis(y.lab, axis); });
    double total = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += entries[i].w;
    double acc = 0;
    size_t cut = box.begin + 1;
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      acc += entries[i].w;
      cut = i + 1;
      if (acc >= total / 2) break;
    }
    *it = MakeBox(entries, box.begin, cut);
    boxes.push_back(MakeBox(entries, cut, box.end));
  }

  // Centroids in Oklab, then k-means rounds over the bins.
  std::vector<Lab> cent(boxes.size());
  std::vector<std::array<double, 4>> rgb(boxes.size());
  auto recompute = [&](const std::vector<uint16_t>& owner) {
    std::vector<std::array<double, 4>> acc(cent.size(), {0, 0, 0, 0});
    for (size_t i = 0; i < entries.size(); ++i) {
      auto& a = acc[owner[i]];
      a[0] += entries[i].r * entries[i].w;
      a[1] += entries[i].g * entries[i].w;
      a[2] += entries[i].b * entries[i].w;
      a[3] += entries[i].w;
    }
    for (size_t k = 0; k < cent.size(); ++k) {
      if (acc[k][3] <= 0) continue;  // an emptied centre keeps its colour
      rgb[k] = {acc[k][0] / acc[k][3], acc[k][1] / acc[k][3], acc[k][2] / acc[k][3], acc[k][3]};
      cent[k] = ToOklab(rgb[k][0], rgb[k][1], rgb[k][2]);
    }
  };
  std::vector<uint16_t> owner(entries.size());
  for (size_t k = 0; k < boxes.size(); ++k)
    for (size_t i = boxes[k].begin; i < boxes[k].end; ++i) owner[i] = static_cast<uint16_t>(k);
  recompute(owner);
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    bool moved = false;
    for (size_t i = 0; i < entries.size(); ++i) {
      uint16_t best = owner[i];
      float bestD = Dist2(entries[i].lab, cent[best]);
      for (size_t k = 0; k < cent.size(); ++k) {
        float d = Dist2(entries[i].lab, cent[k]);
        if (d < bestD) {
          bestD = d;
          best = static_cast<uint16_t>(k);
        }
      }
      if (best != owner[i]) moved = true;
      owner[i] = best;
    }
    if (!moved) break;
    recompute(owner);
  }
  for (const auto& c : rgb) pal.colors.push_back(ToRgb8(c[0], c[1], c[2]));
  return pal;
}

namespace {

constexpr int kBayer8[64] = {0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26, 12, 44, 4,  36, 14, 46,
                             6,  38, 60, 28, 52, 20, 62, 30, 54, 22, 3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27,
                             49, 17, 57, 25, 15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

// How strongly to dither: about the typical gap between neighbouring palette
// colours, so that gradients between them are mixed and flat areas that sit
// on a palette colour stay clean.
int DitherAmplitude(const std::vector<Rgb8>& c) {
  if (c.size() < 2) return 0;
  std::vector<int> gaps;
  for (size_t i = 0; i < c.size(); ++i) {
    int best = 1 << 30;
    for (size_t j = 0; j < c.size(); ++j) {
      if (i == j) continue;
      int dr = c[i].r - c[j].r, dg = c[i].g - c[j].g, db = c[i].b - c[j].b;
      best = std::min(best, dr * dr + dg * dg + db * db);
    }
    gaps.push_back(best);
  }
  std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
  double median = std::sqrt(static_cast<double>(gaps[gaps.size() / 2]));
  return static_cast<int>(std::clamp(std::lround(median * 0.6), 0L, 20L));
}

}  // namespace

PaletteMapper::PaletteMapper(const GifPalette& palette) : colors_(palette.colors) {
  if (!palette.exact) {
    lut_.assign(size_t{1} << 18, 0xFFFF);
    amplitude_ = DitherAmplitude(colors_);
  }
}

uint16_t PaletteMapper::Nearest(int r, int g, int b) const {
  uint16_t best = 0;
  int bestD = 1 << 30;
  for (size_t k = 0; k < colors_.size(); ++k) {
    int dr = r - colors_[k].r, dg = g - colors_[k].g, db = b - colors_[k].b;
    int d = dr * dr + dg * dg + db * db;
    if (d < bestD) {
      bestD = d;
      best = static_cast<uint16_t>(k);
    }
  }
  return best;
}

void PaletteMapper::Map(const uint8_t* rgb, int w, int h, uint8_t* out) {
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  if (lut_.empty()) {
    // Exact palette: a small open-addressing table from colour to index.
    std::vector<uint32_t> keys(1024, 0xFFFFFFFFu);
    std::vector<uint8_t> vals(1024, 0);
    for (size_t k = 0; k < colors_.size(); ++k) {
      uint32_t key = (uint32_t{colors_[k].r} << 16) | (uint32_t{colors_[k].g} << 8) | colors_[k].b;
      uint32_t s = (key * 2654435761u) >> 22;
      while (keys[s] != 0xFFFFFFFFu && keys[s] != key) s = (s + 1) & 1023;
      keys[s] = key;
      vals[s] = static_cast<uint8_t>(k);
    }
    for (size_t i = 0; i < n; ++i) {
      const uint8_t* p = rgb + i * 3;
      uint32_t key = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      uint32_t s = (key * 2654435761u) >> 22;
      while (keys[s] != key && keys[s] != 0xFFFFFFFFu) s = (s + 1) & 1023;
      // A colour outside the palette (not one of the frames it was built
      // from) falls back to the nearest entry.
      out[i] = keys[s] == key ? vals[s] : static_cast<uint8_t>(Nearest(p[0], p[1], p[2]));
    }
    return;
  }
  int offset[64];
  for (int i = 0; i < 64; ++i)
    offset[i] = static_cast<int>(std::lround((kBayer8[i] + 0.5) / 64.0 * amplitude_ - amplitude_ / 2.0));
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = rgb + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
    uint8_t* dst = out + static_cast<size_t>(y) * static_cast<size_t>(w);
    const int* off = offset + (y & 7) * 8;
    for (int x = 0; x < w; ++x) {
      int o = off[x & 7];
      int r = std::clamp(row[x * 3] + o, 0, 255), g = std::clamp(row[x * 3 + 1] + o, 0, 255),
          b = std::clamp(row[x * 3 + 2] + o, 0, 255);
      size_t key = static_cast<size_t>((r >> 2) << 12 | (g >> 2) << 6 | (b >> 2));
      uint16_t& idx = lut_[key];
      if (idx == 0xFFFF) idx = Nearest((r & ~3) + 2, (g & ~3) + 2, (b & ~3) + 2);
      dst[x] = static_cast<uint8_t>(idx);
    }
  }
}

}  // namespace tav
