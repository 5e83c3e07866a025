#include "data/XmlNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

}  // namespace

std::string FormatInt(int32_t v) { return std::to_string(v); }

std::string FormatFloat(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  if (v == 0) return std::signbit(v) ? "-0" : "0";

  // Shortest round-trip digits, then laid out in the fixed form.
  char sci[32];
  auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific);
  const char* end = res.ptr;  // sci holds d[.ddd]e[+-]XX
  const char* e = std::find(static_cast<const char*>(sci), end, 'e');
  char digits[16];
  int n = 0;
  for (const char* p = sci; p < e; ++p)
    if (*p != '.') digits[n++] = *p;
  int exp = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exp);

  char out[48];
  int o = 0;
  if (std::signbit(v)) out[o++] = '-';
  if (exp >= -4 && exp < 15) {
    if (exp < 0) {
      out[o++] = '0';
      out[o++] = '.';
      for (int z = 0; z < -exp - 1; ++z) out[o++] = '0';
      for (int d = 0; d < n; ++d) out[o++] = digits[d];
    } else {
      for (int d = 0; d <= exp || d < n; ++d) {
        if (d == exp + 1) out[o++] = '.';
        out[o++] = d < n ? digits[d] : '0';
      }
    }
  } else {
    out[o++] = digits[0];
    if (n > 1) {
      out[o++] = '.';
      for (int d = 1; d < n; ++d) out[o++] = digits[d];
    }
    out[o++] = 'E';
    out[o++] = exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    if (a < 10) out[o++] = '0';
    o = static_cast<int>(std::to_chars(out + o, out + sizeof out, a).ptr - out);
  }
  return std::string(out, static_cast<size_t>(o));
}

std::optional<float> ParseFloat(std::string_view text) {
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
