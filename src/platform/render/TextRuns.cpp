/*
 * Splits a UTF-8 text into runs of one font each and draws such runs together on one surface.
 * SplitTextRuns gives each run an index into the font chain, and RenderTextRuns must get the same
 * chain, since it looks the fonts up by that index. It cuts the runs into words, spaces and
 * breaks, measures them, fills lines and then blits the words on a common baseline. Measuring and
 * drawing both use the style set on the fonts beforehand.
 */
#include "platform/render/TextRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace tav {
namespace {

// Decodes the code point at `i` (advancing `i`); 0xFFFD for a malformed byte.
Uint32 Next(const std::string& s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  // A bad lead byte or a sequence cut off by the end of the string consumes one byte, so the
  // caller's loop always moves on and the next byte is tried as a new start.
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  Uint32 cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
  for (size_t k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E3 81 82 goes 0x3, 0xC1, 0x3042.
    cp = (cp << 6) | (c & 0x3Fu);
  }
  i += len;
  return cp;
}

bool Has(TTF_Font* f, Uint32 cp) { return f && TTF_GlyphIsProvided32(f, cp); }

struct Piece {
  size_t font;
  std::string text;
  bool space = false, lineBreak = false;
  int w = 0;
};

}  // namespace

std::vector<TextRun> SplitTextRuns(const std::string& text, const std::vector<TTF_Font*>& chain) {
  std::vector<TextRun> runs;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const Uint32 cp = Next(text, i);
    const bool layout = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
    const bool neutral = layout || cp == ' ';
    size_t font = 0;
    // Control characters stay in the current run without a glyph check. A space stays only if that
    // run's font has one, which avoids needless splits between words.
    if (neutral && !runs.empty() && (layout || Has(chain[runs.back().font], cp))) {
      font = runs.back().font;
    } else if (!layout) {
      // The first font in the chain with the glyph wins; if none has it, index 0 remains.
      for (size_t k = 0; k < chain.size(); ++k)
        if (Has(chain[k], cp)) {
          font = k;
          break;
        }
    }
    if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
    // The original bytes are copied, malformed ones included, so the runs joined together give
    // back the text.
    runs.back().text.append(text, start, i - start);
  }
  return runs;
}

SDL_Surface* RenderTextRuns(const std::vector<TextRun>& runs, const std::vector<TTF_Font*>& chain, int wrapPx,
                            int halign) {
  // Words, spaces and line breaks, each in its run's font.
  std::vector<Piece> pieces;
  // A word that spans two runs becomes two pieces, and a line may wrap between them.
  for (const TextRun& r : runs) {
    for (size_t i = 0; i < r.text.size();) {
      const char c = r.text[i];
      if (c == '\n') {
        pieces.push_back({r.font, {}, false, true});
        ++i;
        continue;
      }
      const bool space = c == ' ';
      size_t j = i;
      while (j < r.text.size() && r.text[j] != '\n' && (r.text[j] == ' ') == space) ++j;
      pieces.push_back({r.font, r.text.substr(i, j - i), space, false});
      i = j;
    }
  }
  // The largest ascent and line skip of the fonts used apply to every line, so all lines have
  // equal height.
  int ascent = 0, skip = 0;
  for (Piece& p : pieces) {
    TTF_Font* f = chain[p.font];
    if (!f) continue;
    ascent = std::max(ascent, TTF_FontAscent(f));
    skip = std::max(skip, TTF_FontLineSkip(f));
    int h = 0;
    if (!p.text.empty()) TTF_SizeUTF8(f, p.text.c_str(), &p.w, &h);
  }
  if (skip <= 0) return nullptr;

  // Greedy lines: a word that does not fit starts a new line; spaces at the
  // start of a wrapped line are dropped.
  std::vector<std::vector<const Piece*>> lines(1);
  std::vector<int> widths(1, 0);
  for (const Piece& p : pieces) {
    if (p.lineBreak) {
      lines.emplace_back();
      widths.push_back(0);
      continue;
    }
    // With wrapPx 100, a word of 40 after 70 pixels makes 110 and moves down. A word wider than
    // the limit is placed whole on an empty line. Trailing spaces are taken off first so they do
    // not shift centred or right-aligned lines.
    if (wrapPx > 0 && !p.space && !lines.back().empty() && widths.back() + p.w > wrapPx) {
      while (!lines.back().empty() && lines.back().back()->space) {
        widths.back() -= lines.back().back()->w;
        lines.back().pop_back();
      }
      lines.emplace_back();
      widths.push_back(0);
    }
    // Lines begun by a line break are covered too; only the first line keeps its leading spaces
    // when wrapping is on.
    if (p.space && lines.back().empty() && lines.size() > 1 && wrapPx > 0) continue;
    lines.back().push_back(&p);
    widths.back() += p.w;
  }
  const int w = std::max(1, *std::max_element(widths.begin(), widths.end()));
  const int h = skip * static_cast<int>(lines.size());
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent white rather than transparent black, so that linear filtering does not darken the
  // glyph edges.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  for (size_t l = 0; l < lines.size(); ++l) {
    // For a surface 100 wide and a line of 60, x starts at 0, 20 or 40.
    int x = halign == 0 ? 0 : halign == 1 ? (w - widths[l]) / 2 : w - widths[l];
    for (const Piece* p : lines[l]) {
      TTF_Font* f = chain[p->font];
      if (f && !p->space && !p->text.empty())
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, p->text.c_str(), white)) {
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          // Lowers fonts with a smaller ascent onto the shared baseline: 14 against a largest of
          // 20 moves down 6 pixels.
          SDL_Rect at{x, static_cast<int>(l) * skip + ascent - TTF_FontAscent(f), s->w, s->h};
          SDL_BlitSurface(s, nullptr, out, &at);
          SDL_FreeSurface(s);
        }
      // Advances by the measured width even when nothing was drawn, which is how spaces leave
      // their gap.
      x += p->w;
    }
  }
  return out;
}

}  // namespace tav
