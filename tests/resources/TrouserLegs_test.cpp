// Trousers are two legs: below the crotch there is an opening between the
// legs down to the hems (wide-leg trousers whose legs met in the middle read
// as one long skirt).
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <string>

#include "resources/ArtFrames.h"

namespace {

using tav::test::AlphaAt;
using tav::test::ArtFrames;
using tav::test::ToFrame;
namespace fig = artgen::fig;

TEST(TrouserLegs, EveryPairOfTrousersOpensBetweenTheLegs) {
  int checked = 0;
  for (const std::string& name : ArtFrames::Get().Set("pantalones")) {
    SCOPED_TRACE(name);
    cairo_surface_t* s = ArtFrames::Get().Frame(name);
    ASSERT_TRUE(s);
    // From a little below the crotch down to the hem (the cuffs of short
    // pairs may touch), the middle line between the legs stays open.
    double hem = fig::kCrotchY + 50;
    while (hem < fig::kAnkleY + 20 &&
           AlphaAt(s, ToFrame({fig::kCx - 40, hem}).x, ToFrame({fig::kCx - 40, hem}).y) > 200)
      hem += 2;
    EXPECT_GT(hem, fig::kKneeY - 20) << "the trouser legs reach the knee";
    int closed = 0;
    for (double y = fig::kCrotchY + 50; y < hem - 20; y += 4) {
      const artgen::Pt mid = ToFrame({fig::kCx, y});
      if (AlphaAt(s, mid.x, mid.y) >= 40) ++closed;
    }
    EXPECT_EQ(closed, 0) << "the legs meet over " << closed * 4 << " units above the hem";
    ++checked;
  }
  EXPECT_EQ(checked, 8);
}

}  // namespace
#endif
