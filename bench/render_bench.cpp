// What a user waits for on screen: one frame (update + draw) of an editor-
// sized scene — 40 layered full-frame 1024 × 1024 character layers and 200 UI
// elements — with the software renderer headless, and reading 1024 × 1024
// of the screen back (thumbnails and captures).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/draw/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tav {
namespace {

// A layer: an opaque disc with a soft edge on a transparent page, like a
// part of the character.
int LayerTexture(int i) {
  // Fills one square RGBA page pixel by pixel from the layer number i, so the same i gives the
  // same picture in every run.
  const int n = 1024;
  std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
  // Radii cycle through 300 to 475 and centres move by -100 to 99 pixels. Layer 7 has radius 475
  // and centre (471, 583), so its disc is cut off at the bottom of the page.
  float r = 300.0f + static_cast<float>(i % 8) * 25.0f;
  float cx = 512.0f + static_cast<float>((i * 37) % 200 - 100), cy = 512.0f + static_cast<float>((i * 53) % 200 - 100);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
      // Alpha is 0 at the rim and reaches 1 eight pixels inside it; four pixels inside, 0.5 is
      // stored as 127.
      float a = Clamp01((r - d) / 8.0f);
      uint8_t* p = &px[(static_cast<size_t>(y) * n + static_cast<size_t>(x)) * 4];
      // For the 40 layers in use, red runs from 40 to 235 and green from 200 down to 83, so
      // neither leaves the byte range. Red would wrap from i = 44.
      p[0] = static_cast<uint8_t>(40 + i * 5);
      p[1] = static_cast<uint8_t>(200 - i * 3);
      p[2] = static_cast<uint8_t>((x ^ y) & 0xff);
      p[3] = static_cast<uint8_t>(a * 255.0f);
    }
  return TextureStore::AddPixels(std::move(px), n, n);
}

SpritePtr Whole(int texture, int w, int h) {
  auto s = std::make_shared<Sprite>();
  s->name = "bench";
  s->texture = texture;
  s->rect = {0, 0, w, h};
  s->frame = {0, 0, w, h};
  return s;
}

// Owns an off-screen surface, the SDL software renderer that draws into it, and the Renderer built
// on top of that.
struct Screenful {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  Screenful(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    Screen::SetSize(w, h);
    renderer = std::make_unique<Renderer>(sdl);
  }
  ~Screenful() {
    // Reset by hand because members are destroyed only after this body, when the SDL renderer
    // under it would already be gone. The surface goes last, as SDL draws into it.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

void BuildEditorScene() {
  static std::vector<SpritePtr> layers;
  static SpritePtr icon;
  if (layers.empty()) {
    for (int i = 0; i < 40; ++i) layers.push_back(Whole(LayerTexture(i), 1024, 1024));
    std::vector<uint8_t> px(64 * 64 * 4, 255);
    icon = Whole(TextureStore::AddPixels(std::move(px), 64, 64), 64, 64);
  }
  Scene& s = Scene::Current();
  s.Clear(true);
  Time::SetVirtual(true);
  s.CreateObject("Main Camera")->AddComponent<Camera>();
  GameObject* canvas = s.CreateObject("Canvas");
  canvas->transform().SetLocalPosition({540, 960, 0});
  canvas->transform().SetSize({1080, 1920});
  GameObject* character = s.CreateObject("Personaje", canvas);
  character->transform().SetLocalPosition({0, 200, 0});
  for (int i = 0; i < 40; ++i) {
    GameObject* g = s.CreateObject("layer" + std::to_string(i), character);
    g->transform().SetSize({1080, 1080});
    auto& img = g->AddComponent<Image>();
    img.sprite = layers[static_cast<size_t>(i)];
    if (i % 3 == 0) img.color = Color(1.0f, 0.8f, 0.7f, 1);            // tinted parts
    if (i % 10 == 5) g->transform().SetLocalEulerAngles({0, 180, 0});  // mirrored parts
  }
  GameObject* panel = s.CreateObject("Panel", canvas);
  panel->transform().SetLocalPosition({0, -700, 0});
  panel->transform().SetSize({1080, 520});
  for (int i = 0; i < 200; ++i) {
    GameObject* g = s.CreateObject("ui" + std::to_string(i), panel);
    g->transform().SetLocalPosition(
        {-480.0f + static_cast<float>(i % 20) * 50.0f, -230.0f + static_cast<float>(i / 20) * 50.0f, 0});
    g->transform().SetSize({44, 44});
    if (i % 4 == 3) {
      auto& t = g->AddComponent<Text>();
      t.text = std::to_string(i);
      t.fontSize = 24;
    } else {
      auto& img = g->AddComponent<Image>();
      img.sprite = icon;
      img.color = Color(0.5f + static_cast<float>(i % 5) * 0.1f, 0.6f, 0.9f, 1);
    }
  }
}

void BM_EditorFrame(benchmark::State& state) {
  Screenful screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  BuildEditorScene();
  Scene& s = Scene::Current();
  // Steady state: caches warm, as on every frame after the first.
  for (int i = 0; i < 2; ++i) {
    s.Frame(1.0f / 60.0f);
    screen.renderer->DrawScene(s);
    SDL_RenderFlush(screen.sdl);
  }
  for (auto _ : state) {
    s.Frame(1.0f / 60.0f);
    screen.renderer->DrawScene(s);
    // SDL may queue draw commands; flushing inside the loop counts the drawing itself in the
    // frame's time.
    SDL_RenderFlush(screen.sdl);
  }
  state.counters["quads"] = static_cast<double>(screen.renderer->stats().quads);
  state.counters["texts_rasterised"] = static_cast<double>(screen.renderer->textRasterisations());
  s.Clear(true);
}
BENCHMARK(BM_EditorFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

void BM_ReadBack1024(benchmark::State& state) {
  Screenful screen(1080, 1920);
  BuildEditorScene();
  screen.renderer->DrawScene(Scene::Current());
  std::vector<uint8_t> rgb;
  for (auto _ : state) {
    // The square is centred: (1080 - 1024) / 2 = 28 and (1920 - 1024) / 2 = 448. The scene is
    // drawn once beforehand, so only the read-back is timed.
    if (!screen.renderer->ReadPixels(28, 448, 1024, 1024, rgb)) state.SkipWithError("read-back failed");
    benchmark::DoNotOptimize(rgb.data());
  }
  Scene::Current().Clear(true);
}
BENCHMARK(BM_ReadBack1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
