#include "platform/render/ScaledCache.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/log/Log.h"

namespace tav {
namespace {

// A copy's surface over pixels of its own, not cleared first: the scale or
// the blit below writes every one of them (SDL clears a surface it makes,
// which for a 4K copy is a frame's worth of memory written for nothing).
SDL_Surface* NewCopy(int w, int h) {
  const size_t pitch = static_cast<size_t>(w) * 4;
  void* pixels = SDL_malloc(pitch * static_cast<size_t>(h));
  if (!pixels) return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, static_cast<int>(pitch), SDL_PIXELFORMAT_ARGB8888);
  if (!s) SDL_free(pixels);
  return s;
}

void FreeCopy(SDL_Surface* s) {
  if (!s) return;
  void* pixels = s->pixels;
  SDL_FreeSurface(s);
  SDL_free(pixels);
}

}  // namespace

size_t ScaledCache::Hash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  for (uint64_t v :
       {static_cast<uint64_t>(static_cast<uint32_t>(k.texture)), static_cast<uint64_t>(k.version),
        static_cast<uint64_t>(static_cast<uint32_t>(k.sx)), static_cast<uint64_t>(static_cast<uint32_t>(k.sy)),
        static_cast<uint64_t>(static_cast<uint32_t>(k.sw)), static_cast<uint64_t>(static_cast<uint32_t>(k.sh)),
        static_cast<uint64_t>(static_cast<uint32_t>(k.w)), static_cast<uint64_t>(static_cast<uint32_t>(k.h)),
        static_cast<uint64_t>(static_cast<uint32_t>(k.flip)), static_cast<uint64_t>(k.rgb)})
    h = (h ^ v) * 1099511628211ull;
  return static_cast<size_t>(h);
}

ScaledCache::~ScaledCache() { Clear(); }

void ScaledCache::Clear() {
  for (auto& [k, e] : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    FreeCopy(e.pixels);
  }
  entries_.clear();
  budget_.Remove(bytes_);
  bytes_ = 0;
}

ScaledCache::Entry* ScaledCache::Make(const Key& key, SDL_Surface* source) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = budget_.frame();
    return &it->second;
  }
  if (!source || key.w <= 0 || key.h <= 0) return nullptr;
  SDL_Surface* copy = NewCopy(key.w, key.h);
  if (!copy) return nullptr;
  SDL_Rect src{key.sx, key.sy, key.sw, key.sh};
  // A cell reaching past its page is written only in part: clear the rest.
  if (src.x < 0 || src.y < 0 || src.x + src.w > source->w || src.y + src.h > source->h) SDL_FillRect(copy, nullptr, 0);
  int rc = (key.w == key.sw && key.h == key.sh)
               ? (SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE), SDL_BlitSurface(source, &src, copy, nullptr))
               : SDL_SoftStretchLinear(source, &src, copy, nullptr);
  if (rc != 0) {
    Log::Write(std::string("render: cannot scale a sprite: ") + SDL_GetError());
    FreeCopy(copy);
    return nullptr;
  }
  // Mirror and tint in place: rows are contiguous 32-bit pixels.
  const int w = copy->w, h = copy->h;
  auto* px = static_cast<uint32_t*>(copy->pixels);
  const int stride = copy->pitch / 4;
  if (key.flip & SDL_FLIP_HORIZONTAL)
    for (int y = 0; y < h; ++y) std::reverse(px + y * stride, px + y * stride + w);
  if (key.flip & SDL_FLIP_VERTICAL)
    for (int y = 0; y < h / 2; ++y) std::swap_ranges(px + y * stride, px + y * stride + w, px + (h - 1 - y) * stride);
  if (key.rgb != 0xffffff) {
    const uint32_t tr = (key.rgb >> 16) & 0xff, tg = (key.rgb >> 8) & 0xff, tb = key.rgb & 0xff;
    for (int y = 0; y < h; ++y)
      for (uint32_t* p = px + y * stride; p < px + y * stride + w; ++p) {
        uint32_t v = *p;
        uint32_t r = ((v >> 16) & 0xff) * tr / 255, g = ((v >> 8) & 0xff) * tg / 255, b = (v & 0xff) * tb / 255;
        *p = (v & 0xff000000u) | r << 16 | g << 8 | b;
      }
  }
  SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_BLEND);
  ++made_;
  Entry e;
  e.pixels = copy;
  e.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  e.lastUsed = budget_.frame();
  bytes_ += e.bytes;
  budget_.Add(e.bytes);
  return &entries_.emplace(key, e).first->second;
}

SDL_Surface* ScaledCache::Pixels(const Key& key, SDL_Surface* source) {
  Entry* e = Make(key, source);
  return e ? e->pixels : nullptr;
}

SDL_Texture* ScaledCache::Get(const Key& key, SDL_Surface* source) {
  Entry* e = Make(key, source);
  if (!e) return nullptr;
  if (e->texture) return e->texture;
  e->texture = SDL_CreateTextureFromSurface(renderer_, e->pixels);
  if (!e->texture) {
    Log::Write(std::string("render: cannot make a scaled texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_BLEND);
  // The texture holds a second copy of the pixels.
  bytes_ += e->bytes;
  budget_.Add(e->bytes);
  e->bytes *= 2;
  return e->texture;
}

void ScaledCache::Erase(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  bytes_ -= it->second.bytes;
  budget_.Remove(it->second.bytes);
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  FreeCopy(it->second.pixels);
  entries_.erase(it);
}

uint64_t ScaledCache::OldestUse() const {
  uint64_t oldest = std::numeric_limits<uint64_t>::max();
  for (const auto& [k, e] : entries_) oldest = std::min(oldest, e.lastUsed);
  return oldest;
}

void ScaledCache::ReleaseOldest() {
  const Key* oldest = nullptr;
  uint64_t when = std::numeric_limits<uint64_t>::max();
  for (const auto& [k, e] : entries_)
    if (e.lastUsed < when) when = e.lastUsed, oldest = &k;
  // The key is copied because the original lives inside the entry that Erase destroys.
  if (oldest) Erase(Key(*oldest));
}

void ScaledCache::EndFrame() {
  const uint64_t now = budget_.frame();
  // Sweeping at most every 30 frames means that, with a call each frame, a copy goes at an age of
  // 61 to 90 frames.
  if (now - lastSweep_ < 30) return;
  lastSweep_ = now;
  // Keys are gathered first, as erasing inside the loop would invalidate its iterator.
  std::vector<Key> stale;
  for (const auto& [k, e] : entries_)
    if (now - e.lastUsed > kKeepFrames) stale.push_back(k);
  for (const Key& k : stale) Erase(k);
}

}  // namespace tav
