#include "platform/render/LayerCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"

namespace tav {

LayerCache::~LayerCache() { Clear(); }

// Read back into this format and copied out without blending, every colour
// channel comes back as it was. The software renderer's screens (the
// headless surface, a window's surface) hold 32-bit RGB, whose alpha byte
// nothing shows: the same layout copies as plain memory, with no
// conversion. An accelerated screen's pixels are kept with
// their alpha, so the copy leaves even that as drawing did.
uint32_t LayerCache::Format() const { return software_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888; }

void LayerCache::Clear() {
  for (auto& [layer, e] : entries_) Free(e);
  entries_.clear();
}

void LayerCache::Free(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  const size_t b = static_cast<size_t>(e.texW) * static_cast<size_t>(e.texH) * 4;
  bytes_ -= b;
  budget_.Remove(b);
  e.texW = e.texH = 0;
  e.valid = false;
}

bool LayerCache::Restore(const void* layer, uint64_t key, const Box& box) {
  Entry& e = entries_[layer];
  e.used = true;
  if (!e.valid || e.key != key || !(e.box == box)) return false;
  const SDL_Rect src{0, 0, box.w, box.h}, dst{box.x, box.y, box.w, box.h};
  if (SDL_RenderCopy(renderer_, e.texture, &src, &dst) != 0) {
    Log::Write(std::string("render: cannot copy a cached layer: ") + SDL_GetError());
    e.valid = false;
    return false;
  }
  return true;
}

void LayerCache::Drawn(const void* layer, uint64_t key, const Box& box, bool complete) {
  Entry& e = entries_[layer];
  e.used = true;
  const bool steady = e.lastKey == key && e.lastBox == box;
  e.lastKey = key;
  e.lastBox = box;
  if (!complete || !steady || box.empty() || (e.valid && e.key == key && e.box == box)) return;
  e.valid = Capture(e, key, box);
}

bool LayerCache::Capture(Entry& e, uint64_t key, const Box& box) {
  if (!e.texture || e.texW != box.w || e.texH != box.h) {
    Free(e);
    e.texture = SDL_CreateTexture(renderer_, Format(), SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
    if (!e.texture) {
      Log::Write(std::string("render: cannot make a layer picture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
    e.texW = box.w;
    e.texH = box.h;
    const size_t b = static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4;
    bytes_ += b;
    budget_.Add(b);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(e.texture, nullptr, &pixels, &pitch) != 0) {
    Log::Write(std::string("render: cannot fill a layer picture: ") + SDL_GetError());
    return false;
  }
  const SDL_Rect r{box.x, box.y, box.w, box.h};
  const bool ok = SDL_RenderReadPixels(renderer_, &r, Format(), pixels, pitch) == 0;
  SDL_UnlockTexture(e.texture);
  if (!ok) {
    Log::Write(std::string("render: cannot read a layer back: ") + SDL_GetError());
    return false;
  }
  ++captures_;
  e.key = key;
  e.box = box;
  return true;
}

void LayerCache::EndFrame() {
  std::vector<const void*> gone;
  for (auto& [layer, e] : entries_) {
    if (!e.used) gone.push_back(layer);
    e.used = false;
  }
  for (const void* layer : gone) {
    Free(entries_[layer]);
    entries_.erase(layer);
  }
}

}  // namespace tav
