// Cold start in a real window: from exec to the first presented frame of
// the Editor scene, read from the app's own log line ("first frame
// presented at monotonic ms …", the monotonic clock this launcher reads
// just before exec), against a bare SDL window with the software renderer
// and one present in the same run. Needs an X display ($DISPLAY; run under
// xvfb-run). $TAVRELO_BINARY_UNDER_TEST names another build to measure.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs argv, returns exec → first present in ms (-1 when it never said so).
double TimeToFirstPresent(const std::vector<std::string>& args) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const double t0 = NowMs();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    setenv("TAVRELO_LOG_STDERR", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  double at = -1;
  char line[4096];
  const char* mark = "first frame presented at monotonic ms ";
  while (std::fgets(line, sizeof line, in)) {
    if (const char* p = std::strstr(line, mark)) {
      at = std::atof(p + std::strlen(mark)) - t0;
      break;
    }
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  std::fclose(in);
  return at;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

void BM_ColdStartInAWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: run under Xvfb (xvfb-run -a)");
    return;
  }
  const char* other = std::getenv("TAVRELO_BINARY_UNDER_TEST");
  const std::string app = other && *other ? other : TAVRELO_BINARY;
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("tavrelo-start-" + std::to_string(::getpid()))).string();
  std::vector<double> apps, bares;
  for (auto _ : state) {
    // Interleaved, so both see the same load.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    apps.push_back(TimeToFirstPresent({app, "--scene", "Editor", "--data-dir", dir}));
    bares.push_back(TimeToFirstPresent({BARE_WINDOW_BINARY}));
  }
  std::filesystem::remove_all(dir);
  const double a = Median(apps), b = Median(bares);
  state.counters["median_start_ms"] = a;
  state.counters["bare_window_ms"] = b;
  state.counters["ratio"] = b > 0 ? a / b : -1;
  state.counters["aim_ratio"] = 1.3;
}
BENCHMARK(BM_ColdStartInAWindow)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
