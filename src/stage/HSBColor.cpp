#include "stage/HSBColor.h"

#include <algorithm>

HSBColor HSBColor::FromColor(const tav::Color& c) {
  HSBColor out(0, 0, 0, c.a);
  float mx = std::max({c.r, c.g, c.b});
  if (mx <= 0) return out;
  float mn = std::min({c.r, c.g, c.b});
  float d = mx - mn;
  float deg = 0;
  if (mx != mn) {
    // Green is tested before blue, blue before red: ties go to the first.
    if (mx == c.g)
      deg = 60 * (c.b - c.r) / d + 120;
    else if (mx == c.b)
      deg = 60 * (c.r - c.g) / d + 240;
    else
      deg = 60 * (c.g - c.b) / d + (c.g < c.b ? 360.0f : 0.0f);
    if (deg < 0) deg += 360;
  }
  out.h = deg * 0.0027777778f;
  out.s = d / mx;
  out.b = mx;
  return out;
}

tav::Color HSBColor::ToColor(const HSBColor& hsb) {
  float r = hsb.b, g = hsb.b, bl = hsb.b;
  if (hsb.s != 0) {
    float hue = hsb.h * 360;
    float mx = hsb.b;
    float d = hsb.b * hsb.s;
    float mn = mx - d;
    if (hue < 60) {
      r = mx, g = mn + hue * d / 60, bl = mn;
    } else if (hue < 120) {
      r = mn + (120 - hue) * d / 60, g = mx, bl = mn;
    } else if (hue < 180) {
      r = mn, g = mx, bl = mn + (hue - 120) * d / 60;
    } else if (hue < 240) {
      r = mn, g = mn + (240 - hue) * d / 60, bl = mx;
    } else if (hue < 300) {
      r = mn + (hue - 240) * d / 60, g = mn, bl = mx;
    } else if (hue <= 360) {
      r = mx, g = mn, bl = mn + (360 - hue) * d / 60;
    } else {
      r = g = bl = 0;
    }
  }
  return {tav::Clamp01(r), tav::Clamp01(g), tav::Clamp01(bl), 255.0f};
}
