// What the editor user waits for, on the real Editor scene headless with the
// software renderer: opening the largest category panel ("camiseta": none
// entry, 20 free and the owned premium items) from the press to its first
// drawn frame, applying an item, a random roll, and one steady frame of the
// whole editor at 1080 × 1920 and 540 × 960.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchEditor.h"
#include "editor/ControlJuego.h"
#include "platform/draw/Screen.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace tav {
namespace {

struct Editor : bench::BenchEditor {
  Editor(int w, int h) : BenchEditor("bench", {.w = w, .h = h}) {}
};

// Press → panel built → the frame that shows it drawn. Another category is
// opened between iterations (not timed) so every press builds the panel.
void BM_OpenLargestPanel(benchmark::State& state) {
  Editor e(1080, 1920);
  size_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Editor::Press("Btnboca");
    e.Frame();
    state.ResumeTiming();
    Editor::Press("Btncamiseta");
    e.Frame();
    state.PauseTiming();
    if (GameObject* c = Scene::Current().Find("PANELcamiseta")) entries = c->childCount();
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_OpenLargestPanel)->Unit(benchmark::kMillisecond);

void BM_ApplyItem(benchmark::State& state) {
  Editor e(1080, 1920);
  Editor::Press("Btncamiseta");
  e.Frame();
  int i = 0;
  for (auto _ : state) {
    Editor::Press("camiseta_" + std::to_string(i));
    i = (i + 1) % 20;
  }
}
BENCHMARK(BM_ApplyItem)->Unit(benchmark::kMicrosecond);

void BM_RandomRoll(benchmark::State& state) {
  Editor e(1080, 1920);
  ControlJuego* cj = ControlJuego::Find();
  for (auto _ : state) cj->generadorRandom();
}
BENCHMARK(BM_RandomRoll)->Unit(benchmark::kMicrosecond);

// One steady frame (update + draw) of the editor with a panel open.
void BM_EditorFrame(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  Editor::Press("Btncamiseta");
  for (int k = 0; k < 3; ++k) e.Frame();
  for (auto _ : state) e.Frame();
  state.counters["quads"] = static_cast<double>(e.renderer->stats().quads);
}
BENCHMARK(BM_EditorFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
