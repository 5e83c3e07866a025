#pragma once
// Screen coordinates from floats that may be anything (a position that is no
// number, a huge one): every conversion to whole pixels goes through these,
// which never overflow. No number maps to 0; anything else is held within
// ±kPixelRange, far beyond any screen, so sums and paddings stay in range.
#include <cmath>

namespace tav {

inline constexpr float kPixelRange = 1 << 24;

inline float PixelSafe(float v) {
  if (std::isnan(v)) return 0;
  return v < -kPixelRange ? -kPixelRange : (v > kPixelRange ? kPixelRange : v);
}
inline int FloorPx(float v) { return static_cast<int>(std::floor(PixelSafe(v))); }
inline int CeilPx(float v) { return static_cast<int>(std::ceil(PixelSafe(v))); }
inline int RoundPx(float v) { return static_cast<int>(std::lround(PixelSafe(v))); }

}  // namespace tav
