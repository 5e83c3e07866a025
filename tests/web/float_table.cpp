// The stored-number table on the web build (run with node): the stand-in
// for the missing floating-point charconv must give the native results.
#include <bit>
#include <cstdio>

#include "../data/FloatTable.h"
#include "data/XmlNumbers.h"

int main() {
  int failed = 0;
  for (const auto& c : float_table::kFormatted) {
    const std::string got = XmlNumbers::FormatFloat(std::bit_cast<float>(c.bits));
    if (got != c.text) {
      std::printf("format %08X: got %s, want %s\n", c.bits, got.c_str(), c.text);
      ++failed;
    }
  }
  for (const auto& c : float_table::kParsed) {
    auto v = XmlNumbers::ParseFloat(c.text);
    if (v.has_value() != c.ok || (c.ok && std::bit_cast<uint32_t>(*v) != c.bits)) {
      std::printf("parse \"%s\": got %s %08X, want %s %08X\n", c.text, v ? "ok" : "none",
                  v ? std::bit_cast<uint32_t>(*v) : 0u, c.ok ? "ok" : "none", c.bits);
      ++failed;
    }
  }
  std::printf("float table: %d of %zu cases differ\n", failed,
              std::size(float_table::kFormatted) + std::size(float_table::kParsed));
  return failed == 0 ? 0 : 1;
}
