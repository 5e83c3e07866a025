// The floating-point charconv stand-in of the web build, held to the native
// charconv (and the stored-number table) on this build.
#include "platform/compat/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "../../data/FloatTable.h"
#include "data/XmlNumbers.h"

namespace {

using tav::compat::FloatFormat;

std::string Shim(double v, bool isFloat, FloatFormat f) {
  char buf[400];
  char* e = tav::compat::FloatToChars(buf, buf + sizeof buf, v, isFloat, f, true, 0);
  return e ? std::string(buf, e) : "<too small>";
}

template <class T>
std::string Native(T v, std::chars_format f) {
  char buf[400];
  // chars_format{} stands for the overload without a format.
  auto r =
      f == std::chars_format{} ? std::to_chars(buf, buf + sizeof buf, v) : std::to_chars(buf, buf + sizeof buf, v, f);
  return std::string(buf, r.ptr);
}

TEST(FloatChars, StoredNumberTableOnThisBuild) {
  for (const auto& c : float_table::kFormatted)
    EXPECT_EQ(XmlNumbers::FormatFloat(std::bit_cast<float>(c.bits)), c.text) << std::hex << c.bits;
  for (const auto& c : float_table::kParsed) {
    auto v = XmlNumbers::ParseFloat(c.text);
    ASSERT_EQ(v.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(std::bit_cast<uint32_t>(*v), c.bits) << c.text;
    }
  }
}

// Shortest digits: powers of two (where the gap below is half the gap above),
// the range ends, and random bit patterns, in every format, as float and double.
TEST(FloatChars, ShortestFormsMatchTheNativeCharconv) {
  std::vector<float> floats = {0.1f,
                               1e-7f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::bit_cast<float>(0x007FFFFFu)};
  for (int e = -149; e <= 127; ++e) floats.push_back(std::ldexp(1.0f, e));
  std::mt19937 rng(7);
  std::uniform_int_distribution<uint32_t> bits32;
  for (int i = 0; i < 60000; ++i) floats.push_back(std::bit_cast<float>(bits32(rng)));
  std::uniform_int_distribution<uint64_t> bits64;
  std::vector<double> doubles = {0.1, 1e-7, 5e-324, std::numeric_limits<double>::max(), 1e23, 9007199254740993.0};
  for (int e = -1074; e <= 1023; e += 7) doubles.push_back(std::ldexp(1.0, e));
  for (int i = 0; i < 20000; ++i) doubles.push_back(std::bit_cast<double>(bits64(rng)));

  const std::pair<FloatFormat, std::chars_format> formats[] = {
      {FloatFormat::kPlain, std::chars_format{}},
      {FloatFormat::kScientific, std::chars_format::scientific},
      {FloatFormat::kFixed, std::chars_format::fixed},
      {FloatFormat::kGeneral, std::chars_format::general}};
  int mismatches = 0;
  for (float v : floats) {
    if (std::isnan(v)) continue;
    for (auto [mine, theirs] : formats)
      if (Shim(v, true, mine) != Native(v, theirs) && ++mismatches < 10)
        ADD_FAILURE() << std::hexfloat << v << ": " << Shim(v, true, mine) << " vs " << Native(v, theirs);
  }
  for (double v : doubles) {
    if (std::isnan(v)) continue;
    for (auto [mine, theirs] : {formats[0], formats[1], formats[3]})
      if (Shim(v, false, mine) != Native(v, theirs) && ++mismatches < 10)
        ADD_FAILURE() << std::hexfloat << v << ": " << Shim(v, false, mine) << " vs " << Native(v, theirs);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(FloatChars, ParsingMatchesTheNativeCharconv) {
  const char* texts[] = {"0.1",  "1e-7",  "1E+39",  "3.4028236e38", "7e-46", "1.4e-45", "-0",   "inf", "-INFINITY",
                         "nan",  "1e",    "1e+",    ".5",           "5.",    ".",       "-",    "+1",  "0x10",
                         "1.5x", "00012", "1e-400", "2e308",        "12e",   "nan(1)",  "infx", " 1",  ""};
  for (const char* t : texts) {
    const char* end = t + std::strlen(t);
    float nf = 42, sf = 42;
    auto n = std::from_chars(t, end, nf, std::chars_format::general);
    double sd = 42;
    auto s = tav::compat::FloatFromChars(t, end, sd, true, FloatFormat::kGeneral);
    if (s.ok && !s.outOfRange) sf = static_cast<float>(sd);
    EXPECT_EQ(s.ok, n.ec != std::errc::invalid_argument) << t;
    EXPECT_EQ(s.outOfRange, n.ec == std::errc::result_out_of_range) << t;
    if (n.ec == std::errc()) {
      EXPECT_EQ(s.end, n.ptr) << t;
      if (!std::isnan(nf)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(sf), std::bit_cast<uint32_t>(nf)) << t;
      }
    }
  }
}

TEST(FloatChars, PrecisionFormsAndTooSmallBuffers) {
  char buf[8];
  EXPECT_EQ(std::string(buf, tav::compat::FloatToChars(buf, buf + 8, 2.345, false, FloatFormat::kFixed, false, 2)),
            "2.35");  // 2.345 is stored just above its decimal
  EXPECT_EQ(tav::compat::FloatToChars(buf, buf + 3, 123.5, false, FloatFormat::kFixed, true, 0), nullptr);
}

}  // namespace
