#pragma once
// XmlChars: the character rules of XML 1.0 that the parser underneath does
// not enforce, so that the data layer reads exactly what a standard XML
// reader reads and writes only what one accepts.
//
//   - Text is valid UTF-8: no stray continuation or lead bytes, no overlong
//     forms (C0 AF), no encoded surrogates (ED A0 80), nothing past U+10FFFF.
//   - Every character is one XML 1.0 allows: tab, line feed, carriage
//     return, U+0020-U+D7FF, U+E000-U+FFFD, U+10000-U+10FFFF. The same rule
//     holds for the target of a character reference (&#x0; is refused).
//   - The only entities are &amp; &lt; &gt; &quot; &apos;; any other
//     reference (&nbsp;) and a bare '&' are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/Result.h"

namespace XmlChars {

constexpr bool IsXmlChar(uint32_t c) {
  return c >= 0x20 ? (c <= 0xD7FF || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF))
                   : (c == 0x9 || c == 0xA || c == 0xD);
}

// Length of the valid UTF-8 sequence at text[at] (1 to 4) and its code
// point, or 0 when the bytes there are not valid UTF-8.
int DecodeUtf8(std::string_view text, size_t at, uint32_t& cp);

// Checks a whole UTF-8 document (a byte-order mark is allowed) against the
// rules above. Comments, CDATA sections and processing instructions are
// checked for their characters only; a document type declaration is
// refused. A failure names the byte offset of the fault.
//
// On success, *prefixesNeedWalk (when given) tells whether the element tree
// must still be walked: false when every prefixed name uses a prefix
// declared on the root element (so all are bound) and the document has no
// comment, CDATA section or processing instruction but the declaration (so
// none of those can have been a '<' inside an attribute value).
tav::Status CheckDocument(std::string_view text, bool* prefixesNeedWalk = nullptr);

// Why `value` cannot be written as XML text — it is not valid UTF-8, or it
// holds a character XML 1.0 cannot carry even as a reference — or nullopt
// when it can. "contains the control character U+0001 at byte 3".
std::optional<std::string> ValueProblem(std::string_view value);

// "U+0001".
std::string CodePointName(uint32_t cp);

}  // namespace XmlChars
