#pragma once
// Fonts and rasterised texts of one renderer. A font is opened once per
// (file, pixel size); a text is rasterised once per (text, font used, size,
// bold, wrap width, alignment) and kept while it is drawn: an entry not asked for
// during kKeepFrames frames is freed. Texts are rasterised white and tinted
// when drawn, so a colour change never rasterises again. Main thread only.
//
// Font fallback, per character: each character is drawn in the text's own
// font when it has a glyph for it, else in kFallbackFont (kana, kanji, many
// symbols), else in kEmojiFont; one no font has shows the own font's empty
// box. A text whose characters all land in one font is rasterised in that
// font and cached under it, so a text drawn in its own font and the same
// text fallen back to from another font share one raster; a mixed text
// (Latin in "arial" with kana from the pixel font) is laid out run by run
// (TextRuns.h) and cached under its own font. Measuring a text (same key)
// always matches drawing it.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/draw/DrawContext.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace tav {

class TextCache {
 public:
  static constexpr uint64_t kKeepFrames = 120;
  // Resource path of the font tried when a text's own font lacks glyphs
  // (DotGothic16: kana, kanji and many symbols).
  static constexpr const char* kFallbackFont = "fuentes/pixel";
  // Resource path of the last font tried: emoji and pictographs.
  static constexpr const char* kEmojiFont = "fuentes/emoji";
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // pixels
    uint64_t lastUsed = 0;
    std::string font;  // resource path of the font the text was rasterised in ("a+b": runs in both)
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rasterised text at `pixelSize` wrapped at `wrapPx` pixels (0: only
  // at line breaks); nullptr for empty text or when the font cannot be opened
  // (logged once).
  const Entry* Get(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx);
  // Ends a frame: frees entries unused for kKeepFrames frames.
  void EndFrame();
  void Clear();

  uint64_t rasterisations() const { return rasterisations_; }
  size_t size() const { return entries_.size(); }

 private:
  TTF_Font* FontFor(const std::string& fontPath, int pixelSize);
  Entry* Find(const std::string& key);

  SDL_Renderer* renderer_;
  uint64_t frame_ = 0;
  uint64_t rasterisations_ = 0;
  std::unordered_map<std::string, std::string> fontFiles_;  // resource path -> file ("" when missing)
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace tav
