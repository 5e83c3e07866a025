/*
 * Guesses a document's encoding from its leading bytes and rewrites the other encodings as UTF-8.
 * The result of Detect is meant to be passed to ToUtf8, which decodes one code point at a time and
 * hands it to AppendUtf8. No state is kept between calls.
 */
#include "data/XmlEncoding.h"

#include <cctype>
#include <cstdint>

namespace XmlEncoding {
namespace {

using tav::Fail;

unsigned Byte(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// The value of encoding="..." in a declaration at the start, lower-cased.
std::string DeclaredEncoding(std::string_view raw) {
  size_t end = raw.find("?>");
  if (end == std::string_view::npos) return {};
  std::string_view decl = raw.substr(0, end);
  size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return {};
  // Either quote character may open the value, and the same one must close it. A missing piece
  // gives an empty name, which Detect treats as UTF-8.
  size_t q = decl.find_first_of("\"'", at);
  if (q == std::string_view::npos) return {};
  size_t close = decl.find(decl[q], q + 1);
  if (close == std::string_view::npos) return {};
  std::string name(decl.substr(q + 1, close - q - 1));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

Encoding Detect(std::string_view raw) {
  if (raw.size() < 4) return Encoding::Utf8;
  unsigned d0 = Byte(raw, 0), d1 = Byte(raw, 1), d2 = Byte(raw, 2), d3 = Byte(raw, 3);
  if (d0 == 0 && d1 == 0 && d2 == 0xFE && d3 == 0xFF) return Encoding::Utf32BE;
  // Must precede the UTF-16LE test: FF FE 00 00 also begins with that encoding's mark, FF FE. The
  // '<' tests below are ordered for the same reason.
  if (d0 == 0xFF && d1 == 0xFE && d2 == 0 && d3 == 0) return Encoding::Utf32LE;
  if (d0 == 0xFE && d1 == 0xFF) return Encoding::Utf16BE;
  if (d0 == 0xFF && d1 == 0xFE) return Encoding::Utf16LE;
  if (d0 == 0xEF && d1 == 0xBB && d2 == 0xBF) return Encoding::Utf8;
  if (d0 == 0 && d1 == 0 && d2 == 0 && d3 == '<') return Encoding::Utf32BE;
  if (d0 == '<' && d1 == 0 && d2 == 0 && d3 == 0) return Encoding::Utf32LE;
  if (d0 == 0 && d1 == '<') return Encoding::Utf16BE;
  if (d0 == '<' && d1 == 0) return Encoding::Utf16LE;
  if (raw.substr(0, 5) == "<?xml") {
    std::string name = DeclaredEncoding(raw);
    if (name == "iso-8859-1" || name == "latin1") return Encoding::Latin1;
  }
  return Encoding::Utf8;
}

// Does not check cp, so callers must rule out surrogates and values past U+10FFFF. U+00E9 takes
// the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

tav::Result<std::string> ToUtf8(std::string_view raw, Encoding e) {
  std::string out;
  out.reserve(raw.size());
  auto at = [](size_t i) { return " at byte " + std::to_string(i); };
  if (e == Encoding::Latin1) {
    for (char c : raw) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
  }
  // Utf8 must not get here: it would be read as big-endian 16-bit units.
  const bool wide = e == Encoding::Utf32LE || e == Encoding::Utf32BE;
  const bool little = e == Encoding::Utf16LE || e == Encoding::Utf32LE;
  const size_t unit = wide ? 4 : 2;
  auto read = [&](size_t i) -> uint32_t {
    uint32_t v = 0;
    for (size_t k = 0; k < unit; ++k) {
      // Takes the most significant byte first in either order, so 3C 00 in UTF-16LE reads as
      // 0x003C.
      uint32_t b = Byte(raw, little ? i + unit - 1 - k : i + k);
      v = (v << 8) | b;
    }
    return v;
  };
  size_t i = 0;
  if (raw.size() >= unit && read(0) == 0xFEFF) i = unit;
  for (; i < raw.size(); i += unit) {
    if (i + unit > raw.size()) return Fail("truncated text" + at(i));
    uint32_t cp = read(i);
    if (!wide && cp >= 0xD800 && cp <= 0xDBFF) {
      // With no room for a second unit, low is 0 and fails the range check below.
      uint32_t low = i + 2 * unit <= raw.size() ? read(i + unit) : 0;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("unpaired surrogate in UTF-16" + at(i));
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step skips the low half, and
      // the loop then skips the high one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += unit;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      return Fail("unpaired surrogate" + at(i));
    } else if (cp > 0x10FFFF) {
      return Fail("code unit past U+10FFFF" + at(i));
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace XmlEncoding
