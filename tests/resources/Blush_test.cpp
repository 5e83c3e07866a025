// Blushes are colour on the skin: they fade out towards their rim instead of
// ending in a hard edge like a sticker.
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/ArtFrames.h"

namespace {

using tav::test::AlphaAt;
using tav::test::ArtFrames;
using tav::test::ToFrame;
namespace fig = artgen::fig;

TEST(Blush, PlainBlushesFadeOutAtTheirRim) {
  // The plain blushes (the others carry marks across their middle); the
  // bought plaster sits on the viewer's right cheek, so the left one is read.
  for (const char* name : {"cachetes_0", "cachetes_2", "cachetes_5", "cachetesCompra_4"}) {
    SCOPED_TRACE(name);
    cairo_surface_t* s = ArtFrames::Get().Frame(name);
    ASSERT_TRUE(s);
    const artgen::Pt c = ToFrame({fig::kCx - fig::kCheekDx, fig::kCheekY});
    EXPECT_GE(AlphaAt(s, c.x, c.y), 100) << "no blush on the cheek";
    int steepest = 0, last = AlphaAt(s, c.x, c.y);
    for (int d = 1; d <= 80; ++d) {
      const int a = AlphaAt(s, c.x - d, c.y);
      steepest = std::max(steepest, std::abs(a - last));
      last = a;
    }
    EXPECT_EQ(last, 0) << "the blush ends on the cheek";
    EXPECT_LE(steepest, 24) << "the blush ends in an edge (a step of " << steepest << " in one pixel)";
  }
}

}  // namespace
#endif
