#pragma once
// The pictures of a renderer's cached layers (see CachedLayer): for each
// layer object, the screen pixels of a box as they stood once the layer was
// drawn, and the key (a hash of every draw call of the frame up to and
// including the layer's) they were taken under. Restoring a picture is an
// opaque copy of those pixels, so the screen is exactly what drawing would
// have given: the key covers the backdrop too, since the box holds it.
//
// A picture is taken only once a layer has drawn the same key in two
// drawn frames in a row, so an animation playing costs no read-backs. A
// layer keeps the pictures of its last two keys, the least recently used
// replaced first: a look that comes back (eyes open again after a blink, an
// undone edit) is copied at once, and a blink's held pose is taken once, not
// at every blink. Pictures of layers not drawn in a
// frame are freed at its end. Their bytes count in the MemoryBudget (never
// released by it: a picture is needed while its layer is on screen).
// Owned by one Renderer, valid for its SDL_Renderer. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/render/MemoryBudget.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tav {

class LayerCache {
 public:
  struct Box {
    int x = 0, y = 0, w = 0, h = 0;  // screen pixels
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Box&) const = default;
  };

  // `software`: the screen is a surface of 32-bit pixels (pictures are kept
  // in its own layout, so copying one in is a plain copy).
  LayerCache(SDL_Renderer* renderer, MemoryBudget& budget, bool software)
      : renderer_(renderer), budget_(budget), software_(software) {}
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // Copies the layer's picture to the screen when it was taken under `key`
  // over `box`; false (nothing drawn) otherwise. Marks the layer as drawn
  // this frame either way.
  bool Restore(const void* layer, uint64_t key, const Box& box);
  // After the layer was drawn under `key` over `box`: takes its picture
  // when the previous drawn frame had the same key and box, no picture holds
  // it yet and every sprite of the frame so far was in (`complete`).
  void Drawn(const void* layer, uint64_t key, const Box& box, bool complete);
  // Frees the pictures of layers not drawn since the last call.
  void EndFrame();
  void Clear();

  uint64_t captures() const { return captures_; }
  size_t bytes() const { return bytes_; }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    uint64_t key = 0;
    Box box;
    bool valid = false;
    uint64_t lastUse = 0;
  };
  struct Entry {
    Picture pictures[2];
    uint64_t lastKey = 0;  // drawn in the previous frame
    Box lastBox;
    bool used = false;  // this frame
  };
  static Picture* Holding(Entry& e, uint64_t key, const Box& box);
  bool Capture(Picture& p, uint64_t key, const Box& box);
  uint32_t Format() const;
  void Free(Picture& p);

  SDL_Renderer* renderer_;
  MemoryBudget& budget_;
  bool software_;
  std::unordered_map<const void*, Entry> entries_;
  size_t bytes_ = 0;
  uint64_t captures_ = 0;
  uint64_t uses_ = 0;  // stamps of Picture::lastUse
};

}  // namespace tav
