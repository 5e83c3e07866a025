// Number and flag forms of the stored documents.
#include "data/XmlNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using XmlNumbers::FormatFloat;
using XmlNumbers::ParseBool;
using XmlNumbers::ParseFloat;
using XmlNumbers::ParseInt;

// Fixed tables pin the exact text and values at the edges, and seeded random inputs check the same
// rules over many floats. FormatFloat and ParseFloat are tested as a pair, since a formatted float
// must read back to the same bits. Results are often compared as bit patterns because == treats -0
// and 0 as equal. ParseInt and ParseBool follow with their ranges and accepted spellings.
TEST(XmlNumbersFormat, FloatsUseTheShortestFixedOrExponentForm) {
  const float inf = std::numeric_limits<float>::infinity();
  // Magnitudes from 0.0001 up to but not including 1e15 are written in fixed form, others with a
  // signed exponent of at least two digits. Only the digits needed to identify the float are kept:
  // 123456792 needs 12345679, and a zero fills the last place, giving "123456790".
  struct {
    float v;
    const char* text;
  } cases[] = {
      {1, "1"},
      {0.5f, "0.5"},
      {-2.5f, "-2.5"},
      {255, "255"},
      {-1, "-1"},
      {0.1f, "0.1"},
      {1.0f / 3, "0.33333334"},
      {16777216, "16777216"},
      {123456792, "123456790"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {1e-5f, "1E-05"},
      {1.2e-5f, "1.2E-05"},
      {1e15f, "1E+15"},
      {999999900000000.0f, "999999900000000"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {-std::numeric_limits<float>::min(), "-1.1754944E-38"},
      {0, "0"},
      {-0.0f, "-0"},
      {inf, "INF"},
      {-inf, "-INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.v), c.text) << std::bit_cast<uint32_t>(c.v);
}

TEST(XmlNumbersFormat, EveryFloatReadsBackBitExactAndKeepsTheLayoutRule) {
  // The fixed seed makes a failure repeatable. Drawing raw bits instead of values reaches tiny,
  // huge, subnormal and infinite floats alike.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 200000; ++i) {
    float v = std::bit_cast<float>(bits(rng));
    // Every NaN shares one text, so its bits cannot survive the round trip.
    if (std::isnan(v)) continue;
    std::string text = FormatFloat(v);
    auto back = ParseFloat(text);
    ASSERT_TRUE(back) << text;
    ASSERT_EQ(std::bit_cast<uint32_t>(*back), std::bit_cast<uint32_t>(v)) << text;
    float mag = std::fabs(v);
    bool exponent = text.find('E') != std::string::npos;
    // Zero and infinity have their own texts and lie outside the range checked below.
    if (std::isfinite(v) && mag != 0) {
      // An E without a sign after it would make the next check fail, so "1E15" is not an allowed
      // layout.
      bool plainRange = text.find("E+") == std::string::npos && text.find("E-") == std::string::npos;
      ASSERT_EQ(exponent, !plainRange) << text;
      ASSERT_EQ(text.find('e'), std::string::npos) << text;
      if (!exponent) {
        ASSERT_TRUE(mag >= 0.0001f && mag < 1e15f) << text;
        // Applies only to texts with a point: "2.50" would fail, while "10" is fine.
        ASSERT_FALSE(text.find('.') != std::string::npos && text.back() == '0') << "trailing zero: " << text;
      }
    }
  }
}

TEST(XmlNumbersParse, FloatsInEverySchemaForm) {
  const float inf = std::numeric_limits<float>::infinity();
  struct {
    const char* text;
    float v;
  } ok[] = {{"1", 1},
            {"1.0", 1},
            {"+1", 1},
            {" 7 ", 7},
            {"\n\t7\r", 7},
            {".5", 0.5f},
            {"5.", 5},
            {"1e-5", 1e-5f},
            {"1E-05", 1e-5f},
            {"1.2345679E+08", 123456792},
            {"-0", -0.0f},
            {"0.1", 0.1f},
            {"1e39", inf},
            {"-1e39", -inf},
            {"1e-50", 0},
            {"1e400", inf},
            {"1e-400", 0},
            {"INF", inf},
            {"+INF", inf},
            {"-INF", -inf},
            {"1.40129846e-45", std::numeric_limits<float>::denorm_min()}};
  for (const auto& c : ok) {
    auto v = ParseFloat(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(std::bit_cast<uint32_t>(*v), std::bit_cast<uint32_t>(c.v)) << c.text;
  }
  EXPECT_TRUE(std::isnan(ParseFloat("NaN").value_or(0)));
  for (const char* bad : {"", " ", "inf", "nan", "Infinity", "1,5", "1.2.3", "e5", "1e", "1e+", "--1", "+-1", "0x10",
                          "1f", ". ", "1 2", "NAN", "+NaN"})
    EXPECT_FALSE(ParseFloat(bad)) << bad;
}

// ParseFloat reads the common form "[-]d+[.d+]" (up to 19 digits) on a fast
// path; with a space around it the same text takes the general path. Both
// must give the same float, including where a double rounding would land on
// a point halfway between two floats.
TEST(XmlNumbersParse, TheCommonDecimalFastPathAgreesWithTheGeneralPath) {
  struct {
    const char* text;
    float v;
  } exact[] = {{"16777217", 16777216},
               {"16777217.000000001", 16777218},
               {"16777216.999999999", 16777216},
               {"16777219", 16777220},
               {"0.33333334", 1.0f / 3},
               {"-12.5", -12.5f},
               {"-0.0", -0.0f},
               {"9007199254740993", 9007199254740992.0f},
               {"1.00000005960464478", 1.0000001f},
               {"1.00000005960464477", 1.0f},
               {"0.0000000000000000000001", 1e-22f}};
  for (const auto& c : exact) {
    auto v = ParseFloat(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(std::bit_cast<uint32_t>(*v), std::bit_cast<uint32_t>(c.v)) << c.text;
  }
  // Texts whose nearest double is exactly halfway between two floats while
  // the text itself is not: rounding that double again gives the wrong float.
  struct {
    const char* text;
    uint32_t bits;
  } doubleRounding[] = {{"27.90592861175537", 0x41df3f57},
                        {"42.52725791931152", 0x422a1be9},
                        {"2.999606966972351", 0x403ff98f},
                        {"7.98452353477478", 0x40ff8137}};
  for (const auto& c : doubleRounding) {
    auto v = ParseFloat(c.text);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(std::bit_cast<uint32_t>(*v), c.bits) << c.text;
  }

  std::vector<std::string> texts;
  for (const auto& c : exact) texts.emplace_back(c.text);
  for (const auto& c : doubleRounding) texts.emplace_back(c.text);
  std::mt19937 rng(777);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 100000; ++i) {
    float v = std::bit_cast<float>(bits(rng));
    if (std::isfinite(v)) texts.push_back(FormatFloat(v));
  }
  // Digit strings of every length up to past the fast path's limit, many of
  // them runs of 0 and 9 that sit next to halfway points.
  for (int i = 0; i < 100000; ++i) {
    std::string t = rng() % 4 ? "" : "-";
    int digits = 1 + static_cast<int>(rng() % 21);
    int dot = static_cast<int>(rng() % static_cast<uint32_t>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == dot && d > 0) t += '.';
      auto r = rng() % 10;
      t += static_cast<char>('0' + (rng() % 3 == 0 ? (r < 5 ? 0 : 9) : r));
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    auto fast = ParseFloat(t);
    auto general = ParseFloat(" " + t + " ");
    ASSERT_EQ(fast.has_value(), general.has_value()) << t;
    if (fast) {
      ASSERT_EQ(std::bit_cast<uint32_t>(*fast), std::bit_cast<uint32_t>(*general)) << t;
    }
  }
}

TEST(XmlNumbersParse, IntegersAndFlags) {
  struct {
    const char* text;
    int32_t v;
  } ok[] = {
      {"0", 0}, {"+3", 3}, {" 7 ", 7}, {"-40", -40}, {"007", 7}, {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}};
  for (const auto& c : ok) EXPECT_EQ(ParseInt(c.text), std::optional<int32_t>(c.v)) << c.text;
  for (const char* bad :
       {"", "-", "+", "1.0", "1e3", "2147483648", "-2147483649", "99999999999999999999", "0x1", "1 2", "١"})
    EXPECT_FALSE(ParseInt(bad)) << bad;

  EXPECT_EQ(ParseBool("true"), std::optional<bool>(true));
  EXPECT_EQ(ParseBool(" 1 "), std::optional<bool>(true));
  EXPECT_EQ(ParseBool("false"), std::optional<bool>(false));
  EXPECT_EQ(ParseBool("0"), std::optional<bool>(false));
  for (const char* bad : {"", "True", "FALSE", "yes", "2", "01"}) EXPECT_FALSE(ParseBool(bad)) << bad;
}

}  // namespace
