// What the user waits for, each measured to the frame that shows it, on the
// real Editor scene headless with the software renderer at 1080 × 1920
// (unless a size is given): the cold start to the first drawn editor frame,
// the first opening of every category panel since start, the first random
// roll, a frame with 200 stickers on the character, and the peak memory
// after opening every panel and rolling 100 times. Cold figures start from
// nothing decoded and nothing cached (a new renderer, resources read again).
// Every benchmark prints its aim as the counter "aim_ms" or "aim_MB". Frames
// make new scaled sprite copies within the budget a window's frames have.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchEditor.h"
#include "editor/ControlJuego.h"
#include "platform/app/Runner.h"
#include "platform/draw/Screen.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace tav {
namespace {

double Ms(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// ResetPeak starts the resident-set high-water mark (bench::PeakMB) again.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A cold editor: resources read again, no texture decoded, a new renderer.
struct Editor {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::string dir;

  Editor(int w = 1080, int h = 1920) {
    dir = (std::filesystem::temp_directory_path() / ("tavrelo-ubench-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    if (!PreferenceStore::Open(dir)) std::abort();
    Time::SetVirtual(true);
    Screen::SetSize(w, h);
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl = SDL_CreateSoftwareRenderer(surface);
  }
  // From nothing to the first drawn editor frame.
  void Start() {
    Resources::ClearCache();
    TextureStore::Reset();
    renderer = std::make_unique<Renderer>(sdl);
    renderer->SetCopyBudget(Runner::kCopyBudgetPixels);  // as a window's frames make copies
    if (!SceneManager::LoadScene("Editor").ok) std::abort();
    Frame();
  }
  ~Editor() {
    Scene::Current().Clear(true);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    PreferenceStore::CloseCurrent();
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    Scene::Current().Frame(1.0f / 60.0f);
    renderer->DrawScene(Scene::Current());
    SDL_RenderFlush(sdl);
  }
  // Frames until every sprite is drawn (sprites decode on worker threads
  // while frames go on); returns how many were needed after the first.
  // `slowest` (when given) gets the longest of those frames, ms.
  int FramesUntilComplete(double* slowest = nullptr) {
    int n = 0;
    while (renderer->incomplete() && n < 600) {
      auto t0 = std::chrono::steady_clock::now();
      Frame();
      if (slowest) *slowest = std::max(*slowest, Ms(t0));
      ++n;
    }
    return n;
  }
  // The user looking at the screen for `ms` before the next press: frames
  // at 60 a second, as a window draws them (background work goes on).
  void Pause(int ms) {
    for (int t = 0; t < ms; t += 16) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }
  static void Press(const std::string& name) {
    GameObject* go = Scene::Current().FindIncludingInactive(name);
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    if (!b || !EventSystem::current()->Press(*b)) std::abort();
  }
};

// To the first frame and to the first frame with every sprite drawn.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
  double complete = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Editor e;
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    e.Start();
    e.FramesUntilComplete();
    complete = std::max(complete, Ms(t0));
    state.PauseTiming();
    Scene::Current().Clear(true);
    state.ResumeTiming();
  }
  state.counters["worst_complete_ms"] = complete;
  state.counters["aim_ms"] = 300;
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every category opened once after a cold start, press to drawn frame; the
// counters give the worst and each category's time. The argument is the
// pause (ms) before each press: 0 presses at once, more is a user looking
// at the screen first.
void BM_FirstOpenEveryPanel(benchmark::State& state) {
  const int pause = static_cast<int>(state.range(0));
  double worst = 0, worstComplete = 0, worstFollowing = 0;
  int frames = 0, complete = 0;  // categories whose first frame had every icon
  for (auto _ : state) {
    state.PauseTiming();
    Editor e;
    e.Start();
    e.Frame();
    for (const char* c : bench::kCategories) {
      e.Pause(pause);
      auto t0 = std::chrono::steady_clock::now();
      Editor::Press(std::string("Btn") + c);
      e.Frame();
      double ms = Ms(t0);
      worst = std::max(worst, ms);
      state.counters[std::string("ms_") + c] = std::max(state.counters[std::string("ms_") + c].value, ms);
      complete += e.renderer->incomplete() ? 0 : 1;
      // Until every icon is in: the frames in between are drawn on time.
      frames = std::max(frames, e.FramesUntilComplete(&worstFollowing));
      worstComplete = std::max(worstComplete, Ms(t0));
    }
    Scene::Current().Clear(true);
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
  state.counters["whole_at_first_frame"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
  state.counters["worst_complete_ms"] = worstComplete;
  state.counters["frames_to_complete"] = frames;
  state.counters["worst_following_frame_ms"] = worstFollowing;
  state.counters["aim_ms"] = 16.7;
}
BENCHMARK(BM_FirstOpenEveryPanel)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(3);

// The argument: the pause (ms) between the first frame and the press.
void BM_FirstRandomRoll(benchmark::State& state) {
  const int pause = static_cast<int>(state.range(0));
  double worst = 0, worstFollowing = 0;
  int frames = 0, whole = 0;  // rolls whose first frame had every sprite
  for (auto _ : state) {
    state.PauseTiming();
    Editor e;
    e.Start();
    e.Frame();
    e.Pause(pause);
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    Editor::Press("btnRandom");
    e.Frame();
    worst = std::max(worst, Ms(t0));
    whole += e.renderer->incomplete() ? 0 : 1;
    frames = std::max(frames, e.FramesUntilComplete(&worstFollowing));
    state.PauseTiming();
    Scene::Current().Clear(true);
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
  state.counters["whole_at_first_frame"] = whole;
  state.counters["frames_to_complete"] = frames;
  state.counters["worst_following_frame_ms"] = worstFollowing;
  state.counters["aim_ms"] = 16.7;
}
BENCHMARK(BM_FirstRandomRoll)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(5);

// Applying an item, press to drawn frame, with the panel open.
void BM_ApplyItemToFrame(benchmark::State& state) {
  Editor e;
  e.Start();
  Editor::Press("Btncamiseta");
  e.Frame();
  int i = 0;
  for (auto _ : state) {
    Editor::Press("camiseta_" + std::to_string(i));
    e.Frame();
    i = (i + 1) % 20;
  }
  state.counters["aim_ms"] = 16.7;
}
BENCHMARK(BM_ApplyItemToFrame)->Unit(benchmark::kMillisecond);

// A steady frame with 200 stickers dropped on the character (all overlapping).
void BM_Frame200Stickers(benchmark::State& state) {
  Editor e(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  e.Start();
  Editor::Press("Btnbroche");
  e.Frame();
  for (int i = 0; i < 200; ++i) Editor::Press("broche_" + std::to_string(1 + i % 20));
  for (int k = 0; k < 3; ++k) e.Frame();
  for (auto _ : state) e.Frame();
  state.counters["aim_ms"] = 8;
}
BENCHMARK(BM_Frame200Stickers)->Args({540, 960})->Unit(benchmark::kMillisecond);

// Peak resident memory while every panel is opened and 100 rolls are made.
void BM_PeakMemoryEveryPanel(benchmark::State& state) {
  double peak = 0, pixels = 0;
  for (auto _ : state) {
    Scene::Current().Clear(true);
    ResetPeak();
    Editor e;
    e.Start();
    for (const char* c : bench::kCategories) {
      Editor::Press(std::string("Btn") + c);
      e.Frame();
    }
    for (int i = 0; i < 100; ++i) {
      Editor::Press("btnRandom");
      e.Frame();
    }
    peak = std::max(peak, bench::PeakMB());
    pixels = std::max(pixels, static_cast<double>(e.renderer->memory().peak()) / 1048576.0);
    Scene::Current().Clear(true);
  }
  state.counters["peak_MB"] = peak;
  state.counters["pixel_caches_peak_MB"] = pixels;
  state.counters["aim_MB"] = 200;
}
BENCHMARK(BM_PeakMemoryEveryPanel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
