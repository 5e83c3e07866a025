#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include "platform/time/Random.h"

namespace tav {
namespace {

TEST(Ticks, KnownDatesGiveKnownTickCounts) {
  struct Case {
    int y, mo, d, h, mi, s;
    uint64_t ticks;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0ULL},
      {1, 1, 2, 0, 0, 0, 864000000000ULL},
      {1970, 1, 1, 0, 0, 0, 621355968000000000ULL},
      {2000, 1, 1, 0, 0, 0, 630822816000000000ULL},
      {2024, 2, 29, 12, 30, 15, 638448066150000000ULL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Time::TicksFromDate(c.y, c.mo, c.d, c.h, c.mi, c.s), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
}

TEST(Ticks, WallClockMovesWithOffsetsAndDifferencesAreUnsigned) {
  Time::SetVirtual(true);
  Time::ResetForTests();
  uint64_t start = Time::TicksFromDate(2026, 12, 23, 23, 0, 0);
  Time::SetWallClockTicks(start);
  Time::AdvanceWallClock(24 * 3600.0);
  uint64_t later = Time::NowTicks();
  EXPECT_EQ(later - start, 864000000000ULL);
  Time::AdvanceWallClock(-48 * 3600.0);
  uint64_t earlier = Time::NowTicks();
  // An earlier reading minus a later one wraps around, as unsigned arithmetic does.
  EXPECT_EQ(earlier - start, static_cast<uint64_t>(0) - 864000000000ULL);
  Time::ResetForTests();
}

TEST(Ticks, RealWallClockIsNearTheSystemDate) {
  Time::ResetForTests();
  uint64_t now = Time::NowTicks();
  EXPECT_GT(now, Time::TicksFromDate(2020, 1, 1, 0, 0, 0));
  EXPECT_LT(now, Time::TicksFromDate(2200, 1, 1, 0, 0, 0));
}

TEST(RandomSource, RangeIsInclusiveAndSeedable) {
  RandomSource a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 6);
    sawLow |= v == 3;
    sawHigh |= v == 6;
    ASSERT_EQ(v, b.Range(3, 6));
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace tav
