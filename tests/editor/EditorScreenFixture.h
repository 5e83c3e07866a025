#pragma once
// The real editor scene over a 540 × 960 software screen drawn by the app's
// renderer, for tests that look at what it draws.
#include <SDL.h>

#include <memory>

#include "editor/EditorFixture.h"
#include "platform/render/Renderer.h"

namespace tav::test {

class EditorScreenTest : public EditorTest {
 protected:
  static constexpr int kAncho = 540, kAlto = 960;
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kAncho, kAlto, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    Screen::SetSize(kAncho, kAlto);
    renderer_ = std::make_unique<Renderer>(sdl_);
    EditorTest::SetUp();
    Screen::SetSize(kAncho, kAlto);
  }
  void TearDown() override {
    EditorTest::TearDown();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace tav::test
