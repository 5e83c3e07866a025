#pragma once
// SDL textures of the TextureStore entries, made on first use: atlas pages
// are decoded with SDL_image, pixel textures uploaded from their RGBA bytes.
// An entry whose version changed is uploaded again; a released one is freed.
// Owned by one Renderer and valid for its SDL_Renderer. Main thread only.
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace tav {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // nullptr when the id is unknown or released, or its file cannot be read
  // (logged once per version).
  SDL_Texture* Get(int id);
  void Clear();
  // Textures made so far (decodes plus uploads), for tests and statistics.
  uint64_t uploads() const { return uploads_; }

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    bool failed = false;
  };
  SDL_Renderer* renderer_;
  std::vector<Slot> slots_;
  uint64_t uploads_ = 0;
};

}  // namespace tav
