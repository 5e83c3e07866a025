#pragma once
// Per-character font choice for a text: each character is drawn in the first
// font of a chain (the text's own font, then the fallbacks) that has a glyph
// for it; a character no font has stays in the own font (its empty box).
// Spaces and other characters every font has keep the font of the run they
// are in, so a word is never split for them.
//
// A text whose characters all land in one font is rasterised by SDL_ttf as
// usual (with its kerning and wrapping); a mixed text is laid out here: words
// are measured in their fonts, lines are broken at spaces (and at line
// breaks) to fit the wrap width, every line is aligned as asked and the runs
// sit on one baseline.
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace tav {

struct TextRun {
  size_t font = 0;  // index into the chain
  std::string text;
};

// The runs of UTF-8 `text` over `chain` (chain[0] is the text's own font;
// null entries are skipped).
std::vector<TextRun> SplitTextRuns(const std::string& text, const std::vector<TTF_Font*>& chain);

// White text of several runs on a transparent ARGB8888 surface; `wrapPx` 0
// breaks only at line breaks; `halign` 0 left, 1 centre, 2 right. nullptr
// when nothing can be drawn. The fonts' style (bold) is set by the caller.
SDL_Surface* RenderTextRuns(const std::vector<TextRun>& runs, const std::vector<TTF_Font*>& chain, int wrapPx,
                            int halign);

}  // namespace tav
