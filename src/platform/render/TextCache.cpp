#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"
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

// Characters of UTF-8 `text` that `font` has no glyph for. Control characters
// (line breaks, tabs) are layout, not glyphs, and are not counted; neither
// are malformed byte sequences, which no font can help with.
size_t MissingGlyphs(TTF_Font* font, const std::string& text) {
  size_t missing = 0;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    size_t len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
      ++i;
      continue;
    }
    Uint32 cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
    bool ok = true;
    for (size_t k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    if (!ok) {
      ++i;
      continue;
    }
    i += len;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) continue;
    if (!TTF_GlyphIsProvided32(font, cp)) ++missing;
  }
  return missing;
}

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

std::string TextCache::ChooseFont(const std::string& text, const std::string& fontPath, TTF_Font* own, int pixelSize,
                                  TTF_Font*& font) {
  font = own;
  if (fontPath == kFallbackFont) return fontPath;
  size_t ownMissing = MissingGlyphs(own, text);
  if (ownMissing == 0) return fontPath;
  TTF_Font* fallback = FontFor(kFallbackFont, pixelSize);
  if (!fallback || MissingGlyphs(fallback, text) >= ownMissing) return fontPath;
  font = fallback;
  return kFallbackFont;
}

TextCache::Entry* TextCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second;
}

const TextCache::Entry* TextCache::Get(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  int halign = static_cast<int>(style.align) % 3;  // left, centre, right
  // Entries are stored under the font used. The choice depends only on the
  // asked-for font and the text, and a font chosen for a text is also chosen
  // when that font is asked for (it has the glyphs, or is the fallback), so
  // an entry under the asked-for font is the right one without checking glyphs.
  std::string key = EntryKey(style.fontPath, pixelSize, style.bold, wrapPx, halign, text);
  if (Entry* hit = Find(key)) return hit;
  TTF_Font* own = FontFor(style.fontPath, pixelSize);
  if (!own) return nullptr;
  TTF_Font* font = own;
  std::string used = ChooseFont(text, style.fontPath, own, pixelSize, font);
  if (used != style.fontPath) {
    key = EntryKey(used, pixelSize, style.bold, wrapPx, halign, text);
    if (Entry* hit = Find(key)) return hit;
  }
  TTF_SetFontStyle(font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font, halign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : halign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                              : TTF_WRAPPED_ALIGN_RIGHT);
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPx));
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
