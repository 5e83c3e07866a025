#pragma once
// A colour as hue, saturation, brightness and alpha (the HSV model), all in
// 0…1; hue is a fraction of the colour circle (0 red, 1/3 green, 2/3 blue).
// The colour picker works in this space and converts to RGBA for tints.
#include "platform/math/Math.h"

struct HSBColor {
  float h = 0, s = 0, b = 0, a = 0;

  HSBColor() = default;
  HSBColor(float h_, float s_, float b_, float a_) : h(h_), s(s_), b(b_), a(a_) {}
  HSBColor(float h_, float s_, float b_) : HSBColor(h_, s_, b_, 1.0f) {}
  explicit HSBColor(const tav::Color& c) : HSBColor(FromColor(c)) {}

  // RGBA → HSB. Black (largest channel ≤ 0) gives h = s = b = 0; the alpha is
  // carried over.
  static HSBColor FromColor(const tav::Color& c);
  // HSB → RGBA with r, g, b clamped to 0…1. A hue above a full turn gives
  // black. The alpha of the result is always 255 whatever `a` says: picked
  // colours are fully opaque (the renderer draws channels above 1 as 1), and
  // 255 is the value that ends up in the slot's tint and in saved records.
  static tav::Color ToColor(const HSBColor& hsb);
  tav::Color ToColor() const { return ToColor(*this); }

  bool operator==(const HSBColor&) const = default;
};
