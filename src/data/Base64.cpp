#include "data/Base64.h"

#include <cstdint>

namespace Base64 {
namespace {
constexpr char kEstandar[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
const char* Tabla(Alfabeto a) { return a == Alfabeto::Url ? kUrl : kEstandar; }
}  // namespace

std::string Codificar(const unsigned char* b, size_t n, Alfabeto a) {
  const char* t = Tabla(a);
  std::string out;
  // The exact unpadded length, rounded up: 1 byte gives 2 characters, 2 give 3 and 3 give 4.
  out.reserve((n * 4 + 2) / 3);
  for (size_t i = 0; i < n; i += 3) {
    uint32_t v = static_cast<uint32_t>(b[i]) << 16;
    if (i + 1 < n) v |= static_cast<uint32_t>(b[i + 1]) << 8;
    if (i + 2 < n) v |= b[i + 2];
    out += t[(v >> 18) & 63];
    out += t[(v >> 12) & 63];
    if (i + 1 < n) out += t[(v >> 6) & 63];
    if (i + 2 < n) out += t[v & 63];
  }
  return out;
}

std::optional<std::vector<unsigned char>> Decodificar(std::string_view s, Alfabeto a) {
  while (!s.empty() && s.back() == '=') s.remove_suffix(1);
  if (s.size() % 4 == 1) return std::nullopt;
  int8_t valor[256];
  for (int8_t& v : valor) v = -1;
  const char* t = Tabla(a);
  for (int i = 0; i < 64; ++i) valor[static_cast<unsigned char>(t[i])] = static_cast<int8_t>(i);
  // Written by index into a buffer of the final size: a character file's
  // picture is megabytes, decoded on the frame that opens it.
  std::vector<unsigned char> out(s.size() / 4 * 3 + (s.size() % 4 == 0 ? 0 : s.size() % 4 - 1));
  unsigned char* o = out.data();
  const auto* c = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0;
  for (; i + 4 <= s.size(); i += 4) {
    const int8_t a0 = valor[c[i]], a1 = valor[c[i + 1]], a2 = valor[c[i + 2]], a3 = valor[c[i + 3]];
    if ((a0 | a1 | a2 | a3) < 0) return std::nullopt;
    const uint32_t v = static_cast<uint32_t>(a0) << 18 | static_cast<uint32_t>(a1) << 12 |
                       static_cast<uint32_t>(a2) << 6 | static_cast<uint32_t>(a3);
    *o++ = static_cast<unsigned char>(v >> 16);
    *o++ = static_cast<unsigned char>(v >> 8);
    *o++ = static_cast<unsigned char>(v);
  }
  uint32_t acc = 0;
  int bits = 0;
  for (; i < s.size(); ++i) {
    const int8_t v = valor[c[i]];
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      *o++ = static_cast<unsigned char>((acc >> bits) & 0xff);
    }
  }
  return out;
}

}  // namespace Base64
