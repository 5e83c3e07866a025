// The 24-hour wait: the single-precision remaining time, the end test, the
// countdown text and the reading of stored tick counts.
#include "economy/EsperaDiaria.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace {

constexpr uint64_t kMs = 10'000;  // ticks per millisecond
constexpr uint64_t kStart = 638'000'000'000'000'000ull;

TEST(EsperaDiariaTest, CountdownTextTable) {
  struct Case {
    uint64_t elapsedMs;
    const char* text;
    bool over;
  } cases[] = {
      {0, "24H00m00s", false},
      // Near 86,400,000 floats are 8 apart: the first few milliseconds vanish.
      {1, "24H00m00s", false},
      {4, "24H00m00s", false},
      {5, "23H59m59s", false},
      {999, "23H59m59s", false},
      {1000, "23H59m59s", false},
      {1001, "23H59m59s", false},
      {1008, "23H59m58s", false},
      {3'600'000, "23H00m00s", false},
      {(18 * 60 + 51) * 1000, "23H41m09s", false},
      {86'400'000 - (23 * 3600 + 5 * 60 + 9) * 1000, "23H05m09s", false},
      {86'399'000, "0H00m01s", false},
      // Single precision: 86,399,999 ms rounds to 86,400,000, leaving exactly 0
      // seconds, which still counts as waiting.
      {86'399'999, "0H00m00s", false},
      {86'400'000, "0H00m00s", false},
      // The next representable float above 86,400,000 is 86,400,008.
      {86'400'004, "0H00m00s", false},
      {86'400'005, "0H00m00s", true},
      {86'400'008, "0H00m00s", true},
      {90'000'000, "0H00m00s", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elapsedMs);
    uint64_t now = kStart + c.elapsedMs * kMs;
    EXPECT_EQ(EsperaDiaria::TextoCuentaAtras(EsperaDiaria::SegundosRestantes(now, kStart)), c.text);
    EXPECT_EQ(EsperaDiaria::Terminada(now, kStart), c.over);
  }
}

TEST(EsperaDiariaTest, ClockSetEarlierThanTheStartEndsTheWait) {
  EXPECT_TRUE(EsperaDiaria::Terminada(kStart - 1, kStart));
  EXPECT_TRUE(EsperaDiaria::Terminada(kStart - 3600 * 1000 * kMs, kStart));
  // Sub-millisecond differences count as no time at all.
  EXPECT_FALSE(EsperaDiaria::Terminada(kStart + kMs - 1, kStart));
  // Never started: any real clock reading is past the wait.
  EXPECT_TRUE(EsperaDiaria::Terminada(kStart, 0));
}

TEST(EsperaDiariaTest, StoredTickCounts) {
  struct Case {
    const char* text;
    uint64_t value;
    bool logged;
  } cases[] = {
      {"0", 0, false},
      {"638000000000000000", 638000000000000000ull, false},
      {"18446744073709551615", 18446744073709551615ull, false},
      {"18446744073709551616", 0, true},
      {"", 0, true},
      {"-5", 0, true},
      {"+5", 0, true},
      {" 12", 0, true},
      {"12abc", 0, true},
      {"1.5", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    tav::Log::Clear();
    EXPECT_EQ(EsperaDiaria::LeerTicks(c.text, "Chest_Controller"), c.value);
    EXPECT_EQ(tav::Log::Contains("Chest_Controller"), c.logged);
  }
}

}  // namespace
