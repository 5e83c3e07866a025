#include "platform/imaging/PngDecoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tav::imaging {
namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct Layout {
  int width = 0, height = 0, channels = 0;
  // The compressed stream: one IDAT in place, or several joined.
  const uint8_t* stream = nullptr;
  size_t streamSize = 0;
  std::vector<uint8_t> joined;
};

// Walks every chunk. Declines whatever the general decoder might treat in
// a way of its own: other layouts, a transparent colour, a palette, any
// unknown critical chunk, split image data, a bad critical checksum, a
// missing end.
bool Parse(const uint8_t* data, size_t size, Layout& l) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size < 8 + 25 || std::memcmp(data, kSig, 8) != 0) return false;
  size_t pos = 8;
  bool seenHeader = false, inData = false, dataDone = false;
  std::vector<std::pair<const uint8_t*, size_t>> parts;
  while (true) {
    if (size - pos < 12) return false;
    const uint32_t len = Be32(data + pos);
    const uint8_t* type = data + pos + 4;
    if (len > 0x7FFFFFFFu || size - pos - 12 < len) return false;
    for (int i = 0; i < 4; ++i) {
      const uint8_t c = static_cast<uint8_t>(type[i] | 0x20);
      if (c < 'a' || c > 'z') return false;
    }
    const uint8_t* body = type + 4;
    const bool critical = (type[0] & 0x20) == 0;
    if (critical && libdeflate_crc32(0, type, len + 4u) != Be32(body + len)) return false;
    const bool isData = std::memcmp(type, "IDAT", 4) == 0;
    if (!seenHeader) {
      if (std::memcmp(type, "IHDR", 4) != 0 || len != 13) return false;
      const uint32_t w = Be32(body), h = Be32(body + 4);
      // The general decoder refuses sides over a million pixels.
      if (w == 0 || h == 0 || w > 1'000'000 || h > 1'000'000) return false;
      if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0)
        return false;
      l.width = static_cast<int>(w);
      l.height = static_cast<int>(h);
      l.channels = body[9] == 6 ? 4 : 3;
      seenHeader = true;
    } else if (isData) {
      if (dataDone) return false;
      inData = true;
      parts.emplace_back(body, len);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      if (len != 0 || !inData) return false;
      break;
    } else if (critical || std::memcmp(type, "tRNS", 4) == 0) {
      return false;
    } else if (inData) {
      dataDone = true;
    }
    pos += 12 + len;
  }
  if (parts.size() == 1) {
    l.stream = parts[0].first;
    l.streamSize = parts[0].second;
  } else {
    for (const auto& [p, n] : parts) l.joined.insert(l.joined.end(), p, p + n);
    l.stream = l.joined.data();
    l.streamSize = l.joined.size();
  }
  return true;
}

// One row of filtered bytes (Bpp a pixel, after the filter byte) and where
// it goes: RGBA, alpha 255 when the source has none. `up` is the previous
// finished RGBA row, or null for the first row of the picture.
struct RowJob {
  int filter = 0;
  const uint8_t* in = nullptr;
  const uint8_t* up = nullptr;
  uint8_t* out = nullptr;
};

#if defined(__SSE2__)
// Reverses the filters of K consecutive rows together, each row one pixel
// behind the row above it, which has always finished the two pixels it
// needs. Every filter but "up" chains each pixel to the one on its left, so
// one row at a time waits on that chain's latency; K chains side by side
// keep the core busy.
template <int Bpp, int K>
void UnfilterRows(const RowJob* rows, int width) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lowBytes = _mm_set1_epi16(0x00FF);
  auto load = [&](const uint8_t* p, int n) {
    uint32_t v = 0;
    std::memcpy(&v, p, static_cast<size_t>(n));
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(v)), zero);
  };
  auto absolute = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
  auto pick = [](__m128i m, __m128i x, __m128i y) { return _mm_or_si128(_mm_and_si128(m, x), _mm_andnot_si128(m, y)); };
  __m128i left[K], corner[K];
  for (int k = 0; k < K; ++k) left[k] = corner[k] = zero;
  for (int x = 0; x < width + K - 1; ++x) {
    for (int k = 0; k < K; ++k) {
      const int px = x - k;
      if (px < 0 || px >= width) continue;
      const RowJob& r = rows[k];
      const __m128i v = load(r.in + px * Bpp, Bpp);
      const __m128i above = r.up ? load(r.up + px * 4, 4) : zero;
      __m128i pred;
      switch (r.filter) {
        case 0: pred = zero; break;
        case 1: pred = left[k]; break;
        case 2: pred = above; break;
        case 3: pred = _mm_srli_epi16(_mm_add_epi16(left[k], above), 1); break;
        default: {
          __m128i pa = _mm_sub_epi16(above, corner[k]), pb = _mm_sub_epi16(left[k], corner[k]);
          const __m128i pc = absolute(_mm_add_epi16(pa, pb));
          pa = absolute(pa);
          pb = absolute(pb);
          const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
          pred = pick(_mm_cmpeq_epi16(least, pa), left[k], pick(_mm_cmpeq_epi16(least, pb), above, corner[k]));
        }
      }
      left[k] = _mm_and_si128(_mm_add_epi16(pred, v), lowBytes);
      corner[k] = above;
      const uint32_t px4 = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(left[k], left[k])));
      uint8_t* o = r.out + px * 4;
      std::memcpy(o, &px4, 4);
      if (Bpp == 3) o[3] = 255;
    }
  }
}
#else
// The portable form: one row at a time, byte by byte.
template <int Bpp, int K>
void UnfilterRows(const RowJob* rows, int width) {
  static const uint8_t kZero[4] = {0, 0, 0, 0};
  for (int k = 0; k < K; ++k) {
    const RowJob& r = rows[k];
    for (int x = 0; x < width; ++x) {
      const uint8_t* left = x > 0 ? r.out + (x - 1) * 4 : kZero;
      const uint8_t* above = r.up ? r.up + x * 4 : kZero;
      const uint8_t* corner = r.up && x > 0 ? r.up + (x - 1) * 4 : kZero;
      uint8_t* o = r.out + x * 4;
      for (int c = 0; c < Bpp; ++c) {
        const int l = left[c], u = above[c], d = corner[c];
        int pred = 0;
        switch (r.filter) {
          case 0: break;
          case 1: pred = l; break;
          case 2: pred = u; break;
          case 3: pred = (l + u) >> 1; break;
          default: {
            const int p = l + u - d, pa = p > l ? p - l : l - p, pb = p > u ? p - u : u - p,
                      pc = p > d ? p - d : d - p;
            pred = pa <= pb && pa <= pc ? l : pb <= pc ? u : d;
          }
        }
        o[c] = static_cast<uint8_t>(r.in[x * Bpp + c] + pred);
      }
      if (Bpp == 3) o[3] = 255;
    }
  }
}
#endif

constexpr int kRows = 8;

template <int Bpp>
bool UnfilterAll(const uint8_t* filtered, size_t stride, uint8_t* rgba, int width, int height,
                 const std::function<void(int)>& rowsDone) {
  const size_t outStride = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; y += kRows) {
    const int n = std::min(kRows, height - y);
    RowJob jobs[kRows];
    for (int k = 0; k < n; ++k) {
      const size_t row = static_cast<size_t>(y + k);
      const uint8_t* in = filtered + row * stride;
      // Read before any row of the group is written over it.
      if (in[0] > 4) return false;
      jobs[k].filter = in[0];
      jobs[k].in = in + 1;
      jobs[k].out = rgba + row * outStride;
      jobs[k].up = row > 0 ? jobs[k].out - outStride : nullptr;
    }
    if (n == kRows) {
      UnfilterRows<Bpp, kRows>(jobs, width);
    } else {
      for (int k = 0; k < n; ++k) UnfilterRows<Bpp, 1>(jobs + k, width);
    }
    // Reported in groups: often enough for the scaler to keep pace, rarely
    // enough that waking it costs nothing.
    if (rowsDone && ((y / kRows) % 2 == 1 || y + n == height)) rowsDone(y + n);
  }
  return true;
}

// The gap in front of the inflated rows. Row y's compressed bytes start at
// gap + y·in; while rows y … y+kRows-1 are unfiltered, writes reach at most
// (y+kRows)·out, which must stay below them for every y.
size_t Gap(size_t w, size_t h, int channels) {
  const size_t in = w * static_cast<size_t>(channels) + 1, out = w * 4;
  return static_cast<size_t>(kRows) * out + (out > in ? (h - 1) * (out - in) : 0) + 64;
}

}  // namespace

bool PngDirectEligible(const uint8_t* data, size_t size, PngDirectInfo& info) {
  Layout l;
  if (!Parse(data, size, l)) return false;
  const size_t w = static_cast<size_t>(l.width), h = static_cast<size_t>(l.height);
  info.width = l.width;
  info.height = l.height;
  info.bufferSize = Gap(w, h, l.channels) + h * (w * static_cast<size_t>(l.channels) + 1);
  return true;
}

bool DecodePngDirect(const uint8_t* data, size_t size, uint8_t* buffer, size_t bufferSize,
                     const std::function<void(int)>& rowsDone) {
  Layout l;
  if (!Parse(data, size, l)) return false;
  const size_t w = static_cast<size_t>(l.width), h = static_cast<size_t>(l.height);
  const size_t stride = 1 + w * static_cast<size_t>(l.channels);
  const size_t expected = stride * h, gap = Gap(w, h, l.channels);
  if (bufferSize != gap + expected) return false;
  uint8_t* filtered = buffer + gap;
  struct Free {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
  };
  std::unique_ptr<libdeflate_decompressor, Free> z(libdeflate_alloc_decompressor());
  if (!z) return false;
  size_t usedIn = 0, madeOut = 0;
  if (libdeflate_zlib_decompress_ex(z.get(), l.stream, l.streamSize, filtered, expected, &usedIn, &madeOut) !=
          LIBDEFLATE_SUCCESS ||
      usedIn != l.streamSize || madeOut != expected)
    return false;
  return l.channels == 4 ? UnfilterAll<4>(filtered, stride, buffer, l.width, l.height, rowsDone)
                         : UnfilterAll<3>(filtered, stride, buffer, l.width, l.height, rowsDone);
}

}  // namespace tav::imaging
