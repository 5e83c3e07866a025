// The premium hats' trims sit on the hat: every point a badge (star, heart,
// flowers) or a line of sparkles covers lies on the shape's own opaque
// pixels, not in the air, nor in a hood's opening, where the face shows.
// Built where the generator's painters are linked in (not under the
// sanitizer presets, which reuse the debug build's resource folder).
#ifdef TAVRELO_ARTGEN_CORE
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "Figure.h"
#include "PremiumHats.h"

namespace {

using artgen::Pt;

constexpr int kSide = 1024;
constexpr double kDown = 320;  // hat units reach up to about y = -250

int AlphaAt(cairo_surface_t* s, double x, double y) {
  const int ix = static_cast<int>(x), iy = static_cast<int>(y + kDown);
  if (ix < 0 || iy < 0 || ix >= kSide || iy >= kSide) return 0;
  const auto* row =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + iy * cairo_image_surface_get_stride(s));
  return static_cast<int>(row[ix] >> 24);
}

TEST(HatTrims, EveryTrimOfEveryPremiumShapeLiesOnTheHat) {
  for (int kind = 0; kind < artgen::kPremiumHatKinds; ++kind) {
    SCOPED_TRACE("premium hat shape " + std::to_string(kind));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 0, kDown);
    artgen::DrawPremiumHatShape(cr, kind, artgen::FabricFor(kind, true));
    cairo_destroy(cr);
    cairo_surface_flush(s);

    const artgen::TrimSpot spot = artgen::PremiumTrimSpot(kind);
    // A badge is about 24 units across its centre: its middle and four
    // points around it must be on the hat.
    const double bx = artgen::fig::kCx + spot.badge.x, by = spot.badge.y;
    for (const Pt d : {Pt{0, 0}, Pt{-18, 0}, Pt{18, 0}, Pt{0, -18}, Pt{0, 18}})
      EXPECT_GT(AlphaAt(s, bx + d.x, by + d.y), 200)
          << "badge point " << d.x << "," << d.y << " alpha " << AlphaAt(s, bx + d.x, by + d.y);
    // Five sparkles along the line, a little above and below it in turn.
    for (int k = 0; k < 5; ++k) {
      const double t = k / 4.0;
      const double x = artgen::fig::kCx + spot.sparklesFrom.x + (spot.sparklesTo.x - spot.sparklesFrom.x) * t;
      const double y = spot.sparklesFrom.y + (spot.sparklesTo.y - spot.sparklesFrom.y) * t + (k % 2 ? 12 : -12);
      EXPECT_GT(AlphaAt(s, x, y), 200) << "sparkle " << k << " at " << x << "," << y;
    }
    cairo_surface_destroy(s);
  }
}

}  // namespace
#endif  // TAVRELO_ARTGEN_CORE
