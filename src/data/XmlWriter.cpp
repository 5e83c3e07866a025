#include "data/XmlWriter.h"

XmlWriter::XmlWriter() {
  out_.reserve(16384);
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
  size_t run = 0;  // start of the pending run of characters written as they are
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    bool plain = c >= 0x20 ? (c != '&' && c != '<' && c != '>' && c != 0x7F) : (c == '\t' || c == '\n');
    if (plain) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: {
        char ref[6] = {'&', '#', 'x', 0, 0, 0};
        size_t n = 3;
        if (c >= 0x10) ref[n++] = kHex[c >> 4];
        ref[n++] = kHex[c & 0xF];
        ref[n++] = ';';
        out.append(ref, n);
      }
    }
  }
  out.append(text.data() + run, text.size() - run);
}
