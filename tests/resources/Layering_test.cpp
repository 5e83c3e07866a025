// Layers that lie over others show only what belongs in front: the light on
// the crown is glints on the locks, not a pale band across the hair; the halo
// floats clear of the crown curls; the back hair's shade behind the body has
// no edge; bought lips keep their sparkle on the mouth; the captain hat's
// anchor leaves the crown's edge whole.
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "resources/ArtFrames.h"

namespace {

using artgen::Pt;
using tav::test::AlphaAt;
using tav::test::ArtFrames;
using tav::test::PixelAt;
using tav::test::ToFrame;
namespace fig = artgen::fig;

std::vector<std::string> Members(std::initializer_list<const char*> sets) {
  std::vector<std::string> out;
  for (const char* s : sets)
    for (std::string& n : ArtFrames::Get().Set(s)) out.push_back(std::move(n));
  return out;
}

// Straight-alpha lightness (0..255, Rec. 601 luma) of a frame pixel; -1 where
// the pixel is not opaque.
double LumaAt(cairo_surface_t* s, double x, double y) {
  const uint32_t p = PixelAt(s, x, y);
  const double a = p >> 24;
  if (a < 250) return -1;
  return (0.299 * ((p >> 16) & 0xff) + 0.587 * ((p >> 8) & 0xff) + 0.114 * (p & 0xff)) * 255 / a;
}

TEST(Layering, TheCrownsLightIsGlintsOnTheLocksNotABandAcrossTheHair) {
  // Across the crown, at the height where the light falls, the lit (near
  // white) places must be broken up: no lit stretch longer than a sixth of
  // the way across. The white headbands of four bought styles are the
  // accessory, not the light.
  const std::set<std::string> headbands = {"cabelloFrenteCompra_5", "cabelloFrenteCompra_9", "cabelloFrenteCompra_14",
                                           "cabelloFrenteCompra_20"};
  constexpr int kSamples = 72;
  for (const std::string& name : Members({"cabelloFrente", "cabelloFrenteCompra"})) {
    if (headbands.count(name)) continue;
    cairo_surface_t* hair = ArtFrames::Get().Frame(name);
    int run = 0, longest = 0;
    for (int k = 0; k <= kSamples; ++k) {
      const double a = M_PI * (1.25 + 0.5 * k / kSamples);
      bool lit = false;
      for (double r = 140; r <= 182; r += 3) {
        const Pt p = ToFrame({fig::kCx + std::cos(a) * r, fig::kSkullCy + 6 + std::sin(a) * r});
        lit = lit || LumaAt(hair, p.x, p.y) >= 249;
      }
      run = lit ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_LE(longest, kSamples / 6) << name << ": a light band " << longest << " of " << kSamples
                                     << " across the crown";
  }
}

TEST(Layering, TheHaloFloatsClearOfEveryCrownCurl) {
  // The ornament layer is drawn over the front hair, so the halo must not
  // cross any curl, spike or antenna that rises above the skull (frame y 192),
  // free or bought: a halo in front of a curl that rises through it is wrong.
  std::vector<std::pair<int, int>> curl;
  for (const std::string& name : Members({"cabelloFrente", "cabelloFrenteCompra"})) {
    cairo_surface_t* h = ArtFrames::Get().Frame(name);
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 1024; ++x)
        if (AlphaAt(h, x, y) > 64) curl.emplace_back(x, y);
  }
  std::sort(curl.begin(), curl.end());
  curl.erase(std::unique(curl.begin(), curl.end()), curl.end());
  ASSERT_GT(curl.size(), 200u);
  cairo_surface_t* halo = ArtFrames::Get().Frame("adorno_0");
  ASSERT_TRUE(halo);
  size_t over = 0;
  for (auto [x, y] : curl)
    if (AlphaAt(halo, x, y) > 32) ++over;
  EXPECT_EQ(over, 0u) << "the halo lies over " << over << " curl pixels";
}

TEST(Layering, TheBackHairsShadeBehindTheBodyHasNoEdge) {
  // Across the back hair at the height of the waist, where it shows beside
  // the body, the lightness changes smoothly: a median over 9 pixels (which
  // ignores the thin strand lines) never steps by more than 12 of 255
  // between neighbours 3 pixels apart, away from the tips of the locks.
  for (const std::string& name : Members({"cabelloAtras", "cabelloAtrasCompra"})) {
    cairo_surface_t* hair = ArtFrames::Get().Frame(name);
    for (int y : {660, 700, 740}) {
      double last = -1;
      for (int x = 512 - 150; x <= 512 + 150; x += 3) {
        std::vector<double> v;
        for (int d = -4; d <= 4; ++d) v.push_back(LumaAt(hair, x + d, y));
        // Inside the mass only: not on its outline nor at its tips.
        if (*std::min_element(v.begin(), v.end()) < 0 || LumaAt(hair, x, y + 24) < 0) {
          last = -1;
          continue;
        }
        std::nth_element(v.begin(), v.begin() + 4, v.end());
        const double m = v[4];
        if (last >= 0) {
          EXPECT_LE(std::fabs(m - last), 12) << name << " steps at (" << x << ", " << y << ")";
        }
        last = m;
      }
    }
  }
}

TEST(Layering, BoughtLipsKeepEverySparkleOnTheMouth) {
  // Everything a lip colour draws stays on the mouth: within 32 figure units
  // of the centre line and between 24 above and 26 below the mouth line
  // (fangs included), not out on the cheek.
  const Pt lo = ToFrame({fig::kCx - 32, fig::kMouthY - 24}), hi = ToFrame({fig::kCx + 32, fig::kMouthY + 26});
  for (const std::string& name : Members({"bocaCompra"})) {
    cairo_surface_t* lips = ArtFrames::Get().Frame(name);
    int outside = 0;
    for (int y = 300; y < 600; ++y)
      for (int x = 350; x < 674; ++x)
        if ((x < lo.x || x > hi.x || y < lo.y || y > hi.y) && AlphaAt(lips, x, y) > 40) ++outside;
    EXPECT_EQ(outside, 0) << name << " draws " << outside << " pixels off the mouth";
  }
}

TEST(Layering, TheCaptainHatsAnchorLeavesTheCrownsEdgeWhole) {
  // The white crown of the captain's hat (an ellipse 262 x 78 about hat
  // units (kCx, 10)) keeps its dark outline across the front: at every point of its
  // lower edge near the centre a dark pixel lies within 4 pixels. Every bought
  // hat of that shape is checked (every 16th, from the 8th).
  const std::vector<std::string> hats = ArtFrames::Get().Set("gorroCompra");
  ASSERT_GE(hats.size(), 64u);
  for (size_t i = 7; i < hats.size(); i += 16) {
    cairo_surface_t* hat = ArtFrames::Get().Frame(hats[i]);
    for (double dx = -40; dx <= 40; dx += 4) {
      // Hat units sit on the head 0.96 times as large about the brim (y 170
      // there, 192 on the figure).
      const double hy = 10 + 78 * std::sqrt(1 - dx * dx / (262.0 * 262.0));
      const Pt p = ToFrame({fig::kCx + 0.96 * dx, 192 + 0.96 * (hy - 170)});
      double darkest = 255;
      for (double d = -4; d <= 4; d += 1) {
        const double l = LumaAt(hat, p.x, p.y + d);
        if (l >= 0) darkest = std::min(darkest, l);
      }
      EXPECT_LT(darkest, 150) << hats[i] << ": the crown's edge is broken at " << dx;
    }
  }
}

}  // namespace
#endif  // TAVRELO_ARTGEN_CORE
