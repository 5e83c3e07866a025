#include "platform/compat/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tav::compat {
namespace {

bool RoundTrips(const char* text, double v, bool isFloat) {
  if (isFloat) return std::strtof(text, nullptr) == static_cast<float>(v);
  return std::strtod(text, nullptr) == v;
}

// Adds `step` (+1 or -1) to the last digit of the decimal digit string; a
// carry out of the first digit or a borrow to an empty string gives false.
bool StepDigits(std::string& d, int& exp, int step) {
  int i = static_cast<int>(d.size()) - 1;
  if (step > 0) {
    while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      d.insert(d.begin(), '1');
      d.pop_back();
      ++exp;
      return true;
    }
    ++d[static_cast<size_t>(i)];
    return true;
  }
  while (i >= 0 && d[static_cast<size_t>(i)] == '0') d[static_cast<size_t>(i--)] = '9';
  if (i < 0) return false;
  --d[static_cast<size_t>(i)];
  if (d[0] == '0') {
    if (d.size() == 1) return false;
    d.erase(d.begin());
    d.push_back('9');
    --exp;
  }
  return true;
}

std::string SciText(const std::string& d, int exp) {
  std::string s(1, d[0]);
  if (d.size() > 1) s += "." + d.substr(1);
  char e[16];
  std::snprintf(e, sizeof e, "e%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  return s + e;
}

// Shortest digits d (no leading or trailing zeros beyond one digit) and
// decimal exponent of |v| > 0 such that d.ddd × 10^exp reads back as v; of
// equally short candidates, the nearest to v.
void ShortestDigits(double v, bool isFloat, std::string& digits, int& exp) {
  const int maxDigits = isFloat ? 9 : 17;
  char buf[64];
  for (int p = 0; p < maxDigits; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p, v);
    std::string s(buf);
    size_t e = s.find('e');
    std::string d = s.substr(0, 1) + (p > 0 ? s.substr(2, e - 2) : "");
    int x = std::atoi(s.c_str() + e + 1);
    if (RoundTrips(buf, v, isFloat)) {
      digits = d;
      exp = x;
      break;
    }
    // The nearest p+1-digit decimal may fall just outside a bound that lies
    // nearer on its side (at a power of two the lower gap is half the upper
    // one); the neighbour on the other side may still read back.
    bool found = false;
    for (int step : {+1, -1}) {
      std::string n = d;
      int nx = x;
      if (!StepDigits(n, nx, step)) continue;
      if (RoundTrips(SciText(n, nx).c_str(), v, isFloat)) {
        digits = n;
        exp = nx;
        found = true;
        break;
      }
    }
    if (found) break;
    if (p == maxDigits - 1) {
      std::snprintf(buf, sizeof buf, "%.*e", maxDigits - 1, v);
      s = buf;
      e = s.find('e');
      digits = s.substr(0, 1) + s.substr(2, e - 2);
      exp = std::atoi(s.c_str() + e + 1);
    }
  }
  if (digits.empty()) {
    std::snprintf(buf, sizeof buf, "%.*e", maxDigits - 1, v);
    std::string s(buf);
    size_t e = s.find('e');
    digits = s.substr(0, 1) + s.substr(2, e - 2);
    exp = std::atoi(s.c_str() + e + 1);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string FixedText(const std::string& d, int exp) {
  const int n = static_cast<int>(d.size());
  if (exp < 0) return "0." + std::string(static_cast<size_t>(-exp - 1), '0') + d;
  if (exp + 1 >= n) return d + std::string(static_cast<size_t>(exp + 1 - n), '0');
  return d.substr(0, static_cast<size_t>(exp + 1)) + "." + d.substr(static_cast<size_t>(exp + 1));
}

char* Put(char* first, char* last, const std::string& s) {
  if (static_cast<size_t>(last - first) < s.size()) return nullptr;
  std::memcpy(first, s.data(), s.size());
  return first + s.size();
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

bool MatchWord(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p)
    if (p >= last || (*p | 0x20) != *word) return false;
  return true;
}

}  // namespace

char* FloatToChars(char* first, char* last, double v, bool isFloat, FloatFormat fmt, bool shortest, int precision) {
  std::string sign = std::signbit(v) ? "-" : "";
  if (std::isnan(v)) return Put(first, last, sign + "nan");
  if (std::isinf(v)) return Put(first, last, sign + "inf");
  if (!shortest) {
    const char* conv = fmt == FloatFormat::kScientific ? "%.*e" : fmt == FloatFormat::kFixed ? "%.*f" : "%.*g";
    int n = std::snprintf(nullptr, 0, conv, precision, v);
    std::string s(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), conv, precision, v);
    s.pop_back();
    return Put(first, last, s);
  }
  const double a = std::fabs(v);
  if (a == 0) {
    return Put(first, last, sign + (fmt == FloatFormat::kScientific ? "0e+00" : "0"));
  }
  std::string d;
  int exp = 0;
  ShortestDigits(a, isFloat, d, exp);
  if (fmt == FloatFormat::kScientific) return Put(first, last, sign + SciText(d, exp));
  // The fixed form of a whole number keeps every digit of its exact value,
  // as printf %.0f writes it.
  auto fixedText = [&] {
    if (exp + 1 < static_cast<int>(d.size())) return FixedText(d, exp);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", a);
    return std::string(buf);
  };
  if (fmt == FloatFormat::kFixed) return Put(first, last, sign + fixedText());
  if (fmt == FloatFormat::kGeneral) {
    // printf's %g rule with its default precision of 6 (as the native
    // charconv does), the shortest digits in either form.
    const bool fixed = exp >= -4 && exp < 6;
    return Put(first, last, sign + (fixed ? fixedText() : SciText(d, exp)));
  }
  std::string sci = SciText(d, exp), fix = fixedText();
  return Put(first, last, sign + (fix.size() <= sci.size() ? fix : sci));
}

FloatParse FloatFromChars(const char* first, const char* last, double& value, bool isFloat, FloatFormat fmt) {
  FloatParse r;
  const char* p = first;
  bool negative = p < last && *p == '-';
  if (negative) ++p;
  std::string text = negative ? "-" : "";
  if (MatchWord(p, last, "inf") || MatchWord(p, last, "nan")) {
    bool inf = MatchWord(p, last, "inf");
    const char* e = p + 3;
    if (inf && MatchWord(p, last, "infinity")) e = p + 8;
    if (!inf && e < last && *e == '(') {
      const char* q = e + 1;
      while (q < last && (Digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
      if (q < last && *q == ')') e = q + 1;
    }
    double x = inf ? HUGE_VAL : std::nan("");
    value = negative ? -x : x;
    if (isFloat) value = static_cast<float>(value);
    r.end = e;
    r.ok = true;
    return r;
  }
  bool nonZero = false;
  size_t mantissa = 0;
  for (; p < last && Digit(*p); ++p, ++mantissa) {
    text += *p;
    nonZero |= *p != '0';
  }
  if (p < last && *p == '.') {
    const char* dot = p++;
    size_t frac = 0;
    std::string f = ".";
    for (; p < last && Digit(*p); ++p, ++frac) {
      f += *p;
      nonZero |= *p != '0';
    }
    if (mantissa + frac == 0) return r;
    if (frac == 0 && mantissa == 0) p = dot;
    text += f;
    mantissa += frac;
  }
  if (mantissa == 0) return r;
  const bool expAllowed = fmt != FloatFormat::kFixed;
  const bool expRequired = fmt == FloatFormat::kScientific;
  bool hadExp = false;
  if (expAllowed && p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    std::string e = "e";
    if (q < last && (*q == '+' || *q == '-')) e += *q++;
    if (q < last && Digit(*q)) {
      for (; q < last && Digit(*q); ++q) e += *q;
      text += e;
      p = q;
      hadExp = true;
    }
  }
  if (expRequired && !hadExp) return r;
  errno = 0;
  double x = isFloat ? static_cast<double>(std::strtof(text.c_str(), nullptr)) : std::strtod(text.c_str(), nullptr);
  r.end = p;
  r.ok = true;
  if (std::isinf(x) || (x == 0 && nonZero)) {
    r.outOfRange = true;
    return r;
  }
  value = x;
  return r;
}

}  // namespace tav::compat
