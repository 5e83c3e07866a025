#pragma once
// XmlReader: the reading side shared by Helper's four document types, over
// pugixml. Every function reports bad input through tav::Result; nothing
// throws. Nodes stay valid while the pugi::xml_document they came from lives.
#include <cstdint>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/Result.h"

namespace XmlReader {

// The largest document read or written: a bigger one is refused before it
// is parsed.
constexpr size_t kMaxDocumentBytes = 4u << 20;
// "5.2 MB".
std::string Megabytes(size_t bytes);

// Parses `text` (UTF-8, or UTF-16/32 with a byte-order mark) into `doc` and
// checks that it is one well-formed document whose root element is named
// `root`: at most kMaxDocumentBytes, the characters and references XML 1.0
// allows (see XmlChars), no document type declaration, no text outside the
// root, one root, and every prefix of an element or attribute bound.
tav::Result<pugi::xml_node> LoadRoot(pugi::xml_document& doc, std::string_view text, const char* root);

// The namespace bound to `prefix` at `node` ("xml" is always bound); empty
// when unbound.
std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix);

// Whether the null-terminated `text` is `name`; stops at the first
// difference, so it never reads past the terminator.
inline bool Is(const char* text, std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i)
    if (text[i] != name[i]) return false;
  return text[name.size()] == '\0';
}
inline bool Is(const pugi::xml_node& n, std::string_view name) { return Is(n.name(), name); }

// The attribute `local` of the XML Schema-instance namespace, found by the
// namespace its prefix is bound to, not by the prefix itself.
pugi::xml_attribute XsiAttribute(const pugi::xml_node& node, std::string_view local);
// xsi:nil="true" (or "1").
bool IsNil(const pugi::xml_node& node);

// All character data directly inside the element (text and CDATA pieces).
std::string TextOf(const pugi::xml_node& node);
// Null when the element is xsi:nil, else its text.
std::optional<std::string> ReadString(const pugi::xml_node& node);
tav::Result<float> ReadFloat(const pugi::xml_node& node);
tav::Result<int32_t> ReadInt(const pugi::xml_node& node);
tav::Result<bool> ReadBool(const pugi::xml_node& node);

// "Personaje/Elementos/Elemento/Rotado": where a bad value sits.
std::string Where(const pugi::xml_node& node);
// "10,000".
std::string Thousands(size_t n);

// Calls fn(child) for each element child in document order; stops at the
// first failure and returns it.
template <class Fn>
tav::Status ForEachElement(const pugi::xml_node& parent, Fn fn) {
  // type() is node_null past the last child: one call per child fewer than
  // testing the node and then its type.
  for (pugi::xml_node c = parent.first_child();; c = c.next_sibling()) {
    pugi::xml_node_type type = c.type();
    if (type == pugi::node_null) break;
    if (type != pugi::node_element) continue;
    if (tav::Status s = fn(c); !s) return s;
  }
  return {};
}

// Appends to `items` every child named `item` of a list element, read with
// read(child), which returns Result<T>; nil items are skipped, other
// children ignored. More than `limit` items in all is a failure naming
// `what` ("stickers").
template <class T, class ReadItem>
tav::Status AppendItems(const pugi::xml_node& list, const char* item, ReadItem read, std::vector<T>& items,
                        size_t limit = SIZE_MAX, const char* what = "items") {
  return ForEachElement(list, [&](const pugi::xml_node& c) -> tav::Status {
    if (!Is(c, item) || IsNil(c)) return {};
    if (items.size() >= limit)
      return tav::Fail(std::string("more than ") + Thousands(limit) + " " + what + " in one " + Where(list) +
                       " list; at most " + Thousands(limit) + " are accepted");
    auto r = read(c);
    if (!r) return r.failure();
    items.push_back(std::move(*r));
    return {};
  });
}

template <class T, class ReadItem>
tav::Result<std::vector<T>> ReadItems(const pugi::xml_node& list, const char* item, ReadItem read) {
  std::vector<T> items;
  if (tav::Status s = AppendItems(list, item, read, items); !s) return s.failure();
  return items;
}

// Duplicated members read as a standard XML serializer reads them: the
// first occurrence of a plain member counts and later ones are ignored
// (lists instead gather the items of every occurrence, see AppendItems).
// `seen` holds one bit per member of the record being read.
inline bool FirstOf(uint32_t& seen, int member) {
  uint32_t bit = 1u << member;
  if (seen & bit) return false;
  seen |= bit;
  return true;
}

}  // namespace XmlReader

// Inside a function returning a tav::Status or tav::Result: reads with
// reader(args...) into `target`, or returns the reader's failure.
#define TAV_READ_INTO(target, reader, ...)             \
  do {                                                 \
    auto tavRead_ = reader(__VA_ARGS__);               \
    if (!tavRead_) return tav::Fail(tavRead_.error()); \
    target = std::move(*tavRead_);                     \
  } while (false)
