#pragma once
// Straight-alpha ARGB8888 (as packs store it) back to cairo's premultiplied
// ARGB32, rounding to nearest: for every pixel cairo can draw this undoes the
// pack's un-premultiplying exactly.
#include <cstdint>

namespace tav::test {

inline uint32_t Premultiplied(uint32_t p) {
  const uint32_t a = p >> 24;
  auto mul = [&](int shift) { return ((((p >> shift) & 0xffu) * a + 127u) / 255u) << shift; };
  return a << 24 | mul(16) | mul(8) | mul(0);
}

}  // namespace tav::test
