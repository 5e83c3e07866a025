#include "data/NombreArchivo.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void Escape(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

bool UnsafeAscii(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return true;
  switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case '%':
    case '~':
    case '.':
      return true;
    default:
      return false;
  }
}

// Length of the valid UTF-8 sequence starting at s[i] (lead byte >= 0x80),
// or 0 when it is not one (stray continuation, overlong, surrogate, > U+10FFFF).
size_t Utf8Length(std::string_view s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  size_t n;
  uint32_t cp;
  if (c >= 0xC2 && c <= 0xDF)
    n = 2, cp = c & 0x1Fu;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3, cp = c & 0x0Fu;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4, cp = c & 0x07u;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3Fu);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsDeviceName(std::string_view s) {
  std::string up;
  for (char ch : s) up += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  static constexpr std::array<std::string_view, 4> kFixed = {"CON", "PRN", "AUX", "NUL"};
  for (auto d : kFixed)
    if (up == d) return true;
  return up.size() == 4 && (up.starts_with("COM") || up.starts_with("LPT")) && up[3] >= '1' && up[3] <= '9';
}

uint64_t Fnv1a64(std::string_view s) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char ch : s) {
    h ^= static_cast<unsigned char>(ch);
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace

std::string NombreArchivoSeguro(std::string_view nombre) {
  // A lone percent sign cannot come from another name, as real escapes carry two digits.
  if (nombre.empty()) return "%";
  std::string out;
  out.reserve(nombre.size());
  // Where each escape or character ends, so a cut never splits one.
  std::string::size_type lastCut = 0;
  constexpr size_t kKeep = kMaxStem - 17;  // room for "~" and 16 hex digits
  for (size_t i = 0; i < nombre.size();) {
    auto c = static_cast<unsigned char>(nombre[i]);
    if (c < 0x80) {
      // Only a space at either end is escaped, so " a b" becomes "%20a b".
      bool edgeSpace = c == ' ' && (i == 0 || i + 1 == nombre.size());
      if (UnsafeAscii(c) || edgeSpace)
        Escape(out, c);
      else
        out += static_cast<char>(c);
      ++i;
    } else if (size_t n = Utf8Length(nombre, i)) {
      out.append(nombre.substr(i, n));
      i += n;
    } else {
      Escape(out, c);
      ++i;
    }
    if (out.size() <= kKeep) lastCut = out.size();
  }
  // Escaping the first letter is enough to break the match: "CON" becomes "%43ON", which still
  // decodes to "CON".
  if (IsDeviceName(out)) {
    std::string escaped;
    Escape(escaped, static_cast<unsigned char>(out[0]));
    out = escaped + out.substr(1);
  }
  if (out.size() <= kMaxStem) return out;

  std::string cut = out.substr(0, lastCut);
  cut += '~';
  // Hashes the whole original name, not the cut text, so long names with the same beginning still
  // get different endings unless their hashes collide.
  uint64_t h = Fnv1a64(nombre);
  for (int shift = 60; shift >= 0; shift -= 4) cut += kHex[(h >> shift) & 0xF];
  return cut;
}

std::optional<std::string> NombreDesdeArchivo(std::string_view stem) {
  if (stem == "%") return std::string();
  std::string out;
  for (size_t i = 0; i < stem.size(); ++i) {
    char ch = stem[i];
    if (ch == '~') return std::nullopt;
    if (ch != '%') {
      out += ch;
      continue;
    }
    auto hex = [](char h) -> int {
      if (h >= '0' && h <= '9') return h - '0';
      if (h >= 'A' && h <= 'F') return h - 'A' + 10;
      return -1;
    };
    // Both digits must be present, so a stem ending in "%4" is refused; lowercase digits are
    // refused too, since Escape writes uppercase.
    if (i + 2 >= stem.size()) return std::nullopt;
    int hi = hex(stem[i + 1]), lo = hex(stem[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}
