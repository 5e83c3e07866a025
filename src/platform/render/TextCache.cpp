#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/TextRuns.h"
#include "platform/resources/Resources.h"

namespace tav {

TextCache::TextCache(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Write(std::string("render: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
  Clear();
  FreePrepared();
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

void TextCache::Clear() {
  for (auto& [key, e] : entries_) Free(e);
  entries_.clear();
  ++generation_;
}

void TextCache::CheckArrivals() {
  if (arrivals_ == Resources::arrivals()) return;
  arrivals_ = Resources::arrivals();
  auto partial = [](const std::string& file) {
    constexpr std::string_view kSubset = ".subset.ttf";
    return file.empty() || (file.size() >= kSubset.size() &&
                            file.compare(file.size() - kSubset.size(), kSubset.size(), kSubset.data()) == 0);
  };
  bool changed = false;
  for (auto it = fontFiles_.begin(); it != fontFiles_.end();) {
    if (partial(it->second)) {
      it = fontFiles_.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  if (!changed) return;
  Clear();
  FreePrepared();
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (partial(it->first.first)) {
      if (it->second) TTF_CloseFont(it->second);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
}

// Works in two steps, path to file and then file and size to handle, so two resource paths that
// lead to one file share its open fonts.
TTF_Font* TextCache::FontFor(const std::string& fontPath, int pixelSize) {
  auto f = fontFiles_.find(fontPath);
  if (f == fontFiles_.end()) {
    FontPtr font = Resources::LoadFont(fontPath, pixelSize);
    if (!font) Log::Write("render: no font " + fontPath);
    // An empty file name marks a path without a font, so the load and its log line happen once per
    // path.
    f = fontFiles_.emplace(fontPath, font ? font->path : std::string()).first;
  }
  if (f->second.empty()) return nullptr;
  auto key = std::make_pair(f->second, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(f->second.c_str(), pixelSize);
  if (!font) Log::Write("render: cannot open font " + f->second + ": " + TTF_GetError());
  // A null handle is stored as well, which keeps a failed open from being repeated for this size.
  fonts_[key] = font;
  return font;
}

namespace {

// The text comes last, so whatever it contains cannot be confused with the other parts. Size 16,
// bold, wrap 200 and centred give "16b2001" between the two separators: the letter ends the size,
// and the last digit is the alignment.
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

bool TextCache::LayOut(const std::string& text, const TextStyle& style, int pixelSize, Layout& out) {
  TTF_Font* own = FontFor(style.fontPath, pixelSize);
  if (!own) return false;
  // The font chain: the text's own font, then the fallbacks it lacks.
  std::vector<std::string> paths{style.fontPath};
  for (const char* f : {kFallbackFont, kEmojiFont})
    if (style.fontPath != f) paths.emplace_back(f);
  out.chain.assign(1, own);
  for (size_t k = 1; k < paths.size(); ++k) out.chain.push_back(FontFor(paths[k], pixelSize));
  out.runs = SplitTextRuns(text, out.chain);
  out.mixed = out.runs.size() > 1;
  out.used = paths[out.runs.empty() ? 0 : out.runs[0].font];
  if (out.mixed) {
    out.used.clear();
    for (size_t k = 0; k < paths.size(); ++k)
      if (std::any_of(out.runs.begin(), out.runs.end(), [k](const TextRun& r) { return r.font == k; }))
        out.used += (out.used.empty() ? "" : "+") + paths[k];
  }
  return true;
}

SDL_Surface* TextCache::Draw(const std::string& text, const TextStyle& style, const Layout& layout, int wrapPx) {
  const int halign = static_cast<int>(style.align) % 3;
  TTF_Font* font = layout.chain[layout.runs.empty() ? 0 : layout.runs[0].font];
  for (TTF_Font* f : layout.chain)
    if (f) {
      TTF_SetFontStyle(f, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
      TTF_SetFontWrappedAlign(f, halign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                 : halign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT);
    }
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = layout.mixed
                       ? RenderTextRuns(layout.runs, layout.chain, wrapPx, halign)
                       : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapPx));
  ++rasterisations_;
  if (!s) Log::Write(std::string("render: cannot rasterise text: ") + TTF_GetError());
  return s;
}

SDL_Surface* TextCache::Raster(const std::string& text, const TextStyle& style, int pixelSize, const Layout& layout,
                               int wrapPx) {
  const int halign = static_cast<int>(style.align) % 3;
  if (frame_ == 0) firstFrame_.push_back({text, style.fontPath, pixelSize, style.bold, wrapPx, halign});
  auto it = prepared_.find(EntryKey(style.fontPath, pixelSize, style.bold, wrapPx, halign, text));
  if (it != prepared_.end()) {
    if (--it->second.uses > 0) {
      if (SDL_Surface* copy = SDL_DuplicateSurface(it->second.pixels)) return copy;
    }
    SDL_Surface* s = it->second.pixels;
    prepared_.erase(it);
    return s;
  }
  return Draw(text, style, layout, wrapPx);
}

void TextCache::Prepare(const RasterOrder& order) {
  if (order.text.empty() || order.pixelSize <= 0 || Bounded(order.text)) return;
  std::string key = EntryKey(order.fontPath, order.pixelSize, order.bold, order.wrapPx, order.halign, order.text);
  if (auto it = prepared_.find(key); it != prepared_.end()) {
    ++it->second.uses;
    return;
  }
  TextStyle style;
  style.fontPath = order.fontPath;
  style.bold = order.bold;
  style.align = static_cast<TextAlign>(order.halign);
  Layout layout;
  if (!LayOut(order.text, style, order.pixelSize, layout)) return;
  if (SDL_Surface* s = Draw(order.text, style, layout, order.wrapPx)) prepared_.emplace(std::move(key), Prepared{s});
}

void TextCache::Adopt(TextCache& from) {
  for (auto& [path, file] : from.fontFiles_) fontFiles_.emplace(path, file);
  for (auto& [key, font] : from.fonts_)
    if (!fonts_.emplace(key, font).second && font) TTF_CloseFont(font);
  from.fonts_.clear();
  from.fontFiles_.clear();
  for (auto& [key, p] : from.prepared_)
    if (!prepared_.emplace(key, p).second) SDL_FreeSurface(p.pixels);
  from.prepared_.clear();
}

void TextCache::FreePrepared() {
  for (auto& [key, p] : prepared_) SDL_FreeSurface(p.pixels);
  prepared_.clear();
}

void TextCache::Free(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  if (e.pixels) SDL_FreeSurface(e.pixels);
  e.texture = nullptr;
  e.pixels = nullptr;
}

TextCache::Entry TextCache::MakeEntry(SDL_Surface* s, std::string font, bool keep) {
  Entry e;
  e.lastUsed = frame_;
  e.font = std::move(font);
  if (!s) return e;
  e.texture = SDL_CreateTextureFromSurface(renderer_, s);
  e.w = s->w;
  e.h = s->h;
  if (keep && e.texture)
    e.pixels = s;
  else
    SDL_FreeSurface(s);
  if (e.texture) {
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
  }
  return e;
}

const TextCache::Entry* TextCache::Get(const std::string& text, const TextStyle& style, int pixelSize, int wrapPx) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  CheckArrivals();
  if (auto cut = Bounded(text)) return Get(*cut, style, pixelSize, wrapPx);
  const int halign = static_cast<int>(style.align) % 3;  // left, centre, right
  // Entries are stored under the font used. The choice depends only on the
  // asked-for font and the text, and a font chosen for a text is also chosen
  // when that font is asked for (it has the glyphs, or is the fallback), so
  // an entry under the asked-for font is the right one without checking glyphs.
  std::string key = EntryKey(style.fontPath, pixelSize, style.bold, wrapPx, halign, text);
  if (Entry* hit = Find(key)) return hit;
  Layout layout;
  if (!LayOut(text, style, pixelSize, layout)) return nullptr;
  if (!layout.mixed && layout.used != style.fontPath) {
    key = EntryKey(layout.used, pixelSize, style.bold, wrapPx, halign, text);
    if (Entry* hit = Find(key)) return hit;
  }
  SDL_Surface* s = Raster(text, style, pixelSize, layout, wrapPx);
  // Failures are kept too, so they are not retried every frame.
  return &entries_.emplace(std::move(key), MakeEntry(s, std::move(layout.used))).first->second;
}

namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Lays `raster` (white, coverage in alpha) tinted `c` over `out`
// (premultiplied, 4 floats a pixel, `ow` pixels a row) with its top-left
// corner at (x, y) of `out`.
void Over(const SDL_Surface* raster, Color c, int x, int y, std::vector<float>& out, int ow) {
  const float cr = Byte(c.r) / 255.0f, cg = Byte(c.g) / 255.0f, cb = Byte(c.b) / 255.0f, ca = Byte(c.a) / 255.0f;
  for (int j = 0; j < raster->h; ++j) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(raster->pixels) + j * raster->pitch);
    float* d = &out[(static_cast<size_t>(y + j) * static_cast<size_t>(ow) + static_cast<size_t>(x)) * 4];
    for (int i = 0; i < raster->w; ++i, d += 4) {
      const uint32_t p = row[i];
      const float a = static_cast<float>(p >> 24) / 255.0f * ca;
      if (a <= 0) continue;
      const float keep = 1.0f - a;
      d[0] = static_cast<float>((p >> 16) & 0xff) / 255.0f * cr * a + d[0] * keep;
      d[1] = static_cast<float>((p >> 8) & 0xff) / 255.0f * cg * a + d[1] * keep;
      d[2] = static_cast<float>(p & 0xff) / 255.0f * cb * a + d[2] * keep;
      d[3] = a + d[3] * keep;
    }
  }
}

}  // namespace

const TextCache::Entry* TextCache::GetOutlined(const std::string& text, const TextStyle& style, int pixelSize,
                                               int wrapPx, const std::vector<Offset>& offsets) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  CheckArrivals();
  if (auto cut = Bounded(text)) return GetOutlined(*cut, style, pixelSize, wrapPx, offsets);
  std::string key = EntryKey(style.fontPath, pixelSize, style.bold, wrapPx, static_cast<int>(style.align) % 3, text);
  key.push_back('\x1e');
  for (Color c : {style.color, style.outlineColor})
    for (float v : {c.r, c.g, c.b, c.a}) key.push_back(static_cast<char>(Byte(v)));
  for (const Offset& o : offsets) key.append(std::to_string(o.x)).append(",").append(std::to_string(o.y)).append(";");
  if (Entry* hit = Find(key)) return hit;
  Layout layout;
  if (!LayOut(text, style, pixelSize, layout)) return nullptr;
  SDL_Surface* drawn = Raster(text, style, pixelSize, layout, wrapPx);
  SDL_Surface* raster = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (drawn) SDL_FreeSurface(drawn);
  Entry e;
  if (raster) {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Offset& o : offsets) {
      x0 = std::min(x0, o.x);
      y0 = std::min(y0, o.y);
      x1 = std::max(x1, o.x);
      y1 = std::max(y1, o.y);
    }
    const int w = raster->w + x1 - x0, h = raster->h + y1 - y0;
    std::vector<float> acc(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0.0f);
    if (SDL_LockSurface(raster) == 0) {
      for (const Offset& o : offsets) Over(raster, style.outlineColor, o.x - x0, o.y - y0, acc, w);
      Over(raster, style.color, -x0, -y0, acc, w);
      SDL_UnlockSurface(raster);
    }
    SDL_FreeSurface(raster);
    // Only the rows and columns that hold a pixel are kept: blending the
    // empty rest (line spacing above and below the glyphs) costs as much.
    int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (Byte(acc[(static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)) * 4 + 3]) > 0) {
          bx0 = std::min(bx0, i), by0 = std::min(by0, j);
          bx1 = std::max(bx1, i + 1), by1 = std::max(by1, j + 1);
        }
    if (bx1 <= bx0) bx0 = by0 = 0, bx1 = by1 = 1;  // nothing drawn: one clear pixel
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, bx1 - bx0, by1 - by0, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
      for (int j = 0; j < out->h; ++j) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + j * out->pitch);
        const float* p = &acc[(static_cast<size_t>(j + by0) * static_cast<size_t>(w) + static_cast<size_t>(bx0)) * 4];
        for (int i = 0; i < out->w; ++i, p += 4) {
          const float a = p[3];
          // Straight alpha, as SDL blends it.
          const float k = a > 0 ? 1.0f / a : 0.0f;
          row[i] = static_cast<uint32_t>(Byte(a)) << 24 | static_cast<uint32_t>(Byte(p[0] * k)) << 16 |
                   static_cast<uint32_t>(Byte(p[1] * k)) << 8 | Byte(p[2] * k);
        }
      }
    }
    e = MakeEntry(out, layout.used, software_);
    e.x = -x0 - bx0;
    e.y = -y0 - by0;
  } else {
    e.lastUsed = frame_;
  }
  return &entries_.emplace(std::move(key), std::move(e)).first->second;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  FreePrepared();  // made for the first frames; one still unasked is not shown
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Free(it->second);
      it = entries_.erase(it);
      ++generation_;
    } else {
      ++it;
    }
  }
}

}  // namespace tav
