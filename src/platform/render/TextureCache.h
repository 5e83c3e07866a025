#pragma once
// SDL textures of the TextureStore entries, made on first use: pack chunks
// are decompressed into their pixels on the DecodeQueue's workers (Get and
// Surface return nullptr and Pending is true until Collect installs them),
// picture files decoded with SDL_image and pixel textures uploaded from their
// RGBA bytes at once. An entry whose
// version changed is uploaded again; a released one is freed.
// With keepSurfaces (the software renderer) the decoded pixels are kept as an
// ARGB8888 surface, for pre-scaled copies, and textures are made only when a
// draw needs one. What a slot holds counts against the shared MemoryBudget;
// ReleaseOldest frees the least recently used slot (it is decoded again when
// next drawn). An entry whose file is not there yet (TextureStore's
// awaited: the web build downloads the larger packs after the first frame)
// is not a failure: it draws nothing, keeps no decode waiting, and is read
// when its file arrives (FilesArrived gives it a new version).
// Owned by one Renderer and valid for its SDL_Renderer.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DecodeQueue.h"
#include "platform/render/MemoryBudget.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tav {

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, bool keepSurfaces, MemoryBudget& budget)
      : renderer_(renderer), keepSurfaces_(keepSurfaces), budget_(budget) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the id is unknown or released, or its file cannot be read
  // (logged once per version).
  SDL_Texture* Get(int id);
  // The decoded pixels (ARGB8888); only with keepSurfaces, else nullptr.
  SDL_Surface* Surface(int id);
  // Version of the pixels Get / Surface returned for `id` (0: none).
  uint32_t version(int id) const;
  // Whether `id` has its pixels now; asks for them when it has not.
  bool Ready(int id) { return Refresh(id) != nullptr; }
  // Installs the decodes finished so far (once a frame, before drawing).
  void Collect();
  // Whether decodes a draw asked for are not yet installed (prefetches
  // do not count).
  bool busy() const { return waiting_ > 0; }
  // Decodes these pack entries in the background, most likely first, behind
  // every decode a draw asks for (see DecodeQueue). Entries held or asked
  // for already are skipped. Prefetches fill at most kPrefetchShare of the
  // budget, so frames keep room for what they ask and do not push the
  // prefetched out again. Room is made by releasing what no frame drew
  // lately (prefetches never drawn first, then the least recently drawn,
  // never what the last kFramesKept frames drew); the batch stops at the
  // first entry that does not fit. A prefetched entry counts as never drawn
  // until a draw uses it; among those, the least likely (an older batch, a
  // later place in it) is released first.
  static constexpr double kPrefetchShare = 0.75;
  static constexpr uint64_t kFramesKept = 2;
  void Prefetch(const std::vector<int>& ids);
  // Prefetches asked for and not yet installed.
  size_t prefetching() const { return prefetching_; }
  // Waits for every decode asked for and installs it.
  void FinishAll();
  void Clear();
  // Textures made so far (decodes plus uploads), for tests and statistics.
  uint64_t uploads() const { return uploads_; }
  // The frame stamp of the least recently used slot holding pixels
  // (UINT64_MAX when none), and freeing it.
  uint64_t OldestUse() const;
  void ReleaseOldest();

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;
    uint32_t version = 0;
    bool failed = false;
    bool absent = false;  // this version's file is not there yet
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    uint32_t waitingFor = 0;   // version asked of the decode queue, 0: none
    bool prefetch = false;     // what waitingFor asked is a prefetch
    size_t prefetchBytes = 0;  // its decoded size
    uint64_t likelihood = 0;   // rank of its last prefetch: newer batch, earlier place = higher
  };
  // Brings the slot up to date with the store; nullptr when the entry is gone.
  Slot* Refresh(int id);
  void Free(Slot& s);

  SDL_Renderer* renderer_;
  bool keepSurfaces_;
  MemoryBudget& budget_;
  // Makes the texture (accelerated renderers) or keeps the surface.
  bool Install(Slot& s, SDL_Surface* pixels);

  std::vector<Slot> slots_;
  uint64_t uploads_ = 0;
  size_t waiting_ = 0;
  size_t prefetching_ = 0;
  size_t prefetchBytes_ = 0;  // decoded size of the prefetches in flight
  uint64_t batches_ = 0;      // prefetch batches so far
  DecodeQueue decoder_{DecodeQueue::DefaultThreads()};
};

}  // namespace tav
