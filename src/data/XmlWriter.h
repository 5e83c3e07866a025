#pragma once
// XmlWriter: builds a stored document line by line in the one fixed layout —
// the declaration, then each element on its own line indented two spaces per
// level, "\n" between lines and none after the last. Used by Helper only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/XmlNumbers.h"

class XmlWriter {
 public:
  XmlWriter();

  // `attributes` is written as given (with its leading space).
  void Open(const char* name, const char* attributes = "");
  void Close(const char* name);
  void Empty(const char* name, const char* attributes = "");
  // A text element; an empty text becomes `<name />`.
  void Leaf(const char* name, std::string_view text);
  // A nullable member: left out when null.
  void Member(const char* name, const std::optional<std::string>& text) {
    if (text) Leaf(name, std::string_view(*text));
  }
  void Float(const char* name, float v) { Leaf(name, XmlNumbers::FormatFloat(v)); }
  void Int(const char* name, int32_t v) { Leaf(name, XmlNumbers::FormatInt(v)); }
  void Bool(const char* name, bool v) { Leaf(name, XmlNumbers::FormatBool(v)); }

  std::string Take() { return std::move(out_); }

  // XML text escaping: & < > as entities; carriage return and the other
  // control characters (except tab and line feed) as character references,
  // so that a reader's line-end normalisation cannot change them.
  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  void Line();
  std::string out_;
  int depth_ = 0;
};
