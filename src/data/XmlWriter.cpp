#include "data/XmlWriter.h"

XmlWriter::XmlWriter() {
  out_.reserve(1024);
  out_ += R"(<?xml version="1.0" encoding="utf-16"?>)";
}

void XmlWriter::Line() {
  out_ += '\n';
  out_.append(static_cast<size_t>(depth_) * 2, ' ');
}

void XmlWriter::Open(const char* name, const char* attributes) {
  Line();
  out_ += '<';
  out_ += name;
  out_ += attributes;
  out_ += '>';
  ++depth_;
}

void XmlWriter::Close(const char* name) {
  --depth_;
  Line();
  out_ += "</";
  out_ += name;
  out_ += '>';
}

void XmlWriter::Empty(const char* name, const char* attributes) {
  Line();
  out_ += '<';
  out_ += name;
  out_ += attributes;
  out_ += " />";
}

void XmlWriter::Leaf(const char* name, std::string_view text) {
  if (text.empty()) return Empty(name);
  Line();
  out_ += '<';
  out_ += name;
  out_ += '>';
  AppendEscaped(out_, text);
  out_ += "</";
  out_ += name;
  out_ += '>';
}

void XmlWriter::AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\t':
      case '\n': out += ch; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "&#x";
          if (c >= 0x10) out += kHex[c >> 4];
          out += kHex[c & 0xF];
          out += ';';
        } else {
          out += ch;
        }
    }
  }
}
