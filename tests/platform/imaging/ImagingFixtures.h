#pragma once
// Small synthetic pictures for the GIF tests, and PSNR.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/imaging/PaletteQuantizer.h"

namespace tav::test {

using Pixels = std::vector<uint8_t>;  // RGB, rows top-down

// A smooth two-way colour gradient: many colours, no flat area.
inline Pixels Gradient(int w, int h) {
  // Both sides must be at least 2, since w - 1 and h - 1 are divisors. Blue falls from 255 at the
  // top left to 55 at the bottom right.
  Pixels p(static_cast<size_t>(w * h * 3));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* q = &p[static_cast<size_t>((y * w + x) * 3)];
      q[0] = static_cast<uint8_t>(255 * x / (w - 1));
      q[1] = static_cast<uint8_t>(255 * y / (h - 1));
      q[2] = static_cast<uint8_t>(255 - 200 * (x + y) / (w + h - 2));
    }
  return p;
}

// A flat-shaded figure on a plain background: a dozen colours.
inline Pixels FlatCharacter(int w, int h) {
  const uint8_t cols[][3] = {{246, 238, 255}, {255, 224, 200}, {120, 72, 40}, {60, 90, 200},
                             {255, 255, 255}, {240, 120, 150}, {40, 30, 50},  {150, 200, 230}};
  Pixels p(static_cast<size_t>(w * h * 3));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x - w / 2.0) / w, dy = (y - h * 0.4) / h;
      int c = 0;
      if (dx * dx + dy * dy < 0.06) c = 2;                                                             // hair
      if (dx * dx + dy * dy < 0.03) c = 1;                                                             // face
      if (std::abs(dx) < 0.15 && y > h * 0.62) c = 3;                                                  // dress
      if (std::abs(dx) < 0.05 && y > h * 0.62 && y < h * 0.68) c = 5;                                  // ribbon
      if ((std::abs(dx + 0.07) < 0.025 || std::abs(dx - 0.07) < 0.025) && std::abs(dy) < 0.03) c = 6;  // eyes
      if ((x / 8 + y / 8) % 17 == 0 && c == 0) c = 7;  // pattern in the background
      for (int k = 0; k < 3; ++k) p[static_cast<size_t>((y * w + x) * 3 + k)] = cols[c][k];
    }
  return p;
}

// Photo-like: several octaves of smooth value noise in three channels.
inline Pixels PhotoLike(int w, int h, uint32_t seed = 7) {
  // Unsigned arithmetic wraps by definition, so the same point, channel and seed give the same
  // value, from 0 to 1, on every run.
  auto hash = [seed](int x, int y, int c) {
    uint32_t v = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(c) * 2147483647u + seed * 1274126177u;
    v = (v ^ (v >> 13)) * 1274126177u;
    return static_cast<double>((v ^ (v >> 16)) & 0xFFFF) / 65535.0;
  };
  // Blends the four surrounding lattice values; the smoothed weights have zero slope at lattice
  // points, which avoids creases between cells.
  auto noise = [&](double x, double y, int c) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    double fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = hash(x0, y0, c), b = hash(x0 + 1, y0, c), d = hash(x0, y0 + 1, c), e = hash(x0 + 1, y0 + 1, c);
    return (a * (1 - fx) + b * fx) * (1 - fy) + (d * (1 - fx) + e * fx) * fy;
  };
  Pixels p(static_cast<size_t>(w * h * 3));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) {
        double v = 0, amp = 0.5, f = 1.0 / 64;
        // Five layers with cells from 64 down to 4 pixels; c + o * 3 gives each layer and channel
        // its own pattern. The weights sum to 0.96875, so red could reach about 302 and needs the
        // clamp before the cast.
        for (int o = 0; o < 5; ++o, amp *= 0.5, f *= 2) v += amp * noise(x * f, y * f, c + o * 3);
        double base = c == 0 ? 0.9 : c == 1 ? 0.8 : 0.6;  // warm, like a sunlit scene
        p[static_cast<size_t>((y * w + x) * 3 + c)] =
            static_cast<uint8_t>(std::clamp(255.0 * base * (0.25 + 1.1 * v), 0.0, 255.0));
      }
  return p;
}

// Every pixel a random colour.
inline Pixels Noise(int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  Pixels p(static_cast<size_t>(w * h * 3));
  for (auto& v : p) v = static_cast<uint8_t>(rng() >> 24);
  return p;
}

inline double Psnr(const uint8_t* a, const uint8_t* b, size_t bytes) {
  double se = 0;
  for (size_t i = 0; i < bytes; ++i) {
    double d = double(a[i]) - double(b[i]);
    se += d * d;
  }
  // Equal pictures would divide by zero, so they get a fixed 99. A steady error of 8 levels gives
  // 10 × log10(65025 / 64), about 30 dB.
  if (se == 0) return 99.0;
  return 10.0 * std::log10(255.0 * 255.0 / (se / static_cast<double>(bytes)));
}

// The picture the indices stand for.
inline Pixels Expand(const std::vector<uint8_t>& idx, const GifPalette& pal) {
  // Every index must be below the number of palette colours; the lookup does not check it.
  Pixels p(idx.size() * 3);
  for (size_t i = 0; i < idx.size(); ++i) {
    const Rgb8& c = pal.colors[idx[i]];
    p[i * 3] = c.r;
    p[i * 3 + 1] = c.g;
    p[i * 3 + 2] = c.b;
  }
  return p;
}

}  // namespace tav::test
