#include "data/XmlChars.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace XmlChars {
namespace {

using tav::Fail;
using tav::Status;

// Sixteen bytes at a time: the common case is a long run of plain ASCII.
// LookMask has bit k set when byte p[k] needs a closer look: not ASCII, a
// control character other than tab, line feed and carriage return, or —
// when `markup` — a byte that may start a reference ('&') or the special
// markup after '<' ('!', '?'), or a colon (a prefix, perhaps).
#if defined(__SSE2__)
// Few instructions per block matter more than an exact mask: a byte
// flagged here that needs nothing (a quote, '#', a tab) is passed over by
// the caller's byte loop. Signed compares count bytes of 0x80 and above as
// below any ASCII bound.
template <bool markup>
unsigned LookMask(const char* p) {
  __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i fine = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
  __m128i look;
  if constexpr (markup) {
    // Below '\'' covers the controls, '!' and '&' at once; then ':' and '?'.
    look = _mm_andnot_si128(fine, _mm_cmplt_epi8(v, _mm_set1_epi8('\'')));
    look =
        _mm_or_si128(look, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(':')), _mm_cmpeq_epi8(v, _mm_set1_epi8('?'))));
  } else {
    look = _mm_andnot_si128(fine, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
  }
  return static_cast<unsigned>(_mm_movemask_epi8(look));
}
#else
template <bool markup>
unsigned LookMask(const char* p) {
  unsigned mask = 0;
  for (unsigned k = 0; k < 16; ++k) {
    auto c = static_cast<unsigned char>(p[k]);
    bool look = c >= 0x80 || (c < 0x20 && c != '\n' && c != '\t' && c != '\r');
    if constexpr (markup) look = look || c == '&' || c == '!' || c == '?' || c == ':';
    mask |= static_cast<unsigned>(look) << k;
  }
  return mask;
}
#endif

std::string At(size_t offset) { return " at byte " + std::to_string(offset); }

// The length of the allowed character starting at text[i] (not ASCII, or
// a control character), or 0 when it is not allowed; OneFault says why.
int AllowedLength(std::string_view text, size_t i) {
  auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return IsXmlChar(c) ? 1 : 0;
  uint32_t cp = 0;
  int n = DecodeUtf8(text, i, cp);
  return n != 0 && IsXmlChar(cp) ? n : 0;
}

tav::Failure OneFault(std::string_view text, size_t i) {
  auto c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return Fail("the control character " + CodePointName(c) + At(i) + " is not allowed in XML");
  uint32_t cp = 0;
  if (DecodeUtf8(text, i, cp) == 0) return Fail("invalid UTF-8" + At(i));
  return Fail("the character " + CodePointName(cp) + At(i) + " is not allowed in XML");
}

// Checks the characters of text[from, to) without looking at markup.
Status CheckCharacters(std::string_view text, size_t from, size_t to) {
  size_t i = from;
  while (i < to) {
    if (i + 16 <= to) {
      unsigned mask = LookMask<false>(text.data() + i);
      if (mask == 0) {
        i += 16;
        continue;
      }
      i += static_cast<size_t>(__builtin_ctz(mask));
    }
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80) {
      ++i;
      continue;
    }
    int n = AllowedLength(text, i);
    if (n == 0) return OneFault(text, i);
    i += static_cast<size_t>(n);
  }
  return {};
}

// A shortened reference for messages.
std::string Shown(std::string_view ref) { return std::string(ref.substr(0, 24)) + (ref.size() > 24 ? "..." : ""); }

// Checks the reference at text[i] ('&'); returns its length.
tav::Result<size_t> CheckReference(std::string_view text, size_t i) {
  size_t semi = text.find(';', i + 1);
  constexpr size_t kLongest = 32;  // longer than any reference worth reading
  if (semi == std::string_view::npos || semi - i > kLongest || semi == i + 1)
    return Fail("malformed XML" + At(i) + ": '&' that starts no reference (write it as &amp;)");
  std::string_view ref = text.substr(i, semi - i + 1);
  std::string_view body = ref.substr(1, ref.size() - 2);
  if (body[0] != '#') {
    for (std::string_view known : {"amp", "lt", "gt", "quot", "apos"})
      if (body == known) return ref.size();
    for (char ch : body) {
      auto u = static_cast<unsigned char>(ch);
      bool nameChar = u >= 0x80 || std::isalnum(u) || ch == '_' || ch == '-' || ch == '.' || ch == ':';
      if (!nameChar) return Fail("malformed XML" + At(i) + ": '&' that starts no reference (write it as &amp;)");
    }
    return Fail("undefined entity '" + Shown(ref) + "'" + At(i) +
                " (only &amp; &lt; &gt; &quot; &apos; and character references exist)");
  }
  bool hex = body.size() > 1 && body[1] == 'x';
  std::string_view digits = body.substr(hex ? 2 : 1);
  uint32_t cp = 0;
  bool valid = !digits.empty();
  for (char ch : digits) {
    int d = -1;
    if (ch >= '0' && ch <= '9')
      d = ch - '0';
    else if (hex && ch >= 'a' && ch <= 'f')
      d = ch - 'a' + 10;
    else if (hex && ch >= 'A' && ch <= 'F')
      d = ch - 'A' + 10;
    if (d < 0) {
      valid = false;
      break;
    }
    cp = cp * (hex ? 16u : 10u) + static_cast<uint32_t>(d);
    if (cp > 0x10FFFF) cp = 0x110000;  // stays out of range, never wraps
  }
  if (!valid) return Fail("malformed character reference '" + Shown(ref) + "'" + At(i));
  if (!IsXmlChar(cp))
    return Fail("the character reference '" + Shown(ref) + "'" + At(i) + " names " +
                (cp > 0x10FFFF ? std::string("no character") : CodePointName(cp)) + ", which XML does not allow");
  return ref.size();
}

// Markup after "<!" or "<?" at text[i] (the '!' or '?'): how much of it to
// check for characters only, and where scanning resumes; nullopt when it is
// not such markup. A document type declaration is a failure.
struct Skip {
  size_t end;     // the terminator's position, or text.size() when missing
  size_t resume;  // just past the terminator
};
tav::Result<std::optional<Skip>> SpecialMarkup(std::string_view text, size_t i) {
  auto until = [&](size_t from, std::string_view terminator) -> std::optional<Skip> {
    size_t end = text.find(terminator, from);
    // Unterminated: check the rest for characters; the parser reports it.
    if (end == std::string_view::npos) return Skip{text.size(), text.size()};
    return Skip{end, end + terminator.size()};
  };
  std::string_view rest = text.substr(i);
  if (rest[0] == '?') return until(i + 1, "?>");
  if (rest.substr(0, 3) == "!--") return until(i + 3, "-->");
  if (rest.substr(0, 8) == "![CDATA[") return until(i + 8, "]]>");
  if (rest.substr(0, 8) == "!DOCTYPE") return Fail("document type declarations are not accepted");
  return std::optional<Skip>();
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsName(char c) {
  return IsSpace(c) || c == '<' || c == '>' || c == '/' || c == '=' || c == '"' || c == '\'' || c == '&' || c == ';';
}

// Tells, from the colons met while scanning, whether every prefix in the
// document is declared on its root element — then every prefix is bound
// everywhere, and the element tree need not be walked. Any colon that may
// belong to an element or attribute name counts (a colon in text that only
// looks like one costs a walk, never a wrong answer).
class PrefixTracker {
 public:
  explicit PrefixTracker(std::string_view text) : text_(text) {}

  void Colon(size_t at) {
    if (uncertain_) return;
    size_t start = at;
    while (start > 0 && !EndsName(text_[start - 1])) --start;
    size_t end = at;
    while (end < text_.size() && !EndsName(text_[end])) ++end;
    // Where a name can stand: after '<' or "</" (an element), or after
    // white space and before '=' (an attribute).
    bool element =
        start > 0 && (text_[start - 1] == '<' || (text_[start - 1] == '/' && start > 1 && text_[start - 2] == '<'));
    bool attribute = false;
    if (!element && start > 0 && IsSpace(text_[start - 1])) {
      size_t k = end;
      while (k < text_.size() && IsSpace(text_[k])) ++k;
      attribute = k < text_.size() && text_[k] == '=';
    }
    if (!element && !attribute) return;
    std::string_view token = text_.substr(start, end - start);
    std::string_view prefix = token.substr(0, token.find(':'));
    if (attribute && prefix == "xmlns") {
      if (!InRootTag(start) || EmptyValue(end))
        uncertain_ = true;
      else
        Add(declared_, declaredCount_, token.substr(6));
      return;
    }
    if (element && prefix == "xmlns") uncertain_ = true;
    if (prefix != "xml") Add(used_, usedCount_, prefix);
  }

  void MarkUncertain() { uncertain_ = true; }

  // Whether the tree must be walked to check the prefixes.
  bool NeedsWalk() const {
    if (uncertain_) return true;
    for (size_t u = 0; u < usedCount_; ++u) {
      bool found = false;
      for (size_t d = 0; d < declaredCount_; ++d) found = found || declared_[d] == used_[u];
      if (!found) return true;
    }
    return false;
  }

 private:
  static constexpr size_t kPrefixes = 8;  // more in one document: walk the tree
  void Add(std::array<std::string_view, kPrefixes>& set, size_t& count, std::string_view p) {
    for (size_t k = 0; k < count; ++k)
      if (set[k] == p) return;
    if (count == kPrefixes) {
      uncertain_ = true;
      return;
    }
    set[count++] = p;
  }

  // Whether `at` lies inside the root element's start tag.
  bool InRootTag(size_t at) {
    if (rootEnd_ == 0) FindRootTag();
    return at > rootStart_ && at < rootEnd_;
  }
  void FindRootTag() {
    rootEnd_ = std::string_view::npos;  // not found: nothing counts as root
    size_t i = 0;
    while ((i = text_.find('<', i)) != std::string_view::npos && i + 1 < text_.size()) {
      char next = text_[i + 1];
      std::string_view close = next == '?' ? "?>" : text_.substr(i + 1, 3) == "!--" ? "-->" : "";
      if (!close.empty()) {
        size_t e = text_.find(close, i + 2);
        if (e == std::string_view::npos) return;
        i = e + close.size();
        continue;
      }
      if (next == '!' || next == '/') return;
      char quote = 0;
      for (size_t k = i + 1; k < text_.size(); ++k) {
        char c = text_[k];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          rootStart_ = i;
          rootEnd_ = k;
          return;
        }
      }
      return;
    }
  }
  // Whether the declaration whose name ends at `end` has an empty value.
  bool EmptyValue(size_t end) const {
    size_t k = text_.find('=', end);
    if (k == std::string_view::npos) return true;
    ++k;
    while (k < text_.size() && IsSpace(text_[k])) ++k;
    return k + 1 >= text_.size() || text_[k + 1] == text_[k];
  }

  std::string_view text_;
  std::array<std::string_view, kPrefixes> used_{}, declared_{};
  size_t usedCount_ = 0, declaredCount_ = 0;
  size_t rootStart_ = 0, rootEnd_ = 0;
  bool uncertain_ = false;
};

}  // namespace

int DecodeUtf8(std::string_view text, size_t at, uint32_t& cp) {
  auto byte = [&](size_t k) -> unsigned { return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0; };
  unsigned b0 = byte(0);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  auto cont = [](unsigned b) { return (b & 0xC0) == 0x80; };
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    if (!cont(byte(1))) return 0;
    cp = ((b0 & 0x1F) << 6) | (byte(1) & 0x3F);
    return 2;
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    unsigned b1 = byte(1);
    // E0 needs A0-BF (no overlong forms); ED needs 80-9F (no surrogates).
    unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
    if (b1 < lo || b1 > hi || !cont(byte(2))) return 0;
    cp = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (byte(2) & 0x3F);
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    unsigned b1 = byte(1);
    // F0 needs 90-BF (no overlong forms); F4 needs 80-8F (up to U+10FFFF).
    unsigned lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (b1 < lo || b1 > hi || !cont(byte(2)) || !cont(byte(3))) return 0;
    cp = ((b0 & 0x07) << 18) | ((b1 & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    return 4;
  }
  return 0;
}

std::string CodePointName(uint32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

Status CheckDocument(std::string_view text, bool* prefixesNeedWalk) {
  PrefixTracker prefixes(text);
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    if (i + 16 <= n) {
      unsigned mask = LookMask<true>(text.data() + i);
      if (mask == 0) {
        i += 16;
        continue;
      }
      i += static_cast<size_t>(__builtin_ctz(mask));
    }
    char ch = text[i];
    auto c = static_cast<unsigned char>(ch);
    if (ch == ':') {
      prefixes.Colon(i);
      ++i;
    } else if (ch == '&' && text.compare(i, 5, "&amp;") == 0) {
      i += 5;  // the one reference our own documents write often
    } else if (ch == '&') {
      auto len = CheckReference(text, i);
      if (!len) return Fail(len.error());
      i += *len;
    } else if ((ch == '!' || ch == '?') && i > 0 && text[i - 1] == '<') {
      auto skip = SpecialMarkup(text, i);
      if (!skip) return Fail(skip.error());
      if (!*skip) {
        ++i;
        continue;
      }
      if (Status s = CheckCharacters(text, i + 1, (*skip)->end); !s) return s;
      // Anything but the declaration at the very start might be a '<'
      // inside an attribute value, which the parser underneath lets
      // through: then the tree walk, which refuses such values, decides.
      bool declaration = i == 1 || (i == 4 && text.compare(0, 3, "\xEF\xBB\xBF") == 0);
      if (!declaration) prefixes.MarkUncertain();
      i = (*skip)->resume;
    } else if (c >= 0x20 && c < 0x80) {
      ++i;
    } else {
      int len = AllowedLength(text, i);
      if (len == 0) return OneFault(text, i);
      i += static_cast<size_t>(len);
    }
  }
  if (prefixesNeedWalk) *prefixesNeedWalk = prefixes.NeedsWalk();
  return {};
}

std::optional<std::string> ValueProblem(std::string_view value) {
  if (Status s = CheckCharacters(value, 0, value.size()); !s) {
    std::string why = s.error();
    // "the control character U+0001 at byte 3 is not allowed in XML" reads,
    // for a value, as what it contains.
    if (why.rfind("the ", 0) == 0) why = "contains " + why;
    size_t tail = why.find(" is not allowed in XML");
    if (tail != std::string::npos) why.erase(tail);
    if (why.rfind("invalid UTF-8", 0) == 0) why = "is not valid UTF-8" + why.substr(13);
    return why;
  }
  return std::nullopt;
}

}  // namespace XmlChars
