#pragma once
// Fonts and rasterised texts of one renderer. A font is opened once per
// (file, pixel size); a text is rasterised once per (text, font used, size,
// bold, wrap width, alignment) and kept while it is drawn: an entry not asked for
// during kKeepFrames frames is freed. Texts are rasterised white and tinted
// when drawn, so a colour change never rasterises again. Main thread only.
//
// Font fallback: a text whose font lacks a glyph for any of its characters
// (control characters such as line breaks aside) is rasterised as a whole in
// kFallbackFont when that font has every one of them; when neither font has
// them all, the one missing fewer is used (the text's own font on a tie).
// Characters no font has (most emoji) still show the font's empty box. The
// cache is keyed by the font actually used, so a text drawn in its own font
// and the same text fallen back to from another font share one raster, and
// measuring a text (same key) always matches drawing it.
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
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // pixels
    uint64_t lastUsed = 0;
    std::string font;  // resource path of the font the text was rasterised in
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
  // The resource path of the font `text` is rasterised in when asked for in
  // `fontPath` (already opened as `own`), and that font in `font`.
  std::string ChooseFont(const std::string& text, const std::string& fontPath, TTF_Font* own, int pixelSize,
                         TTF_Font*& font);
  Entry* Find(const std::string& key);

  SDL_Renderer* renderer_;
  uint64_t frame_ = 0;
  uint64_t rasterisations_ = 0;
  std::unordered_map<std::string, std::string> fontFiles_;  // resource path -> file ("" when missing)
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace tav
