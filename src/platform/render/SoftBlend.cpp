#include "platform/render/SoftBlend.h"

#include <cstddef>

#if defined(__x86_64__) || defined(_M_X64)
#include <emmintrin.h>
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

void Over(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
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
      const int noneMask = _mm_movemask_epi8(none), fullMask = _mm_movemask_epi8(full);
      if (noneMask == 0xffff) continue;
      if (fullMask == 0xffff) {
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

#else

bool available() { return false; }

void Over(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      dst[static_cast<std::ptrdiff_t>(y) * dstPitch + x] = OverOne(src[static_cast<std::ptrdiff_t>(y) * srcPitch + x],
                                                                   dst[static_cast<std::ptrdiff_t>(y) * dstPitch + x]);
}

#endif

}  // namespace tav::softblend
