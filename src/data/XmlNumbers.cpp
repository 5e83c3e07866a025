#include "data/XmlNumbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace XmlNumbers {
namespace {

std::string_view TrimXmlSpace(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The xs:decimal-with-exponent lexical form: [+-]? (d+ (. d*)? | . d+) ([eE] [+-]? d+)?
bool IsSchemaFloat(std::string_view s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < n && IsDigit(s[i])) ++i, ++intDigits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && IsDigit(s[i])) ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == n;
}

// The common form "[-]d+[.d+]" with at most 19 digits, read exactly: the
// digits as an integer m up to 2^53 and k fraction digits up to 22, so that m
// and 10^k are exact doubles and m / 10^k is the correctly rounded double of
// the value. Rounding that double to float is then the correctly rounded
// float, unless the double lies exactly halfway between two floats (the
// value itself or a double rounding); nullopt there and for every other
// form, which the general path reads.
std::optional<float> ParseCommonDecimal(std::string_view s) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0, n = s.size();
  bool negative = i < n && s[i] == '-';
  if (negative) ++i;
  uint64_t m = 0;
  size_t digitsStart = i;
  for (; i < n && IsDigit(s[i]); ++i) m = m * 10 + static_cast<uint64_t>(s[i] - '0');
  size_t intDigits = i - digitsStart, fracDigits = 0;
  if (intDigits == 0) return std::nullopt;
  if (i < n && s[i] == '.') {
    size_t fracStart = ++i;
    for (; i < n && IsDigit(s[i]); ++i) m = m * 10 + static_cast<uint64_t>(s[i] - '0');
    fracDigits = i - fracStart;
    if (fracDigits == 0) return std::nullopt;
  }
  // 19 digits cannot overflow 64 bits; the checks after use the exact m.
  if (i != n || intDigits + fracDigits > 19 || m > (uint64_t{1} << 53) || fracDigits > 22) return std::nullopt;
  double q = static_cast<double>(m) / kPow10[fracDigits];
  // A float has 29 fewer fraction bits than a double: halfway is the 29th bit
  // alone. (q is 0 or at least 1e-22, always a normal float.)
  if ((std::bit_cast<uint64_t>(q) & 0x1FFFFFFF) == 0x10000000) return std::nullopt;
  auto f = static_cast<float>(q);
  return negative ? -f : f;
}

}  // namespace

char* FormatIntTo(char* out, int32_t v) { return std::to_chars(out, out + kIntChars, v).ptr; }

std::string FormatInt(int32_t v) {
  char text[kIntChars];
  return std::string(text, FormatIntTo(text, v));
}

char* FormatFloatTo(char* out, float v) {
  auto put = [out](std::string_view s) {
    std::memcpy(out, s.data(), s.size());
    return out + s.size();
  };
  if (std::isnan(v)) return put("NaN");
  if (std::isinf(v)) return put(v > 0 ? "INF" : "-INF");
  if (v == 0) return put(std::signbit(v) ? "-0" : "0");
  // Whole numbers up to 2^24 in magnitude: neighbouring floats are at most 1
  // apart there, so the shortest text that reads back is every digit of the
  // integer, which is also the plain layout below.
  if (std::fabs(v) <= 16777216.0f && std::trunc(v) == v) return FormatIntTo(out, static_cast<int32_t>(v));

  // Shortest round-trip digits, then laid out in the fixed form.
  char sci[32];
  const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific).ptr;
  // sci holds d[.ddd]e[+-]XX
  const char* e = sci + 1;
  while (*e != 'e') ++e;
  char digits[16];
  int n = 1;
  digits[0] = sci[0];
  for (const char* p = sci + 2; p < e; ++p) digits[n++] = *p;
  const char* x = e + 1;
  bool negativeExp = *x == '-';
  if (*x == '+' || *x == '-') ++x;
  int exp = 0;
  for (; x < end; ++x) exp = exp * 10 + (*x - '0');
  if (negativeExp) exp = -exp;

  char* o = out;
  if (std::signbit(v)) *o++ = '-';
  if (exp >= -4 && exp < 15) {
    if (exp < 0) {
      *o++ = '0';
      *o++ = '.';
      for (int z = 0; z < -exp - 1; ++z) *o++ = '0';
      for (int d = 0; d < n; ++d) *o++ = digits[d];
    } else {
      for (int d = 0; d <= exp || d < n; ++d) {
        if (d == exp + 1) *o++ = '.';
        *o++ = d < n ? digits[d] : '0';
      }
    }
  } else {
    *o++ = digits[0];
    if (n > 1) {
      *o++ = '.';
      for (int d = 1; d < n; ++d) *o++ = digits[d];
    }
    *o++ = 'E';
    *o++ = exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    if (a < 10) *o++ = '0';
    o = std::to_chars(o, out + kFloatChars, a).ptr;
  }
  return o;
}

std::string FormatFloat(float v) {
  char text[kFloatChars];
  return std::string(text, FormatFloatTo(text, v));
}

std::optional<float> ParseFloat(std::string_view text) {
  // Stored numbers are nearly always the common form with no spaces.
  if (auto common = ParseCommonDecimal(text)) return common;
  std::string_view s = TrimXmlSpace(text);
  if (s == "INF" || s == "+INF") return std::numeric_limits<float>::infinity();
  if (s == "-INF") return -std::numeric_limits<float>::infinity();
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (!IsSchemaFloat(s)) return std::nullopt;

  bool negative = s.front() == '-';
  if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
  float v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Out of the float range: a double tells overflow from underflow (and a
    // value beyond even the double range is decided by the exponent's sign).
    double d = 0;
    auto rd = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    if (rd.ec == std::errc()) {
      v = static_cast<float>(d);
    } else {
      size_t ePos = s.find_first_of("eE");
      bool tiny = ePos != std::string_view::npos && ePos + 1 < s.size() && s[ePos + 1] == '-';
      v = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    }
  } else if (res.ec != std::errc() || res.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  std::string_view s = TrimXmlSpace(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  for (char c : s)
    if (!IsDigit(c)) return std::nullopt;
  int64_t v = 0;
  for (char c : s) {
    v = v * 10 + (c - '0');
    if (v > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(v);
}

std::optional<bool> ParseBool(std::string_view text) {
  std::string_view s = TrimXmlSpace(text);
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

}  // namespace XmlNumbers
