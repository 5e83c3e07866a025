#include "data/XmlWriter.h"

#include <algorithm>
#include <array>
#include <cstring>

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
  for (size_t c = 0; c < 256; ++c)
    t[c] = kPlain[c] ? 1 : c == '&' ? 5 : (c == '<' || c == '>') ? 4 : c >= 0x10 ? 6 : 5;
  return t;
}();

// The escaped form of one character that is not plain; kEscapedLength bytes.
char* EscapeOne(char* p, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  switch (c) {
    case '&': std::memcpy(p, "&amp;", 5); return p + 5;
    case '<': std::memcpy(p, "&lt;", 4); return p + 4;
    case '>': std::memcpy(p, "&gt;", 4); return p + 4;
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

size_t EscapedLength(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += kEscapedLength[static_cast<unsigned char>(c)];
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
    if (kPlain[c]) *p++ = ch;
    else p = EscapeOne(p, c);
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

void XmlWriter::Leaf(std::string_view name, std::string_view text) {
  if (text.empty()) return Empty(name);
  char* p = StartLine(2 * name.size() + 5 + EscapedLength(text));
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

void XmlWriter::AppendEscaped(std::string& out, std::string_view text) {
  size_t at = out.size();
  out.resize(at + EscapedLength(text));
  PutEscaped(out.data() + at, text);
}
