#pragma once
// XmlEncoding: the byte encoding of a stored or imported document, found
// the way the XML parser underneath guesses it (a byte-order mark, the
// first bytes of "<?xml" in UTF-16 or UTF-32, a declaration naming
// ISO-8859-1; UTF-8 otherwise), and a strict conversion of the others to
// UTF-8, so that every document is checked and parsed as UTF-8.
#include <string>
#include <string_view>

#include "platform/prefs/Result.h"

namespace XmlEncoding {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1 };

Encoding Detect(std::string_view raw);

// `raw` in encoding `e` (not Utf8) as UTF-8, its byte-order mark dropped.
// Refuses an unpaired surrogate, a code unit past U+10FFFF or a truncated
// code unit, naming the byte offset in `raw`.
tav::Result<std::string> ToUtf8(std::string_view raw, Encoding e);

// Appends code point cp as UTF-8.
void AppendUtf8(std::string& out, uint32_t cp);

}  // namespace XmlEncoding
