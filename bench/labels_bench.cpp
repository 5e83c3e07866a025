// Text labels against stickers on the real Editor scene, headless with the
// software renderer (what a window on a machine without a graphics card
// draws with): a steady frame with N of either spread over the character
// (each object's share of the frame against a sticker's), and a random roll
// with 100 labels from the press to the frame a window would present
// (WindowPresenter: only the changed region redrawn, as in a window).
// Every benchmark prints its aim as a counter named aim_…; the reference
// (stickers, the frame without objects) is in the same run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "BenchEditor.h"
#include "platform/render/WindowPresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

namespace tav {
namespace {

// n labels (kind 'l') or stickers (kind 's') on a grid over the character.
void AddObjects(char kind, int n) {
  bench::BenchEditor::Press(kind == 's' ? "Btnbroche" : "Btnletras");
  InputField* input = bench::BenchEditor::Obj("InputDragText")->GetComponent<InputField>();
  GameObject* layer = bench::BenchEditor::Obj("ObjetosDrag");
  for (int i = 0; i < n; ++i) {
    if (kind == 'l') {
      input->SetText("Label " + std::to_string(i));
      bench::BenchEditor::Press("btnAgregarTexto");
    } else {
      bench::BenchEditor::Press("broche_" + std::to_string(1 + i % 20));
    }
    GameObject* made = layer->children().back().get();
    made->transform().SetLocalPosition(
        {-400.0f + static_cast<float>(i % 10) * 90.0f, -400.0f + static_cast<float>((i / 10) % 10) * 90.0f, -1});
  }
  bench::BenchEditor::Press("Btncamiseta");  // the same panel open in every run
}

double Ms(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The steady frame with nothing added, per screen size: the base each
// object's share is measured from.
std::map<int, double>& BaseFrameMs() {
  static std::map<int, double> m;
  return m;
}

// A whole steady frame (update and full draw) with range(0) labels or
// stickers (range(1): 0 labels, 1 stickers) at 1080 × 1920.
void BM_SteadyFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const char kind = state.range(1) == 0 ? 'l' : 's';
  bench::BenchEditor e("labels", {.w = 1080, .h = 1920});
  AddObjects(kind, n);
  for (int k = 0; k < 3; ++k) e.Frame();
  double total = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    e.Frame();
    total += Ms(t0);
  }
  const double ms = total / static_cast<double>(state.iterations());
  if (n == 0) BaseFrameMs()[1080] = ms;
  state.counters["frame_ms"] = ms;
  if (n > 0 && BaseFrameMs().count(1080))
    state.counters["ms_per_object"] = (ms - BaseFrameMs()[1080]) / static_cast<double>(n);
  state.SetLabel(kind == 'l' ? "labels (aim: ms_per_object <= the stickers' at the same count)"
                             : "stickers (the reference)");
}
BENCHMARK(BM_SteadyFrame)
    ->Args({0, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

// Press on the random button → the frame a window presents, with range(2)
// labels, at range(0) × range(1).
void BM_RollToPresent(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int n = static_cast<int>(state.range(2));
  bench::BenchEditor e("roll", {.w = w, .h = h});
  AddObjects('l', n);
  WindowPresenter presenter(*e.renderer);
  auto show = [&] {
    Scene::Current().Frame(1.0f / 60.0f);
    presenter.Show(Scene::Current(), false);
    SDL_RenderFlush(e.sdl);
  };
  for (int k = 0; k < 3; ++k) show();
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    bench::BenchEditor::Press("btnRandom");
    show();
    times.push_back(Ms(t0));
    state.PauseTiming();
    // Every sprite of the roll decoded and drawn, as a user sees it next.
    for (int k = 0; k < 30 && e.renderer->incomplete(); ++k) show();
    show();
    state.ResumeTiming();
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["aim_ms"] = w <= 540 ? 5 : 8;
}
BENCHMARK(BM_RollToPresent)
    ->Args({540, 960, 0})
    ->Args({540, 960, 100})
    ->Args({1080, 1920, 100})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
