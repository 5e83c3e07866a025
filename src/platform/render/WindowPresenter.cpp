#include "platform/render/WindowPresenter.h"

#include <SDL.h>

#include "platform/draw/Screen.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace tav {

WindowPresenter::WindowPresenter(Renderer& renderer)
    : renderer_(renderer),
      a_(renderer),
      b_(renderer),
      direct_(renderer.drawsIntoWindowSurface()),
      memo_(renderer.sdl(), renderer.memory(), renderer.software()) {}

WindowPresenter::~WindowPresenter() {
  if (frame_) SDL_DestroyTexture(frame_);
}

void WindowPresenter::Record(Scene& scene, DrawList& into) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.sdl(), &w, &h);
  // What DrawScene draws besides the scene's graphics.
  uint64_t header = 1469598103934665603ull;
  // Hashes the raw bytes in call order, so a changed colour or pattern alters the header although
  // no scene item did. Pass plain values without padding.
  auto add = [&](const auto& v) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) header = (header ^ b[i]) * 1099511628211ull;
  };
  add(renderer_.letterboxColor());
  if (Camera* cam = Camera::main()) {
    add(cam->backgroundColor);
    add(cam->clearCanvas);
    add(cam->letterboxTile);
    if (const Sprite* p = cam->letterboxPattern.get()) {
      add(p->texture);
      add(p->rect);
      add(p->frame);
      if (const TextureStore::Entry* e = TextureStore::Get(p->texture)) add(e->version);
    }
  }
  // Screen's mapping follows the output size; make it current before the
  // items' boxes are taken.
  if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
  into.Begin(w, h, header);
  renderer_.Walk(scene, into);
}

bool WindowPresenter::EnsureFrame(int w, int h) {
  if (unusable_) return false;
  if (frame_ && frameW_ == w && frameH_ == h) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  // An empty window is not a lasting failure: unusable_ stays false and a later size is tried
  // again.
  if (w <= 0 || h <= 0) return false;
  if (SDL_RenderTargetSupported(renderer_.sdl())) {
    frame_ = SDL_CreateTexture(renderer_.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (frame_) {
      // Copied pixel for pixel: no blending, no filtering.
      SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    }
  }
  if (!frame_) {
    Log::Write(std::string("render: no kept frame, every frame is drawn whole: ") + SDL_GetError());
    unusable_ = true;
    return false;
  }
  frameW_ = w;
  frameH_ = h;
  anyShown_ = false;  // a new texture holds nothing yet
  return true;
}

bool WindowPresenter::Show(Scene& scene, bool force) {
  Record(scene, *next_);
  const ScreenBox all = next_->screen();
  const bool kept = direct_ || EnsureFrame(all.x1, all.y1);
  const bool whole = force || !anyShown_;
  region_ = whole ? all : DrawList::Damage(*shown_, *next_);
  // What the last frame stood in for is drawn again, now with what came in.
  if (!whole && renderer_.incomplete()) {
    const Renderer::Box& m = renderer_.missingBox();
    region_.Add(ScreenBox{m.x0, m.y0, m.x1, m.y1}.Intersect(all));
  }
  std::swap(shown_, next_);
  if (region_.empty()) return false;
  anyShown_ = true;
  SDL_Renderer* sdl = renderer_.sdl();
  // The region of a frame shown before comes from its kept picture (the
  // same pixels drawing would give); others are drawn, and kept when they
  // come again. A whole draw neither uses nor makes one.
  const uint64_t signature = shown_->signature();
  auto drawRegion = [&] {
    if (!whole && !renderer_.incomplete() && memo_.Restore(signature, region_)) {
      ++restored_;
      return;
    }
    renderer_.DrawSceneIn(scene, region_.x0, region_.y0, region_.x1, region_.y1);
    if (!whole) memo_.Drawn(signature, region_, all, !renderer_.incomplete());
  };
  if (direct_) {
    // The window's own surface keeps the picture: draw the region into it
    // and hand the display only those pixels.
    drawRegion();
    renderer_.PresentRegion(region_.x0, region_.y0, region_.x1, region_.y1);
    return true;
  }
  if (!kept) {
    region_ = all;
    renderer_.DrawScene(scene);
    renderer_.Present();
    return true;
  }
  SDL_Texture* before = SDL_GetRenderTarget(sdl);
  SDL_SetRenderTarget(sdl, frame_);
  drawRegion();
  SDL_SetRenderTarget(sdl, before);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_RenderCopy(sdl, frame_, nullptr, nullptr);
  renderer_.Present();
  return true;
}

}  // namespace tav
