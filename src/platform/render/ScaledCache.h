#pragma once
// Pre-scaled copies of sprite pixels for the software renderer. SDL's
// software renderer blends a scaled, tinted or mirrored copy pixel by pixel
// through its slowest path (and builds a temporary surface for every
// mirrored draw); a sprite drawn upright at a stable size instead gets a
// copy scaled once (bilinear), mirrored and tinted once, which is then
// blended 1:1 every frame. A copy is kept as pixels (Pixels), which a
// renderer drawing into a plain surface blends itself (SoftBlend); the
// texture for SDL to draw is made only when asked for (Get). A copy not drawn for kKeepFrames frames is freed;
// copies count against the shared MemoryBudget, which frees the least
// recently drawn first (ReleaseOldest). Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/render/MemoryBudget.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tav {

class ScaledCache {
 public:
  static constexpr uint64_t kKeepFrames = 60;
  struct Key {
    int texture = -1;
    uint32_t version = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle
    int w = 0, h = 0;                    // size on screen
    int flip = 0;                        // SDL_RendererFlip bits
    uint32_t rgb = 0xffffff;             // tint multiplied into the copy
    bool operator==(const Key&) const = default;
  };

  ScaledCache(SDL_Renderer* renderer, MemoryBudget& budget) : renderer_(renderer), budget_(budget) {}
  ~ScaledCache();
  ScaledCache(const ScaledCache&) = delete;
  ScaledCache& operator=(const ScaledCache&) = delete;

  // The copy for `key` made from `source` (ARGB8888): its pixels (ARGB8888)
  // or its texture; nullptr when SDL fails.
  SDL_Surface* Pixels(const Key& key, SDL_Surface* source);
  SDL_Texture* Get(const Key& key, SDL_Surface* source);
  // Whether the copy for `key` is made already.
  bool Has(const Key& key) const { return entries_.count(key) != 0; }
  // Frees copies not drawn for kKeepFrames frames (called once a frame).
  void EndFrame();
  void Clear();
  uint64_t made() const { return made_; }
  size_t bytes() const { return bytes_; }
  // The frame stamp of the least recently drawn copy (UINT64_MAX when none),
  // and freeing it.
  uint64_t OldestUse() const;
  void ReleaseOldest();

 private:
  struct Hash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Surface* pixels = nullptr;
    SDL_Texture* texture = nullptr;
    size_t bytes = 0;
    uint64_t lastUsed = 0;
  };
  void Erase(const Key& key);
  Entry* Make(const Key& key, SDL_Surface* source);

  SDL_Renderer* renderer_;
  MemoryBudget& budget_;
  size_t bytes_ = 0;
  uint64_t lastSweep_ = 0;
  uint64_t made_ = 0;
  std::unordered_map<Key, Entry, Hash> entries_;
};

}  // namespace tav
