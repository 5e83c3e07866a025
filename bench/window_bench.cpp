// The editor in a window, as a user on a large screen meets it: SDL's
// software renderer drawing into the window's surface (what a machine
// without a graphics card uses) through the window presenter, the window
// being SDL's off-screen "dummy" one so that no display is needed. A random
// roll from the press to the presented frame at 3840 × 2160, and a resize
// from 540 × 960 to 3840 × 2160 to the first frame at the new size. The
// reference is a plain copy of a 4K frame (memcpy) in the same run. And the
// peak memory of the process in a 1080 × 1920 window after every panel and
// 100 rolls (run it alone: --benchmark_filter=PeakMemory, so that nothing
// before it counts). The *InXWindow ones do the roll and the resize in a
// real X window (run under xvfb-run -a -s "-screen 0 3840x2160x24"; skipped
// without $DISPLAY): the resize then waits for the X server to take the new
// size, and each present hands the pixels to it through shared memory.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchEditor.h"
#include "platform/app/Runner.h"
#include "platform/render/WindowPresenter.h"

namespace tav {
namespace {

double Ms(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

struct WindowEditor {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<WindowPresenter> presenter;
  std::unique_ptr<bench::BenchEditor> editor;

  WindowEditor(int w, int h, bool x11 = false) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::abort();
    window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_RESIZABLE);
    sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!sdl) std::abort();
    renderer = std::make_unique<Renderer>(sdl);
    renderer->SetCopyBudget(Runner::kCopyBudgetPixels);  // as the window loop sets it
    presenter = std::make_unique<WindowPresenter>(*renderer);
    editor = std::make_unique<bench::BenchEditor>("window", bench::EditorOptions{.w = w, .h = h, .screen = false});
    for (int k = 0; k < 3; ++k) Show();
    Settle();
  }
  ~WindowEditor() {
    editor.reset();
    presenter.reset();
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // One frame as the window loop runs it.
  void Show(bool force = false) {
    Scene::Current().Frame(1.0f / 60.0f);
    presenter->Show(Scene::Current(), force);
    SDL_RenderFlush(sdl);
  }
  // Frames until every sprite is decoded and drawn.
  void Settle() {
    for (int k = 0; k < 60 && renderer->incomplete(); ++k) Show();
    Show();
  }
};

void RollToPresent4K(benchmark::State& state, bool x11) {
  WindowEditor e(3840, 2160, x11);
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    bench::BenchEditor::Press("btnRandom");
    e.Show();
    times.push_back(Ms(t0));
    state.PauseTiming();
    e.Settle();
    state.ResumeTiming();
  }
  state.counters["median_ms"] = Median(times);
  state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
  state.counters["aim_ms"] = 8;
}
void BM_RollToPresent4K(benchmark::State& state) { RollToPresent4K(state, false); }
BENCHMARK(BM_RollToPresent4K)->Unit(benchmark::kMillisecond)->Iterations(30);

bool HasXDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY")) return true;
  state.SkipWithError("no DISPLAY: run under xvfb-run -a -s \"-screen 0 3840x2160x24\"");
  return false;
}
void BM_RollToPresent4KInXWindow(benchmark::State& state) {
  if (HasXDisplay(state)) RollToPresent4K(state, true);
}
BENCHMARK(BM_RollToPresent4KInXWindow)->Unit(benchmark::kMillisecond)->Iterations(30);

// Sets the window's size and pumps events until the renderer's output has
// it (an X server takes it a round trip later).
bool Resize(WindowEditor& e, int w, int h) {
  SDL_SetWindowSize(e.window, w, h);
  for (int k = 0; k < 2000; ++k) {
    SDL_PumpEvents();  // the size change reaches the renderer
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(e.sdl, &ow, &oh);
    if (ow == w && oh == h) return true;
    SDL_Delay(k < 10 ? 0 : 1);
  }
  return false;
}

void ResizeTo4KFirstFrame(benchmark::State& state, bool x11) {
  WindowEditor e(540, 960, x11);
  std::vector<double> times;
  int standIns = 0;  // first frames that stood in for sprites still being decoded
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    if (!Resize(e, 3840, 2160)) state.SkipWithError("the window did not take the new size");
    e.Show(true);
    times.push_back(Ms(t0));
    state.PauseTiming();
    if (e.renderer->incomplete()) ++standIns;
    e.Settle();
    Resize(e, 540, 960);
    e.Show(true);
    e.Settle();
    state.ResumeTiming();
  }
  state.counters["median_ms"] = Median(times);
  state.counters["first_frames_incomplete"] = standIns;
  state.counters["aim_ms"] = 33;
}
void BM_ResizeTo4KFirstFrame(benchmark::State& state) { ResizeTo4KFirstFrame(state, false); }
BENCHMARK(BM_ResizeTo4KFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
void BM_ResizeTo4KFirstFrameInXWindow(benchmark::State& state) {
  if (HasXDisplay(state)) ResizeTo4KFirstFrame(state, true);
}
BENCHMARK(BM_ResizeTo4KFirstFrameInXWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// Peak resident memory of the process while every category panel is opened
// and 100 rolls are made in a 1080 × 1920 window.
void BM_PeakMemoryInAWindow(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    WindowEditor e(1080, 1920);
    for (const char* c : bench::kCategories) {
      if (!bench::BenchEditor::Obj(std::string("Btn") + c)) continue;
      bench::BenchEditor::Press(std::string("Btn") + c);
      e.Show();
    }
    for (int i = 0; i < 100; ++i) {
      bench::BenchEditor::Press("btnRandom");
      e.Show();
    }
    peak = bench::PeakMB();
  }
  state.counters["peak_MB"] = peak;
  state.counters["aim_MB"] = 200;
}
BENCHMARK(BM_PeakMemoryInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reference: copying one 4K frame of 32-bit pixels.
void BM_Memcpy4KFrame(benchmark::State& state) {
  std::vector<uint32_t> a(3840u * 2160u, 0x123456), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_Memcpy4KFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
