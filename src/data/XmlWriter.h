#pragma once
// XmlWriter: builds a stored document line by line in the one fixed layout —
// the declaration, then each element on its own line indented two spaces per
// level, "\n" between lines and none after the last. Used by Helper only.
//
// Lines are written straight into the document's buffer: each call makes
// room for its whole line first, then stores the bytes.
//
// Text XML 1.0 cannot carry (invalid UTF-8, a control character other than
// tab, line feed and carriage return) is never written: the first such
// value, and a document over the reader's size limit, make Take() fail.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/XmlNumbers.h"
#include "platform/prefs/Result.h"

class XmlWriter {
 public:
  XmlWriter();

  // `attributes` is written as given (with its leading space).
  void Open(std::string_view name, std::string_view attributes = {});
  void Close(std::string_view name);
  void Empty(std::string_view name, std::string_view attributes = {});
  // A text element; an empty text becomes `<name />`.
  void Leaf(std::string_view name, std::string_view text);
  // A nullable member: left out when null.
  void Member(std::string_view name, const std::optional<std::string>& text) {
    if (text) Leaf(name, std::string_view(*text));
  }
  void Float(std::string_view name, float v) {
    char text[XmlNumbers::kFloatChars];
    LeafPlain(name, std::string_view(text, static_cast<size_t>(XmlNumbers::FormatFloatTo(text, v) - text)));
  }
  void Int(std::string_view name, int32_t v) {
    char text[XmlNumbers::kIntChars];
    LeafPlain(name, std::string_view(text, static_cast<size_t>(XmlNumbers::FormatIntTo(text, v) - text)));
  }
  void Bool(std::string_view name, bool v) { LeafPlain(name, XmlNumbers::FormatBool(v)); }

  // The document, or why it cannot be written.
  tav::Result<std::string> Take();
  // Refuses the document (the first reason given is kept).
  void Refuse(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

 private:
  // A text element whose (non-empty) text needs no escaping: numbers, flags.
  void LeafPlain(std::string_view name, std::string_view text);
  // Makes room for a new line of `length` bytes after its line end and
  // indentation, writes those two and returns where the rest goes.
  char* StartLine(size_t length);
  void EndLine(const char* end) { size_ = static_cast<size_t>(end - out_.data()); }
  // out_ is kept longer than the document; its first size_ bytes are written.
  std::string out_;
  size_t size_ = 0;
  int depth_ = 0;
  std::string error_;
};
