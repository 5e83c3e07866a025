#pragma once
// Stored numbers and their text, as the desktop build writes and reads them.
// The web build's standard library has no floating-point charconv of its
// own: its stand-in must give these exact results too (tests/web/float_table
// checks the web build against this same table).
#include <cstdint>

namespace float_table {

struct Formatted {
  uint32_t bits;
  const char* text;
};
inline constexpr Formatted kFormatted[] = {
    {0x3DCCCCCDu, "0.1"},
    {0x33D6BF95u, "1E-07"},
    {0x7F7FFFFFu, "3.4028235E+38"},  // largest normal
    {0xFF7FFFFFu, "-3.4028235E+38"},
    {0x00800000u, "1.1754944E-38"},  // smallest normal
    {0x007FFFFFu, "1.1754942E-38"},  // largest subnormal
    {0x00000001u, "1E-45"},          // smallest subnormal
    {0x00000005u, "7E-45"},
    {0x3E99999Au, "0.3"},
    {0x40200000u, "2.5"},
    {0x42C80000u, "100"},
    {0x501502F9u, "10000000000"},
    {0x47F12065u, "123456.79"},
    {0x40490FDBu, "3.1415927"},
    {0x3EAAAAABu, "0.33333334"},
    {0x4B800000u, "16777216"},
    {0x4C000000u, "33554432"},
    {0x38D1B717u, "0.0001"},
    {0x38D1B70Au, "9.99999E-05"},
    {0x7E967699u, "1E+38"},
    {0x3900F990u, "0.000123"},
    {0x477FE000u, "65504"},
    {0x1DFBDC0Bu, "6.6666666E-21"},
    {0x00000000u, "0"},
    {0x80000000u, "-0"},
};

struct Parsed {
  const char* text;
  bool ok;
  uint32_t bits;
};
inline constexpr Parsed kParsed[] = {
    {"0.1", true, 0x3DCCCCCDu},
    {"1E-07", true, 0x33D6BF95u},
    {"1e-7", true, 0x33D6BF95u},
    {"3.4028235E+38", true, 0x7F7FFFFFu},
    {"3.4028236E+38", true, 0x7F800000u},  // past the largest float by more than half a step
    {"1E+39", true, 0x7F800000u},
    {"1.1754944E-38", true, 0x00800000u},
    {"1.1754942E-38", true, 0x007FFFFFu},
    {"1E-45", true, 0x00000001u},
    {"1.4E-45", true, 0x00000001u},
    {"7E-46", true, 0x00000000u},  // below half the smallest subnormal
    {"1E-46", true, 0x00000000u},
    {"0.30000001", true, 0x3E99999Au},
    {"-0", true, 0x80000000u},
    {"123456.79", true, 0x47F12065u},
    {"16777217", true, 0x4B800000u},  // halfway: to even
    {"2.5E+10", true, 0x50BA43B7u},
    {" 42 ", true, 0x42280000u},
    {"+1.5", true, 0x3FC00000u},
    {".5", true, 0x3F000000u},
    {"5.", true, 0x40A00000u},
    {"1e", false, 0},
    {"abc", false, 0},
    {"0x10", false, 0},
};

}  // namespace float_table
