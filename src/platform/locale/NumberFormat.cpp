/*
 * Looks up the decimal separator in the environment on first use, keeps it until it is replaced or
 * reset, and prints numbers with a separator the caller passes in.
 */
#include "platform/locale/NumberFormat.h"

#include <charconv>
#include <cstdlib>
#include <locale>
#include <optional>

namespace tav {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> s;
  return s;
}

std::string FromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* v = std::getenv(var);
    // An empty variable counts as unset, so the next one is tried.
    if (v && *v) return NumberFormat::SeparatorOfLocale(v);
  }
  return ".";
}

}  // namespace

std::string NumberFormat::SeparatorOfLocale(const std::string& name) {
  if (name.empty() || name == "C" || name == "POSIX") return ".";
  try {
    // The constructor throws when the system does not know the name.
    std::locale loc(name);
    return std::string(1, std::use_facet<std::numpunct<char>>(loc).decimal_point());
  } catch (const std::exception&) {
    return ".";
  }
}

const std::string& NumberFormat::DecimalSeparator() {
  if (!Override()) Override() = FromEnvironment();
  return *Override();
}

void NumberFormat::SetDecimalSeparator(std::string sep) { Override() = std::move(sep); }
void NumberFormat::ResetForTests() { Override().reset(); }

std::string NumberFormat::Fixed(double value, int decimals, const std::string& sep) {
  char buf[64];
  // to_chars ignores the process locale and writes '.', so the swap below can rely on it: 3.14159
  // with 2 decimals and "," gives "3,14".
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  std::string s(buf, res.ptr);
  if (size_t dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, sep);
  return s;
}

}  // namespace tav
