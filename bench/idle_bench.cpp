// CPU an idle editor window costs: the real binary opened in a window on the
// X display named by $DISPLAY (run under Xvfb), left alone after it has
// started, its processor time read from /proc over a few seconds. The
// character is the default one (0), one with fluttering wings (1), or that
// with 100 text labels over it (2): the binary first dresses it headless in
// the same data folder, and the window start brings it back. Skipped
// without a display. $TAVRELO_BINARY_UNDER_TEST names another build to
// measure (for before/after comparisons).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// utime + stime of a process, seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  const size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(all.substr(close + 2));
  std::string field;
  unsigned long long ut = 0, st = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) ut = std::stoull(field);
    if (i == 15) st = std::stoull(field);
  }
  return static_cast<double>(ut + st) / static_cast<double>(sysconf(_SC_CLK_TCK));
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

}  // namespace

BENCHMARK_MAIN();
