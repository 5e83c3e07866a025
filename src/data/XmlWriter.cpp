#include "data/XmlWriter.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "data/XmlChars.h"
#include "data/XmlReader.h"

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-16"?>)";

// Characters written as they are: printable ASCII except & < > and DEL, tab,
// line feed, and every byte of a multi-byte UTF-8 sequence.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> t{};
  for (size_t c = 0; c < 256; ++c)
    t[c] = c >= 0x20 ? (c != '&' && c != '<' && c != '>' && c != 0x7F) : (c == '\t' || c == '\n');
  return t;
}();

// The length of each character's escaped form.
constexpr std::array<unsigned char, 256> kEscapedLength = [] {
  std::array<unsigned char, 256> t{};
  for (size_t c = 0; c < 256; ++c) t[c] = kPlain[c] ? 1 : c == '&' ? 5 : (c == '<' || c == '>') ? 4 : c >= 0x10 ? 6 : 5;
  return t;
}();

// Per byte, in one table: the escaped length in the low bits, and kLook
// for a byte that needs a closer look before it is written (a control
// character XML cannot carry, or a byte of a multi-byte sequence, which must
// be valid UTF-8).
constexpr unsigned char kLook = 0x80;
constexpr std::array<unsigned char, 256> kLengthAndLook = [] {
  std::array<unsigned char, 256> t{};
  for (size_t c = 0; c < 256; ++c) {
    bool look = c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r');
    t[c] = static_cast<unsigned char>(kEscapedLength[c] | (look ? kLook : 0));
  }
  return t;
}();

// The escaped form of one character that is not plain; kEscapedLength bytes.
char* EscapeOne(char* p, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  switch (c) {
    case '&':
      std::memcpy(p, "&amp;", 5);
      return p + 5;
    case '<':
      std::memcpy(p, "&lt;", 4);
      return p + 4;
    case '>':
      std::memcpy(p, "&gt;", 4);
      return p + 4;
    default:
      *p++ = '&';
      *p++ = '#';
      *p++ = 'x';
      if (c >= 0x10) *p++ = kHex[c >> 4];
      *p++ = kHex[c & 0xF];
      *p++ = ';';
      return p;
  }
}

// The escaped length of `text`; `look` is set when a byte needs a closer look.
size_t EscapedLength(std::string_view text, bool& look) {
  size_t n = 0;
  unsigned l = 0;
  for (char c : text) {
    unsigned t = kLengthAndLook[static_cast<unsigned char>(c)];
    n += t & 0x7F;
    l |= t;
  }
  look = (l & kLook) != 0;
  return n;
}

// Names and attributes are short: a byte loop beats a call to memcpy.
char* Put(char* p, std::string_view s) {
  if (s.size() > 32) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
  }
  for (char c : s) *p++ = c;
  return p;
}

char* PutEscaped(char* p, std::string_view text) {
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (kPlain[c])
      *p++ = ch;
    else
      p = EscapeOne(p, c);
  }
  return p;
}

}  // namespace

XmlWriter::XmlWriter() {
  out_.resize(16384);
  std::memcpy(out_.data(), kDeclaration.data(), kDeclaration.size());
  size_ = kDeclaration.size();
}

char* XmlWriter::StartLine(size_t length) {
  size_t indent = static_cast<size_t>(depth_) * 2;
  size_t need = size_ + 1 + indent + length;
  if (need > out_.size()) out_.resize(std::max(need, out_.size() * 2));
  char* p = out_.data() + size_;
  *p++ = '\n';
  std::memset(p, ' ', indent);
  return p + indent;
}

void XmlWriter::Open(std::string_view name, std::string_view attributes) {
  char* p = StartLine(name.size() + attributes.size() + 2);
  *p++ = '<';
  p = Put(p, name);
  p = Put(p, attributes);
  *p++ = '>';
  EndLine(p);
  ++depth_;
}

void XmlWriter::Close(std::string_view name) {
  --depth_;
  char* p = StartLine(name.size() + 3);
  *p++ = '<';
  *p++ = '/';
  p = Put(p, name);
  *p++ = '>';
  EndLine(p);
}

void XmlWriter::Empty(std::string_view name, std::string_view attributes) {
  char* p = StartLine(name.size() + attributes.size() + 4);
  *p++ = '<';
  p = Put(p, name);
  p = Put(p, attributes);
  *p++ = ' ';
  *p++ = '/';
  *p++ = '>';
  EndLine(p);
}

tav::Result<std::string> XmlWriter::Take() {
  if (!error_.empty()) return tav::Fail(std::move(error_));
  if (size_ > XmlReader::kMaxDocumentBytes)
    return tav::Fail("the document would be " + XmlReader::Megabytes(size_) + "; documents over " +
                     XmlReader::Megabytes(XmlReader::kMaxDocumentBytes) + " cannot be read back, so it is not written");
  out_.resize(size_);
  return std::move(out_);
}

void XmlWriter::Leaf(std::string_view name, std::string_view text) {
  if (text.empty()) return Empty(name);
  bool look = false;
  size_t escaped = EscapedLength(text, look);
  if (look) {
    if (auto why = XmlChars::ValueProblem(text)) {
      Refuse("cannot write " + std::string(name) + ": the text " + *why + ", which XML cannot carry");
      return;
    }
  }
  char* p = StartLine(2 * name.size() + 5 + escaped);
  *p++ = '<';
  p = Put(p, name);
  *p++ = '>';
  p = PutEscaped(p, text);
  *p++ = '<';
  *p++ = '/';
  p = Put(p, name);
  *p++ = '>';
  EndLine(p);
}

void XmlWriter::LeafPlain(std::string_view name, std::string_view text) {
  if (text.empty()) return Empty(name);
  char* p = StartLine(2 * name.size() + 5 + text.size());
  *p++ = '<';
  p = Put(p, name);
  *p++ = '>';
  p = Put(p, text);
  *p++ = '<';
  *p++ = '/';
  p = Put(p, name);
  *p++ = '>';
  EndLine(p);
}
