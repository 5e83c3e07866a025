/*
 * Keeps copies of layers' screen pixels in textures and copies them back while key and box stay
 * the same. Restore is the first step for a layer; when it returns false, the layer has to be
 * drawn and then reported to Drawn while its pixels are still on the render target, because
 * Capture reads them from there. EndFrame closes the frame and drops the layers that neither call
 * named.
 */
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
  for (auto& [layer, e] : entries_)
    for (Picture& p : e.pictures) Free(p);
  entries_.clear();
}

void LayerCache::Free(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  p.texture = nullptr;
  // Taken before the sizes are zeroed below, so freeing the same picture again subtracts nothing.
  const size_t b = static_cast<size_t>(p.texW) * static_cast<size_t>(p.texH) * 4;
  bytes_ -= b;
  budget_.Remove(b);
  p.texW = p.texH = 0;
  p.valid = false;
}

LayerCache::Picture* LayerCache::Holding(Entry& e, uint64_t key, const Box& box) {
  for (Picture& p : e.pictures)
    if (p.valid && p.key == key && p.box == box) return &p;
  return nullptr;
}

bool LayerCache::Restore(const void* layer, uint64_t key, const Box& box) {
  Entry& e = entries_[layer];
  e.used = true;
  Picture* p = Holding(e, key, box);
  if (!p) return false;
  const SDL_Rect src{0, 0, box.w, box.h}, dst{box.x, box.y, box.w, box.h};
  if (SDL_RenderCopy(renderer_, p->texture, &src, &dst) != 0) {
    Log::Write(std::string("render: cannot copy a cached layer: ") + SDL_GetError());
    // No longer counted as held, so a later Drawn can capture this key again.
    p->valid = false;
    return false;
  }
  p->lastUse = ++uses_;
  return true;
}

void LayerCache::Drawn(const void* layer, uint64_t key, const Box& box, bool complete) {
  Entry& e = entries_[layer];
  e.used = true;
  // A picture is taken only when key and box repeat from the previous Drawn, which spares a
  // changing layer the slow read back. With keys 5, 7, 7 the third call captures.
  const bool steady = e.lastKey == key && e.lastBox == box;
  e.lastKey = key;
  e.lastBox = box;
  if (!complete || !steady || box.empty() || Holding(e, key, box)) return;
  Picture* oldest = &e.pictures[0];
  // An unused or invalid picture is preferred; otherwise the one used longest ago is replaced.
  for (Picture& p : e.pictures)
    if (!p.valid || (oldest->valid && p.lastUse < oldest->lastUse)) oldest = &p;
  // A failed capture leaves the picture invalid, as its old pixels may already be gone.
  oldest->valid = Capture(*oldest, key, box);
  oldest->lastUse = ++uses_;
}

bool LayerCache::Capture(Picture& p, uint64_t key, const Box& box) {
  // A texture of the right size is refilled; another size needs a new one, since Restore copies
  // from its top-left corner at the box's size.
  if (!p.texture || p.texW != box.w || p.texH != box.h) {
    Free(p);
    p.texture = SDL_CreateTexture(renderer_, Format(), SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
    if (!p.texture) {
      Log::Write(std::string("render: cannot make a layer picture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
    p.texW = box.w;
    p.texH = box.h;
    const size_t b = static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4;
    bytes_ += b;
    budget_.Add(b);
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) {
    Log::Write(std::string("render: cannot fill a layer picture: ") + SDL_GetError());
    return false;
  }
  const SDL_Rect r{box.x, box.y, box.w, box.h};
  const bool ok = SDL_RenderReadPixels(renderer_, &r, Format(), pixels, pitch) == 0;
  SDL_UnlockTexture(p.texture);
  if (!ok) {
    Log::Write(std::string("render: cannot read a layer back: ") + SDL_GetError());
    return false;
  }
  ++captures_;
  p.key = key;
  p.box = box;
  return true;
}

void LayerCache::EndFrame() {
  // Collected first, because erasing from entries_ inside the loop would invalidate its iterator.
  std::vector<const void*> gone;
  for (auto& [layer, e] : entries_) {
    if (!e.used) gone.push_back(layer);
    e.used = false;
  }
  for (const void* layer : gone) {
    for (Picture& p : entries_[layer].pictures) Free(p);
    entries_.erase(layer);
  }
}

}  // namespace tav
