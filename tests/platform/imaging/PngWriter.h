#pragma once
// A small PNG writer for decoder tests: every colour type and bit depth,
// Adam7, a transparent colour, a chosen filter per row, image data split
// over several chunks. Written from the file format alone, so it shares no
// code, and no mistake, with the decoders under test.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tav::test {

struct PngForma {
  const char* name;
  int width, height;
  int colorType;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  int depth;
  bool interlaced = false;
  bool transparentColour = false;  // a tRNS chunk
  int idatChunks = 1;
};

inline int Channels(int colorType) {
  switch (colorType) {
    case 0:
    case 3:
      return 1;
    case 4:
      return 2;
    case 2:
      return 3;
    default:
      return 4;
  }
}

// Sample c of pixel (x, y): gradients crossed with noise, so that every
// filter has work to do and neighbouring pixels differ.
inline uint32_t Sample(const PngForma& s, int x, int y, int c) {
  uint32_t v =
      static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u ^ static_cast<uint32_t>(c) * 97u;
  v ^= v >> 13;
  const uint32_t max = (1u << s.depth) - 1;
  const uint32_t smooth = static_cast<uint32_t>((x * 3 + y * 5 + c * 40) % 256) * max / 255;
  return ((v & 7) < 5 ? smooth : v) & max;
}

inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  Put32(out, static_cast<uint32_t>(body.size()));
  std::vector<uint8_t> crcd(type, type + 4);
  crcd.insert(crcd.end(), body.begin(), body.end());
  out.insert(out.end(), crcd.begin(), crcd.end());
  Put32(out, static_cast<uint32_t>(crc32(0, crcd.data(), static_cast<uInt>(crcd.size()))));
}

// One sub-image (the whole picture, or an Adam7 pass) as filtered scanlines.
inline void Scanlines(const PngForma& s, int x0, int y0, int dx, int dy, int& row, std::vector<uint8_t>& raw) {
  const int pw = (s.width - x0 + dx - 1) / dx, ph = (s.height - y0 + dy - 1) / dy;
  if (pw <= 0 || ph <= 0) return;
  const int ch = Channels(s.colorType), bits = ch * s.depth;
  const size_t bytes = (static_cast<size_t>(pw) * static_cast<size_t>(bits) + 7) / 8;
  const size_t bpp = static_cast<size_t>(bits < 8 ? 1 : bits / 8);
  std::vector<uint8_t> prior(bytes, 0), line(bytes);
  for (int py = 0; py < ph; ++py, ++row) {
    std::fill(line.begin(), line.end(), 0);
    size_t bit = 0;
    for (int px = 0; px < pw; ++px)
      for (int c = 0; c < ch; ++c, bit += static_cast<size_t>(s.depth)) {
        const uint32_t v = Sample(s, x0 + px * dx, y0 + py * dy, c);
        if (s.depth == 16) {
          line[bit / 8] = static_cast<uint8_t>(v >> 8);
          line[bit / 8 + 1] = static_cast<uint8_t>(v);
        } else {
          line[bit / 8] = static_cast<uint8_t>(line[bit / 8] | (v << (8 - static_cast<size_t>(s.depth) - bit % 8)));
        }
      }
    const int filter = row % 5;
    raw.push_back(static_cast<uint8_t>(filter));
    for (size_t i = 0; i < bytes; ++i) {
      const int a = i >= bpp ? line[i - bpp] : 0, b = prior[i], c = i >= bpp ? prior[i - bpp] : 0;
      int pred = 0;
      if (filter == 1) pred = a;
      if (filter == 2) pred = b;
      if (filter == 3) pred = (a + b) / 2;
      if (filter == 4) {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      raw.push_back(static_cast<uint8_t>(line[i] - pred));
    }
    prior = line;
  }
}

inline std::vector<uint8_t> WritePng(const PngForma& s) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  Put32(ihdr, static_cast<uint32_t>(s.width));
  Put32(ihdr, static_cast<uint32_t>(s.height));
  ihdr.insert(ihdr.end(), {static_cast<uint8_t>(s.depth), static_cast<uint8_t>(s.colorType), 0, 0,
                           static_cast<uint8_t>(s.interlaced ? 1 : 0)});
  Chunk(out, "IHDR", ihdr);
  if (s.colorType == 3) {
    std::vector<uint8_t> plte;
    for (int i = 0; i < (1 << s.depth); ++i)
      plte.insert(plte.end(),
                  {static_cast<uint8_t>(i * 37), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 11)});
    Chunk(out, "PLTE", plte);
  }
  if (s.transparentColour) {
    std::vector<uint8_t> trns;
    if (s.colorType == 3) {
      for (int i = 0; i < (1 << s.depth) && i < 6; ++i) trns.push_back(static_cast<uint8_t>(i * 50));
    } else {
      // The colour of the top-left pixel, so that some pixels match it.
      for (int c = 0; c < Channels(s.colorType); ++c) {
        const uint32_t v = Sample(s, 0, 0, c);
        trns.insert(trns.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
      }
    }
    Chunk(out, "tRNS", trns);
  }
  std::vector<uint8_t> raw;
  int row = 0;
  if (s.interlaced) {
    static const int kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                    {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : kPass) Scanlines(s, p[0], p[1], p[2], p[3], row, raw);
  } else {
    Scanlines(s, 0, 0, 1, 1, row, raw);
  }
  uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> z(zlen);
  compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6);
  z.resize(zlen);
  const size_t part = (z.size() + static_cast<size_t>(s.idatChunks) - 1) / static_cast<size_t>(s.idatChunks);
  for (size_t at = 0; at < z.size(); at += part)
    Chunk(out, "IDAT",
          std::vector<uint8_t>(z.begin() + static_cast<long>(at),
                               z.begin() + static_cast<long>(std::min(z.size(), at + part))));
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace tav::test
