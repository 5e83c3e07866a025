#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/TextRuns.h"
#include "platform/resources/Resources.h"

namespace tav {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Write(std::string("render: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  Clear();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

void TextCache::Clear() {
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
}

TTF_Font* TextCache::FontFor(const std::string& fontPath, int pixelSize) {
  auto f = fontFiles_.find(fontPath);
  if (f == fontFiles_.end()) {
    FontPtr font = Resources::LoadFont(fontPath, pixelSize);
    if (!font) Log::Write("render: no font " + fontPath);
    f = fontFiles_.emplace(fontPath, font ? font->path : std::string()).first;
  }
  if (f->second.empty()) return nullptr;
  auto key = std::make_pair(f->second, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(f->second.c_str(), pixelSize);
  if (!font) Log::Write("render: cannot open font " + f->second + ": " + TTF_GetError());
  fonts_[key] = font;
  return font;
}

namespace {

std::string EntryKey(const std::string& fontPath, int pixelSize, bool bold, int wrapPx, int halign,
                     const std::string& text) {
  std::string key;
  key.reserve(text.size() + fontPath.size() + 24);
  key.append(fontPath).push_back('\x1f');
  key.append(std::to_string(pixelSize)).push_back(bold ? 'b' : 'r');
  key.append(std::to_string(wrapPx)).push_back(static_cast<char>('0' + halign));
  key.push_back('\x1f');
  key.append(text);
  return key;
}

}  // namespace

TextCache::Entry* TextCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

namespace {

// Rasterising takes time with the length of a text and, for many lines,
// more than that; no text the app shows comes near these, so a text past
// them (one from outside that got by every other limit) is drawn cut, with
// an ellipsis, in a bounded time.
constexpr size_t kMaxDrawnBytes = 4096;
constexpr size_t kMaxDrawnLines = 64;

// `text` cut at the bounds above (on a character boundary), or nullopt
// when it is within them.
std::optional<std::string> Bounded(const std::string& text) {
  size_t lines = 1, cut = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && ++lines > kMaxDrawnLines) {
      cut = i;
      break;
    }
  }
  if (cut == std::string::npos && text.size() <= kMaxDrawnBytes) return std::nullopt;
  if (cut == std::string::npos || cut > kMaxDrawnBytes) {
    cut = kMaxDrawnBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  return text.substr(0, cut) + "\u2026";
}

}  // namespace

const TextCache::Entry* TextCache::Get(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  if (auto cut = Bounded(text)) return Get(*cut, style, pixelSize, wrapPx);
  int halign = static_cast<int>(style.align) % 3;  // left, centre, right
  // Entries are stored under the font used. The choice depends only on the
  // asked-for font and the text, and a font chosen for a text is also chosen
  // when that font is asked for (it has the glyphs, or is the fallback), so
  // an entry under the asked-for font is the right one without checking glyphs.
  std::string key = EntryKey(style.fontPath, pixelSize, style.bold, wrapPx, halign, text);
  if (Entry* hit = Find(key)) return hit;
  TTF_Font* own = FontFor(style.fontPath, pixelSize);
  if (!own) return nullptr;
  // The font chain: the text's own font, then the fallbacks it lacks.
  std::vector<std::string> paths{style.fontPath};
  for (const char* f : {kFallbackFont, kEmojiFont})
    if (style.fontPath != f) paths.emplace_back(f);
  std::vector<TTF_Font*> chain{own};
  for (size_t k = 1; k < paths.size(); ++k) chain.push_back(FontFor(paths[k], pixelSize));
  std::vector<TextRun> runs = SplitTextRuns(text, chain);
  const bool mixed = runs.size() > 1;
  std::string used = paths[runs.empty() ? 0 : runs[0].font];
  if (mixed) {
    used.clear();
    for (size_t k = 0; k < paths.size(); ++k)
      if (std::any_of(runs.begin(), runs.end(), [k](const TextRun& r) { return r.font == k; }))
        used += (used.empty() ? "" : "+") + paths[k];
  } else if (used != style.fontPath) {
    key = EntryKey(used, pixelSize, style.bold, wrapPx, halign, text);
    if (Entry* hit = Find(key)) return hit;
  }
  TTF_Font* font = chain[runs.empty() ? 0 : runs[0].font];
  for (TTF_Font* f : chain)
    if (f) {
      TTF_SetFontStyle(f, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontWrappedAlign(f, halign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : halign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT);
    }
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = mixed ? RenderTextRuns(runs, chain, wrapPx, halign)
                         : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPx));
  ++rasterisations_;
  Entry e;
  e.lastUsed = frame_;
  e.font = std::move(used);
  if (s) {
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
  } else {
    Log::Write(std::string("render: cannot rasterise text: ") + TTF_GetError());
  }
  // Failures are kept too, so they are not retried every frame.
  return &entries_.emplace(std::move(key), e).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tav
