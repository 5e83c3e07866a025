/*
 * Converts bytes to unpadded base64 text and back, with one 64-character table, picked by Tabla,
 * serving both directions.
 */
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
  // One character left over holds 6 bits, too few for a byte.
  if (s.size() % 4 == 1) return std::nullopt;
  int8_t valor[256];
  for (int8_t& v : valor) v = -1;
  const char* t = Tabla(a);
  for (int i = 0; i < 64; ++i) valor[static_cast<unsigned char>(t[i])] = static_cast<int8_t>(i);
  std::vector<unsigned char> out;
  out.reserve(s.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : s) {
    const int8_t v = valor[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    // acc gathers 6 bits per character and gives up a byte once 8 are waiting: for "TQ" the values
    // 19 and 16 make 1232, and 1232 >> 4 is 77, 'M'. Older bits sit above the byte and are masked
    // off by 0xff.
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<unsigned char>((acc >> bits) & 0xff));
    }
  }
  return out;
}

}  // namespace Base64
