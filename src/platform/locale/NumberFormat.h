#pragma once
// The user's number format for numbers shown on screen. Only the decimal
// separator is used so far.
#include <string>

namespace tav {

class NumberFormat {
 public:
  // The decimal separator of the user's locale (LC_ALL, else LC_NUMERIC,
  // else LANG, as the C library reads them); "." when none is set or the
  // named locale is not installed. Read once; SetDecimalSeparator replaces
  // it (tests, a device that reports its own).
  static const std::string& DecimalSeparator();
  static void SetDecimalSeparator(std::string sep);
  static void ResetForTests();

  // The separator a locale name gives ("de_DE.UTF-8" -> ","); "." when the
  // locale is unknown here.
  static std::string SeparatorOfLocale(const std::string& name);

  // `value` with exactly `decimals` decimals (rounded to nearest) and `sep`
  // between the whole and the fraction part, whatever the process locale is.
  static std::string Fixed(double value, int decimals, const std::string& sep);
};

}  // namespace tav
