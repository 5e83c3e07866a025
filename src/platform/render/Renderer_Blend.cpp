// The software renderer's plain blends done without SDL (see SoftBlend).
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

#include "platform/render/Renderer.h"
#include "platform/render/SoftBlend.h"

namespace tav {

bool Renderer::BlendIntoTarget(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& at) {
  if (!software_ || offscreen_ || !pixels || !softblend::available()) return false;
  if (SDL_GetRenderTarget(renderer_)) return false;  // a texture: SDL's own
  SDL_Surface* target = softwareTarget_;
  if (!target) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    // The same surface the renderer draws into (SDL's software renderer
    // takes the window's surface, made again after a resize).
    target = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!target || pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target) || SDL_MUSTLOCK(pixels))
    return false;
  const uint32_t f = target->format->format;
  if (f != SDL_PIXELFORMAT_RGB888 && f != SDL_PIXELFORMAT_ARGB8888) return false;
  // The clip SDL would apply: the current one (none when empty), then the
  // surface's bounds.
  int x0 = 0, y0 = 0, x1 = target->w, y1 = target->h;
  if (!clips_.empty() && !clips_.back().empty()) {
    const Clip& c = clips_.back();
    x0 = std::max(x0, c.x0), y0 = std::max(y0, c.y0), x1 = std::min(x1, c.x1), y1 = std::min(y1, c.y1);
  }
  const int w = std::min(from.w, pixels->w - from.x), h = std::min(from.h, pixels->h - from.y);
  const int dx0 = std::max(x0, at.x), dy0 = std::max(y0, at.y);
  const int dx1 = std::min({x1, at.x + at.w, at.x + w}), dy1 = std::min({y1, at.y + at.h, at.y + h});
  if (from.x < 0 || from.y < 0) return false;
  if (dx1 <= dx0 || dy1 <= dy0) return true;  // nothing of it shows
  // What SDL has queued lands first, as it would in order.
  SDL_RenderFlush(renderer_);
  const auto* src = static_cast<const uint32_t*>(pixels->pixels) + (from.y + dy0 - at.y) * (pixels->pitch / 4) +
                    (from.x + dx0 - at.x);
  auto* dst = static_cast<uint32_t*>(target->pixels) + dy0 * (target->pitch / 4) + dx0;
  softblend::Over(src, pixels->pitch / 4, dst, target->pitch / 4, dx1 - dx0, dy1 - dy0);
  return true;
}

void Renderer::PrepareWindowSurface() {
  if (!software_ || offscreen_ || SDL_GetRenderTarget(renderer_)) return;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface || !surface->pixels || surface->pixels == preparedPixels_) return;
  preparedPixels_ = surface->pixels;
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_POPULATE_WRITE)
  // A new surface is fresh memory (a display's shared segment, or a large
  // allocation): the kernel makes each page at its first touch, which for a
  // 4K surface costs more than drawing the frame. Asked for in four parts at
  // once, the pages are made several times faster; the contents stay.
  constexpr uintptr_t kPage = 4096;
  constexpr size_t kParts = 4;
  const auto begin = reinterpret_cast<uintptr_t>(surface->pixels) & ~(kPage - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(surface->pixels) +
                        static_cast<uintptr_t>(surface->pitch) * static_cast<uintptr_t>(surface->h);
  if (end - begin < 64 * kPage) return;  // small: not worth the threads
  const uintptr_t part = ((end - begin) / kParts + kPage - 1) & ~(kPage - 1);
  auto populate = [](uintptr_t at, uintptr_t len) {
    // Fails harmlessly (EINVAL) on kernels without it: the pages then come
    // at first touch, as before.
    madvise(reinterpret_cast<void*>(at), len, MADV_POPULATE_WRITE);
  };
  std::vector<std::thread> helpers;
  for (uintptr_t at = begin + part; at < end; at += part) helpers.emplace_back(populate, at, std::min(part, end - at));
  populate(begin, std::min(part, end - begin));
  for (auto& t : helpers) t.join();
#endif
}

}  // namespace tav
