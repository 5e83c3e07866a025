#pragma once
// Number and flag forms of the stored documents.
//
// Writing: 32-bit integers in plain decimal; floats in the shortest text that
// reads back to the same float — plain decimal for magnitudes from 1E-04 up
// to below 1E+15 ("1", "0.5", "0.33333334", "16777216"), otherwise a mantissa
// and an exponent with a sign and at least two digits ("1E-05", "1.2E-05",
// "1E+15", "3.4028235E+38"); "INF", "-INF", "NaN"; negative zero as "-0".
// Flags as "true" / "false".
//
// Reading accepts every XML Schema lexical form, with surrounding XML
// whitespace: integers with an optional sign ("+3", " 7 "); floats as
// decimals with optional exponent ("1e-5", ".5", "5.", "1.2345679E+08") and
// "INF", "+INF", "-INF", "NaN" (values beyond the float range read as
// infinity, below it as zero, as the schema's rounding says); flags "true",
// "false", "1", "0". Anything else is refused (nullopt).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace XmlNumbers {

std::string FormatFloat(float v);
std::string FormatInt(int32_t v);
// The same texts written into `out`, which has room for kFloatChars or
// kIntChars bytes; they return the end of the text (no terminating null).
inline constexpr size_t kFloatChars = 24;
inline constexpr size_t kIntChars = 12;
char* FormatFloatTo(char* out, float v);
char* FormatIntTo(char* out, int32_t v);
inline const char* FormatBool(bool v) { return v ? "true" : "false"; }

std::optional<float> ParseFloat(std::string_view text);
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace XmlNumbers
