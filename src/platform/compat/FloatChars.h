#pragma once
// Shortest round-trip float formatting and strict float parsing with the
// exact contract of <charconv>'s floating-point to_chars / from_chars, built
// on the C library's correctly rounded printf and strtod. The web build's
// standard library has no floating-point charconv; its <charconv> shim
// forwards to these, and a native test holds them to the native charconv.
//
// ToChars without a precision writes the shortest digits that read back to
// the same value (the nearest such digits when several are that short): in
// `scientific` as d[.ddd]e±XX, in `fixed` as plain digits, in `general` as
// printf's %g does with its default precision (fixed when -4 <= exponent < 6), and
// with no format (kPlain) whichever of fixed and scientific is shorter
// (fixed on a tie). With a
// precision, the printf forms %.*e, %.*f, %.*g. Returns the end written, or
// nullptr when [first, last) is too small.
//
// FromChars reads [-]digits[.digits][e[±]digits] (as the format allows), inf,
// infinity, nan and nan(chars), with no leading space or '+'. `ok` false:
// no number at `first`. `outOfRange`: the number is beyond the type's range
// (overflow, or a non-zero number that rounds to zero); `value` is then left
// as it was.
#include <cstddef>

namespace tav::compat {

enum class FloatFormat { kPlain = 0, kScientific = 1, kFixed = 2, kGeneral = 3 };

char* FloatToChars(char* first, char* last, double value, bool isFloat, FloatFormat fmt, bool shortest, int precision);

struct FloatParse {
  const char* end = nullptr;
  bool ok = false;
  bool outOfRange = false;
};
FloatParse FloatFromChars(const char* first, const char* last, double& value, bool isFloat, FloatFormat fmt);

}  // namespace tav::compat
