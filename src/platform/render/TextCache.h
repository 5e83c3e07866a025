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
// box. (A font still downloading is looked for again when files arrive.)
// A text whose characters all land in one font is rasterised in that
// font and cached under it, so a text drawn in its own font and the same
// text fallen back to from another font share one raster; a mixed text
// (Latin in "arial" with kana from the pixel font) is laid out run by run
// (TextRuns.h) and cached under its own font. Measuring a text (same key)
// always matches drawing it.
//
// An outlined text (a label over the character) is kept as one finished
// picture instead: its copies in the outline colour and the text in its own
// colour composed once, so drawing it is one plain blend rather than nine
// tinted ones. That picture is keyed by everything that changes its pixels
// (the raster's key, both colours, the outline's offsets in pixels); moving
// it changes none of these.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/DrawContext.h"
#include "platform/render/TextRuns.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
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
    int x = 0, y = 0;  // an outlined picture: where the text's own raster sits in it
    // An outlined picture's own pixels (ARGB8888, straight alpha), kept so a
    // software screen can blend them without SDL (Renderer::BlendIntoTarget).
    SDL_Surface* pixels = nullptr;
  };
  struct Offset {
    int x, y;  // pixels, y down
  };

  // `software`: SDL's software renderer (outlined pictures keep their pixels).
  explicit TextCache(SDL_Renderer* renderer, bool software = false);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rasterised text at `pixelSize` wrapped at `wrapPx` pixels (0: only
  // at line breaks); nullptr for empty text or when the font cannot be opened
  // (logged once).
  const Entry* Get(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx);
  // The text in style.color over copies of it in style.outlineColor at each
  // of `offsets` from it, straight alpha; Entry::x/y place the text's own
  // raster in it. nullptr as for Get.
  const Entry* GetOutlined(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx,
                           const std::vector<Offset>& offsets);
  // Ends a frame: frees entries unused for kKeepFrames frames.
  void EndFrame();
  void Clear();
  // Counts the times entries were freed: an Entry pointer taken from Get or
  // GetOutlined stays valid while this is unchanged.
  uint64_t generation() const { return generation_; }
  // Marks an entry still valid by generation() as drawn this frame, as a
  // Get that found it would.
  void Touch(const Entry* e) { const_cast<Entry*>(e)->lastUsed = frame_; }

  // After files arrived (Resources::arrivals), fonts that were missing or
  // only a subset are looked up again and every text is rasterised anew
  // (entries are freed). Get and GetOutlined look first; a caller reusing
  // an Entry pointer (by generation) looks before it.
  void CheckArrivals();

  uint64_t rasterisations() const { return rasterisations_; }
  size_t size() const { return entries_.size(); }

  // What one raster is made from: a text as Get or GetOutlined asks for it.
  struct RasterOrder {
    std::string text, fontPath;
    int pixelSize = 0;
    bool bold = false;
    int wrapPx = 0;
    int halign = 0;  // 0 left, 1 centre, 2 right
    bool operator==(const RasterOrder&) const = default;
  };
  // Rasterises `order` now and keeps the pixels (no texture: this needs no
  // renderer) until a Get or GetOutlined asks for that text, which then
  // only uploads them; the same code draws it, so the pixels are the same.
  // A cache made with a null renderer may do this on another thread while
  // nothing else touches its fonts, and is then handed over with Adopt.
  void Prepare(const RasterOrder& order);
  // Takes `from`'s fonts and prepared rasters (both caches on this thread).
  void Adopt(TextCache& from);
  size_t prepared() const { return prepared_.size(); }
  // The texts rasterised during the first frame, in order: what a later
  // start may Prepare beforehand.
  const std::vector<RasterOrder>& firstFrame() const { return firstFrame_; }

 private:
  // The fonts a text is drawn in and the runs of each.
  struct Layout {
    std::vector<TTF_Font*> chain;
    std::vector<TextRun> runs;
    std::string used;  // the Entry::font of the result
    bool mixed = false;
  };
  TTF_Font* FontFor(const std::string& fontPath, int pixelSize);
  Entry* Find(const std::string& key);
  // False when the text's own font cannot be opened.
  bool LayOut(const std::string& text, const TextStyle& style, int pixelSize, Layout& out);
  // The text drawn white (coverage in alpha); nullptr (logged) on failure.
  SDL_Surface* Draw(const std::string& text, const TextStyle& style, const Layout& layout, int wrapPx);
  // The prepared raster of the text, else Draw's; recorded in the first frame.
  SDL_Surface* Raster(const std::string& text, const TextStyle& style, int pixelSize, const Layout& layout, int wrapPx);
  void FreePrepared();
  // Takes `s` (may be nullptr: a failure kept so it is not retried);
  // `keep`: s stays as the entry's pixels.
  Entry MakeEntry(SDL_Surface* s, std::string font, bool keep = false);
  static void Free(Entry& e);

  SDL_Renderer* renderer_;
  bool software_;
  uint64_t frame_ = 0;
  uint64_t rasterisations_ = 0;
  uint64_t arrivals_ = 0;
  uint64_t generation_ = 0;
  std::unordered_map<std::string, std::string> fontFiles_;  // resource path -> file ("" when missing)
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> entries_;
  struct Prepared {
    SDL_Surface* pixels = nullptr;
    int uses = 1;  // the times the frame asks for it (a plain and an outlined text share one raster)
  };
  std::unordered_map<std::string, Prepared> prepared_;  // by the asked-for font's entry key
  std::vector<RasterOrder> firstFrame_;
};

}  // namespace tav
