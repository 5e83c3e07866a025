// Drawing part of the scene into an off-screen picture (Renderer::DrawOffscreen).
#include <SDL.h>

#include <utility>

#include "platform/draw/Screen.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace tav {
namespace {

// The target holds colours premultiplied by their coverage: blending onto a
// transparent ground gives rgb·a and a. Divide it back out.
void Unpremultiply(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) continue;
    for (size_t c = 0; c < 3; ++c) {
      if (a == 0) {
        rgba[i + c] = 0;
        continue;
      }
      const unsigned v = (rgba[i + c] * 255u + a / 2) / a;
      rgba[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
    }
  }
}

}  // namespace

bool Renderer::DrawOffscreen(const std::vector<GameObject*>& objects, Vec2 canvasTopLeft, float pixelsPerUnit, int w,
                             int h, imaging::RgbaImage& out, std::string& error) {
  if (w <= 0 || h <= 0 || !(pixelsPerUnit > 0)) {
    error = "empty off-screen picture";
    return false;
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) {
    error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
    return false;
  }
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    error = std::string("cannot draw off screen: ") + SDL_GetError();
    SDL_DestroyTexture(target);
    return false;
  }
  // What the screen's frame left behind stays as it was.
  const RenderStats stats = stats_;
  const bool incomplete = incomplete_;
  std::vector<Clip> clips = std::move(clips_);
  offscreen_ = true;
  {
    Screen::View view(w, h, canvasTopLeft, pixelsPerUnit);
    // A sprite still being decoded is left out (or stood in for) on a
    // pass; wait for the decodes and draw again until none is missing.
    for (int pass = 0; pass < 9; ++pass) {
      clips_.assign(1, Clip{0, 0, w, h});
      ApplyClip();
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      incomplete_ = false;
      for (GameObject* go : objects)
        if (go) DrawObject(*go, *this);
      if (!incomplete_) break;
      textures_.FinishAll();
    }
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
  if (!ok) error = std::string("off-screen read-back failed: ") + SDL_GetError();
  offscreen_ = false;
  graphic_ = nullptr;
  SDL_SetRenderTarget(renderer_, screen);
  SDL_DestroyTexture(target);
  clips_ = std::move(clips);
  ApplyClip();
  stats_ = stats;
  incomplete_ = incomplete;
  if (!ok) {
    out = {};
    return false;
  }
  Unpremultiply(out.rgba);
  return true;
}

}  // namespace tav
