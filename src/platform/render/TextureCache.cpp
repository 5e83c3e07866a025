#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace tav {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& s : slots_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  slots_.clear();
}

SDL_Texture* TextureCache::Get(int id) {
  if (id < 0) return nullptr;
  const TextureStore::Entry* e = TextureStore::Get(id);
  auto idx = static_cast<size_t>(id);
  if (idx >= slots_.size()) {
    if (!e) return nullptr;
    slots_.resize(idx + 1);
  }
  Slot& s = slots_[idx];
  if (!e) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = Slot{};
    return nullptr;
  }
  if (s.version == e->version && (s.texture || s.failed)) return s.texture;

  if (s.texture) SDL_DestroyTexture(s.texture);
  s = Slot{};
  s.version = e->version;
  SDL_Surface* surface = nullptr;
  if (!e->file.empty()) {
    surface = IMG_Load(e->file.c_str());
    if (!surface) Log::Write("render: cannot load " + e->file + ": " + IMG_GetError());
  } else if (e->width > 0 && e->height > 0 &&
             e->rgba.size() >= static_cast<size_t>(e->width) * static_cast<size_t>(e->height) * 4) {
    // The bytes stay owned by the store; the surface only borrows them.
    surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(e->rgba.data()), e->width, e->height, 32,
                                                 e->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) Log::Write(std::string("render: cannot wrap pixel texture: ") + SDL_GetError());
  } else {
    Log::Write("render: pixel texture " + std::to_string(id) + " has no pixels");
  }
  if (surface) {
    s.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!s.texture) Log::Write(std::string("render: cannot make a texture: ") + SDL_GetError());
  }
  if (!s.texture) {
    s.failed = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
  ++uploads_;
  return s.texture;
}

}  // namespace tav
