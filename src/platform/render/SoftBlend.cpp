#include "platform/render/SoftBlend.h"

#include <cstddef>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define TAV_SOFTBLEND_SSE2 1
#endif

namespace tav::softblend {

uint32_t OverOne(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (s >> shift) & 0xff, dc = (d >> shift) & 0xff;
    const uint32_t v = ((sc * (shift == 24 ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8);
    out |= (v > 255 ? 255 : v) << shift;
  }
  return out;
}

#ifdef TAV_SOFTBLEND_SSE2

// SDL's x86 builds blend per-pixel alpha with 16-bit lanes (multiply, shift
// by 8, add, pack with saturation); these are the same operations on four
// pixels at once.
bool available() { return true; }

namespace {

// Four pixels per step (SSE2, every x86-64).
void OverSse2(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  const __m128i ff = _mm_set1_epi16(0xff);
  const __m128i opaque = _mm_set1_epi32(255);
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
    for (; x + 4 <= w; x += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      const __m128i a32 = _mm_srli_epi32(sp, 24);
      const __m128i none = _mm_cmpeq_epi32(a32, zero), full = _mm_cmpeq_epi32(a32, opaque);
      if (_mm_movemask_epi8(none) == 0xffff) continue;
      if (_mm_movemask_epi8(full) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
        continue;
      }
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));  // A in both 16-bit halves
      const __m128i aLo = _mm_unpacklo_epi32(a16, a16), aHi = _mm_unpackhi_epi32(a16, a16);
      const __m128i lo =
          _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sp, zero), _mm_or_si128(aLo, alphaLane)), 8),
                        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), _mm_xor_si128(aLo, ff)), 8));
      const __m128i hi =
          _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sp, zero), _mm_or_si128(aHi, alphaLane)), 8),
                        _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), _mm_xor_si128(aHi, ff)), 8));
      __m128i out = _mm_packus_epi16(lo, hi);
      out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(none, full), out),
                         _mm_or_si128(_mm_and_si128(none, dp), _mm_and_si128(full, sp)));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
    for (; x < w; ++x) d[x] = OverOne(s[x], d[x]);
  }
}

// Eight pixels per step: the same operations in 256-bit registers (their
// unpacks work within each 128-bit half, so every pixel keeps its lanes).
__attribute__((target("avx2"))) void OverAvx2(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w,
                                              int h) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaLane = _mm256_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0, 0, 0);
  const __m256i ff = _mm256_set1_epi16(0xff);
  const __m256i opaque = _mm256_set1_epi32(255);
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
    uint32_t* d = dst + static_cast<std::ptrdiff_t>(y) * dstPitch;
    int x = 0;
    for (; x + 8 <= w; x += 8) {
      const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
      const __m256i a32 = _mm256_srli_epi32(sp, 24);
      const __m256i none = _mm256_cmpeq_epi32(a32, zero), full = _mm256_cmpeq_epi32(a32, opaque);
      if (_mm256_movemask_epi8(none) == -1) continue;
      if (_mm256_movemask_epi8(full) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
        continue;
      }
      const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
      const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
      const __m256i aLo = _mm256_unpacklo_epi32(a16, a16), aHi = _mm256_unpackhi_epi32(a16, a16);
      const __m256i lo = _mm256_add_epi16(
          _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sp, zero), _mm256_or_si256(aLo, alphaLane)), 8),
          _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), _mm256_xor_si256(aLo, ff)), 8));
      const __m256i hi = _mm256_add_epi16(
          _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sp, zero), _mm256_or_si256(aHi, alphaLane)), 8),
          _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), _mm256_xor_si256(aHi, ff)), 8));
      __m256i out = _mm256_packus_epi16(lo, hi);
      out = _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(none, full), out),
                            _mm256_or_si256(_mm256_and_si256(none, dp), _mm256_and_si256(full, sp)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), out);
    }
    if (x < w) OverSse2(s + x, srcPitch, d + x, dstPitch, w - x, 1);
  }
}

using Blend = void (*)(const uint32_t*, int, uint32_t*, int, int, int);
Blend Chosen() {
  static const Blend chosen = __builtin_cpu_supports("avx2") ? OverAvx2 : OverSse2;
  return chosen;
}

}  // namespace

void Over(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
  Chosen()(src, srcPitch, dst, dstPitch, w, h);
}

std::vector<Path> Paths() {
  std::vector<Path> p{{"sse2", OverSse2}};
  if (__builtin_cpu_supports("avx2")) p.push_back({"avx2", OverAvx2});
  return p;
}

#else

bool available() { return false; }
std::vector<Path> Paths() { return {}; }

void Over(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      dst[static_cast<std::ptrdiff_t>(y) * dstPitch + x] = OverOne(src[static_cast<std::ptrdiff_t>(y) * srcPitch + x],
                                                                   dst[static_cast<std::ptrdiff_t>(y) * dstPitch + x]);
}

#endif

}  // namespace tav::softblend
