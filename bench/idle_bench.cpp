// CPU an idle editor window costs: the real binary opened in a window on the
// X display named by $DISPLAY (run under Xvfb), left alone after it has
// started, its processor time read from /proc over a few seconds. The
// character is the default one (0), one with fluttering wings (1), or that
// with 100 text labels over it (2): the binary first dresses it headless in
// the same data folder, and the window start brings it back. Skipped
// without a display. $TAVRELO_BINARY_UNDER_TEST names another build to
// measure (for before/after comparisons).
//
// BM_IdleAnimationFrame is the same idle window taken apart in-process: the
// editor in a dummy-driver window drawn by SDL's software renderer through
// the window presenter, as the window loop draws it, each frame one loop
// step (1/15 s) later, so the flutter moves in every frame. It prints what
// one animation frame costs (its update, and the record, redraw and
// present of the changed region) and how many pixels it redraws; a frame's
// CPU share at 15 frames a second is frame_ms × 1.5 %.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchEditor.h"
#include "platform/anim/Animator.h"
#include "platform/app/Runner.h"
#include "platform/render/WindowPresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"

namespace {

// Processor time of a process's threads, seconds: the sum of their run
// times (nanoseconds in /proc/PID/task/*/schedstat), not the 10 ms clock
// ticks of /proc/PID/stat, which at 5 seconds would only tell 0.2 % steps.
double CpuSeconds(pid_t pid) {
  std::error_code ec;
  double total = 0;
  bool any = false;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    std::ifstream in(task.path() / "schedstat");
    unsigned long long ns = 0;
    if (in >> ns) {
      total += static_cast<double>(ns) / 1e9;
      any = true;
    }
  }
  return any ? total : -1;
}

// Dresses the working character headless in `dir` (left there by the exit,
// as a closed window leaves it).
bool Dress(const char* binary, const std::string& dir, int kind) {
  if (kind == 0) return true;
  const std::string scenario = dir + ".scenario";
  {
    std::ofstream out(scenario);
    out << "press Btnalas\npress alas_1\n";
    if (kind == 2) {
      out << "press Btnletras\n";
      for (int i = 0; i < 100; ++i) out << "type InputDragText Label " << i << "\npress btnAgregarTexto\n";
    }
    out << "wait 3\n";
  }
  pid_t pid = fork();
  if (pid == 0) {
    execl(binary, binary, "--scene", "Editor", "--scenario", scenario.c_str(), "--data-dir", dir.c_str(), "--fresh",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::filesystem::remove(scenario);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_IdleWindowCpu(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under Xvfb (xvfb-run or DISPLAY=:N)");
    return;
  }
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("tavrelo-idle-" + std::to_string(::getpid()))).string();
  double share = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    const char* other = std::getenv("TAVRELO_BINARY_UNDER_TEST");
    const char* binary = other && *other ? other : TAVRELO_BINARY;
    if (!Dress(binary, dir, kind)) {
      state.SkipWithError("the headless run that dresses the character failed");
      return;
    }
    pid_t pid = fork();
    if (pid == 0) {
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      if (kind == 0)
        execl(binary, binary, "--scene", "Editor", "--data-dir", dir.c_str(), "--fresh", static_cast<char*>(nullptr));
      else
        execl(binary, binary, "--scene", "Editor", "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));  // started, first frames drawn
    const double c0 = CpuSeconds(pid);
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double c1 = CpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    share = c0 < 0 || c1 < 0 ? -1 : (c1 - c0) / wall * 100.0;
  }
  std::filesystem::remove_all(dir);
  state.counters["cpu_percent_of_a_core"] = share;
  state.counters["aim_percent"] = kind == 0 ? 2 : 1;
  state.SetLabel(kind == 0 ? "default character" : kind == 1 ? "winged character" : "winged, 100 labels");
}
BENCHMARK(BM_IdleWindowCpu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// range(0): 0 the default character, 1 winged, 2 winged with 100 labels;
// range(1) × range(2): the window's size.
void BM_IdleAnimationFrame(benchmark::State& state) {
  using namespace tav;
  const int kind = static_cast<int>(state.range(0));
  const int w = static_cast<int>(state.range(1)), h = static_cast<int>(state.range(2));
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::abort();
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, w, h, 0);
  SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!sdl) std::abort();
  {
    Renderer renderer(sdl);
    renderer.SetCopyBudget(Runner::kCopyBudgetPixels);
    WindowPresenter presenter(renderer);
    bench::BenchEditor editor("idle-frame", {.w = w, .h = h, .screen = false});
    if (kind > 0) {
      bench::BenchEditor::Press("Btnalas");
      bench::BenchEditor::Press("alas_1");
    }
    if (kind == 2) {
      bench::BenchEditor::Press("Btnletras");
      InputField* input = bench::BenchEditor::Obj("InputDragText")->GetComponent<InputField>();
      for (int i = 0; i < 100; ++i) {
        input->SetText("Label " + std::to_string(i));
        bench::BenchEditor::Press("btnAgregarTexto");
      }
    }
    // Panels closed, as the idle window was left.
    for (int k = 0; k < 120; ++k) {
      Scene::Current().Frame(1.0f / 60.0f);
      presenter.Show(Scene::Current(), false);
    }
    Animator::SetLoopStep(Runner::kLoopStepFocused);
    const float step = static_cast<float>(Runner::kLoopStepFocused);
    for (int k = 0; k < 30; ++k) {
      Scene::Current().Frame(step);
      presenter.Show(Scene::Current(), false);
    }
    std::vector<double> update, show;
    double pixels = 0;
    int drawn = 0;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      Scene::Current().Frame(step);
      const auto t1 = std::chrono::steady_clock::now();
      const bool drew = presenter.Show(Scene::Current(), false);
      SDL_RenderFlush(sdl);
      const auto t2 = std::chrono::steady_clock::now();
      update.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      show.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
      if (drew) {
        ++drawn;
        pixels += static_cast<double>(presenter.lastRegion().area());
      }
    }
    Animator::SetLoopStep(0);
    state.counters["update_ms"] = Median(update);
    state.counters["show_ms"] = Median(show);
    state.counters["frame_ms"] = Median(update) + Median(show);
    state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    state.counters["kpx_per_drawn_frame"] = drawn ? pixels / drawn / 1000.0 : 0;
    state.counters["copied_share"] =
        static_cast<double>(presenter.framesRestored()) / static_cast<double>(state.iterations());
    state.SetLabel(kind == 0 ? "default character" : kind == 1 ? "winged character" : "winged, 100 labels");
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_IdleAnimationFrame)
    ->Args({0, 551, 980})
    ->Args({1, 551, 980})
    ->Args({2, 551, 980})
    ->Args({1, 1080, 1920})
    ->Args({2, 1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
