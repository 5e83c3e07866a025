#include "data/XmlReader.h"

#include "data/XmlChars.h"
#include "data/XmlEncoding.h"
#include "data/XmlNumbers.h"

namespace XmlReader {
namespace {

constexpr std::string_view kXsi = "http://www.w3.org/2001/XMLSchema-instance";

// A bad value as quoted in a message: at most 40 bytes of it.
std::string Shown(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }

// "a Personaje", "an ArrayOfString", "an int".
std::string Article(std::string_view name) {
  bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(name);
}

// Every prefix used in an element or attribute name under `root` must be
// declared on that element or an ancestor, as a namespace-aware reader
// requires; and no attribute value may hold a '<'.
tav::Status CheckPrefixes(pugi::xml_node root) {
  auto bound = [](pugi::xml_node at, std::string_view prefix) {
    return prefix == "xml" || !NamespaceOf(at, prefix).empty();
  };
  auto prefixOf = [](const char* name) -> std::string_view {
    const char* colon = std::strchr(name, ':');
    return colon ? std::string_view(name, static_cast<size_t>(colon - name)) : std::string_view();
  };
  auto unbound = [](std::string_view prefix, const char* name, const pugi::xml_node& at) {
    return tav::Fail("the prefix '" + std::string(prefix) + "' of " + Shown(name) + " in " + Where(at) +
                     " is not bound to a namespace");
  };
  pugi::xml_node n = root;
  while (n) {
    if (n.type() == pugi::node_element) {
      std::string_view p = prefixOf(n.name());
      if (!p.empty() && (p == "xmlns" || !bound(n, p))) return unbound(p, n.name(), n);
      for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        // The parser lets '<' through in an attribute value; XML does not.
        if (std::strchr(a.value(), '<'))
          return tav::Fail(std::string("malformed XML: '<' in the value of ") + Shown(a.name()) + " in " + Where(n));
        std::string_view ap = prefixOf(a.name());
        if (ap.empty()) continue;
        if (ap == "xmlns") {
          if (!*a.value())
            return tav::Fail(std::string("an empty namespace for ") + Shown(a.name()) + " in " + Where(n));
          continue;
        }
        if (!bound(n, ap)) return unbound(ap, a.name(), n);
      }
      if (pugi::xml_node c = n.first_child()) {
        n = c;
        continue;
      }
    }
    // Next in document order below root.
    while (n != root && !n.next_sibling()) n = n.parent();
    if (n == root) break;
    n = n.next_sibling();
  }
  return {};
}

}  // namespace

std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix) {
  if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
  for (; node && node.type() == pugi::node_element; node = node.parent())
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      if (std::strncmp(name, "xmlns:", 6) == 0 && Is(name + 6, prefix)) return a.value();
    }
  return {};
}

std::string Megabytes(size_t bytes) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / (1u << 20));
  return buf;
}

std::string Thousands(size_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

tav::Result<pugi::xml_node> LoadRoot(pugi::xml_document& doc, std::string_view text, const char* root) {
  using tav::Fail;
  if (text.empty()) return Fail("expected " + Article(root) + " document, found an empty text");
  if (text.size() > kMaxDocumentBytes)
    return Fail("the document is " + Megabytes(text.size()) + "; documents over " + Megabytes(kMaxDocumentBytes) +
                " are not accepted");
  // Every document is checked and parsed as UTF-8; another encoding is
  // converted first (offsets in messages then count the converted bytes).
  std::string converted;
  XmlEncoding::Encoding encoding = XmlEncoding::Detect(text);
  if (encoding != XmlEncoding::Encoding::Utf8) {
    auto utf8 = XmlEncoding::ToUtf8(text, encoding);
    if (!utf8) return Fail(utf8.error());
    converted = std::move(*utf8);
    text = converted;
  }
  bool prefixesNeedWalk = true;
  if (tav::Status s = XmlChars::CheckDocument(text, &prefixesNeedWalk); !s)
    return Fail(converted.empty() ? s.error() : s.error() + " (of the text converted to UTF-8)");
  // Fragment mode keeps text outside the root as nodes, so it can be
  // refused. Whitespace-only text is kept only where it is an element's
  // whole content (a name of spaces), not between elements. An element's
  // text that comes before any child node is kept as the element's own value
  // rather than as a child node (most elements hold just that text): fewer
  // nodes to build and to walk.
  unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment | pugi::parse_doctype |
                     pugi::parse_declaration | pugi::parse_embed_pcdata;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!parsed) return Fail("malformed XML at byte " + std::to_string(parsed.offset) + ": " + parsed.description());

  pugi::xml_node element;
  bool first = true;
  for (pugi::xml_node c = doc.first_child(); c; c = c.next_sibling(), first = false) {
    switch (c.type()) {
      case pugi::node_element:
        if (element) return Fail("malformed XML: more than one root element");
        element = c;
        break;
      case pugi::node_declaration:
        if (!first) return Fail("malformed XML: declaration not at the start");
        break;
      case pugi::node_doctype:
        return Fail("document type declarations are not accepted");
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (std::string_view(c.value()).find_first_not_of(" \t\r\n") != std::string_view::npos)
          return Fail("malformed XML: text outside the root element");
        break;
      default:
        break;  // comments and processing instructions
    }
  }
  if (!element) return Fail("expected " + Article(root) + " document, found no root element");
  if (!Is(element, root)) return Fail("expected " + Article(root) + " document, found " + Shown(element.name()));
  // Walking the tree costs more than parsing a small document: done only
  // when the scan above could not show that every prefix is bound.
  if (prefixesNeedWalk)
    if (tav::Status s = CheckPrefixes(element); !s) return s.failure();
  return element;
}

pugi::xml_attribute XsiAttribute(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    std::string_view name = a.name();
    size_t colon = name.find(':');
    if (colon == std::string_view::npos || name.substr(colon + 1) != local) continue;
    std::string_view prefix = name.substr(0, colon);
    if (prefix != "xmlns" && NamespaceOf(node, prefix) == kXsi) return a;
  }
  return {};
}

bool IsNil(const pugi::xml_node& node) {
  pugi::xml_attribute nil = XsiAttribute(node, "nil");
  return nil && XmlNumbers::ParseBool(nil.value()).value_or(false);
}

std::string TextOf(const pugi::xml_node& node) {
  // The text before any child node is the element's value; the pieces after
  // it are text and CDATA children.
  pugi::xml_node first = node.first_child();
  if (first.type() == pugi::node_null) return node.value();
  std::string text = node.value();
  for (pugi::xml_node c = first; c; c = c.next_sibling())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
  return text;
}

std::optional<std::string> ReadString(const pugi::xml_node& node) {
  if (IsNil(node)) return std::nullopt;
  return TextOf(node);
}

std::string Where(const pugi::xml_node& node) {
  std::string path = node.name();
  for (pugi::xml_node p = node.parent(); p && p.parent(); p = p.parent()) path = std::string(p.name()) + "/" + path;
  return path;
}

// Numbers are almost always an element's whole text with no child node:
// read that in place, and fall back to gathering the pieces otherwise.
template <class Parse>
auto ReadNumber(const pugi::xml_node& node, Parse parse, const char* kind)
    -> tav::Result<typename decltype(parse(std::string_view()))::value_type> {
  if (node.first_child().type() == pugi::node_null) {
    if (auto v = parse(std::string_view(node.value()))) return *v;
  }
  std::string text = TextOf(node);
  if (auto v = parse(text)) return *v;
  return tav::Fail(std::string("bad ") + kind + " '" + Shown(text) + "' in " + Where(node));
}

tav::Result<float> ReadFloat(const pugi::xml_node& node) { return ReadNumber(node, XmlNumbers::ParseFloat, "float"); }
tav::Result<int32_t> ReadInt(const pugi::xml_node& node) { return ReadNumber(node, XmlNumbers::ParseInt, "integer"); }
tav::Result<bool> ReadBool(const pugi::xml_node& node) { return ReadNumber(node, XmlNumbers::ParseBool, "flag"); }

}  // namespace XmlReader
