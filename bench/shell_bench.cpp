// What a user waits for when the app starts, headless with the software
// renderer at 1080 × 1920 and the real clock, each sample in a fresh process
// (nothing decoded or cached yet, as on a real start):
//   cold start   from main() to the first drawn frame of "Start" (SDL, the
//                renderer, the preference store, the scene, one frame drawn);
//   play         from pressing play to the first drawn frame of the editor,
//                through the loading screen, with the longest single frame
//                while the loading screen shows, the frame in which the
//                editor takes over, and the editor's first drawn frame.
// Sprites are decoded on worker threads and a frame draws what is ready, so
// both are also timed to the complete picture (nothing left to decode).
// Prints medians (and min–max) over the samples next to the aims.
//   shell_bench [--samples N]
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"
#include "platform/app/Runner.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Sample {
  double coldStart = 0, coldComplete = 0, play = 0, playComplete = 0, playAt60 = 0;
  double longestLoadingFrame = 0, takeOverFrame = 0, firstEditorFrame = 0, longestEditorFrame = 0;
  int loadingFrames = 0;
};

// One app start in this process; false when something could not be set up.
bool RunOnce(const std::string& dataDir, Sample& s) {
  const auto t0 = Clock::now();
  tav::AppOptions opt;
  opt.headless = true;
  tav::Runner runner;
  std::string err;
  if (!runner.Init(opt, err)) {
    std::fprintf(stderr, "shell_bench: %s\n", err.c_str());
    return false;
  }
  runner.drawEveryFrame = true;  // headless runs draw only for screenshots; users see every frame
  tav::Time::SetVirtual(false);
  if (!tav::PreferenceStore::Open(dataDir)) return false;
  if (!tav::SceneManager::LoadScene("Start").ok) return false;
  runner.Step(tav::Runner::kFrameTime);
  s.coldStart = Ms(t0, Clock::now());
  // Sprites decode on workers; a frame shows what is ready. Until all is in:
  for (int i = 0; i < 600 && runner.renderer().incomplete(); ++i) runner.Step(tav::Runner::kFrameTime);
  s.coldComplete = Ms(t0, Clock::now());

  // The logo's second, then play.
  for (int i = 0; i < 70; ++i) runner.Step(tav::Runner::kFrameTime);
  tav::GameObject* play = tav::Scene::Current().Find("btnJugar");
  tav::Button* b = play ? play->GetComponent<tav::Button>() : nullptr;
  if (!b) return false;
  const auto pressed = Clock::now();
  bool ok = false;
  runner.Step(tav::Runner::kFrameTime, [&] { ok = tav::EventSystem::current()->Press(*b); });
  if (!ok) return false;
  for (int i = 0; i < 1000; ++i) {
    const bool wasLoading = tav::Scene::Current().name() == "Loading";
    const auto f0 = Clock::now();
    runner.Step(tav::Runner::kFrameTime);
    const double ms = Ms(f0, Clock::now());
    s.playAt60 += std::max(ms, 1000.0 / 60.0);  // a window shows at most one frame per refresh
    const bool editor = tav::Scene::Current().name() == "Editor";
    if (wasLoading && !editor) {
      s.longestLoadingFrame = std::max(s.longestLoadingFrame, ms);
      ++s.loadingFrames;
    } else if (wasLoading && editor) {
      s.takeOverFrame = ms;  // the switch at its end, and the editor drawn before Start
    } else if (editor) {
      s.firstEditorFrame = ms;  // Start of the editor's components and its first full frame
      s.play = Ms(pressed, Clock::now());
      break;
    }
  }
  for (int i = 0; i < 600 && runner.renderer().incomplete(); ++i) {
    const auto f0 = Clock::now();
    runner.Step(tav::Runner::kFrameTime);
    s.longestEditorFrame = std::max(s.longestEditorFrame, Ms(f0, Clock::now()));
  }
  s.playComplete = Ms(pressed, Clock::now());
  tav::Scene::Current().Clear(true);
  tav::PreferenceStore::CloseCurrent();
  return s.play > 0;
}

int Child(const std::string& dataDir, int fd) {
  Sample s;
  if (!RunOnce(dataDir, s)) return 1;
  if (write(fd, &s, sizeof s) != static_cast<ssize_t>(sizeof s)) return 1;
  return 0;
}

bool Spawn(const char* self, const std::string& dataDir, Sample& s) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string fd = std::to_string(fds[1]);
    execl(self, self, "--child", dataDir.c_str(), fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  ssize_t n = read(fds[0], &s, sizeof s);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return n == static_cast<ssize_t>(sizeof s) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(const char* what, std::vector<double> v, const char* aim) {
  std::sort(v.begin(), v.end());
  std::printf("%-44s median %8.1f ms   (min %7.1f, max %7.1f)   aim %s\n", what, v[v.size() / 2], v.front(), v.back(),
              aim);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--child") return Child(argv[2], std::atoi(argv[3]));
  int samples = 7;
  if (argc == 3 && std::string(argv[1]) == "--samples") samples = std::max(1, std::atoi(argv[2]));
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tavrelo-shell-bench-" + std::to_string(::getpid()));
  std::vector<Sample> all;
  for (int i = 0; i < samples; ++i) {
    fs::remove_all(dir);  // every start is a first start on an empty data folder
    Sample s;
    if (!Spawn(argv[0], dir.string(), s)) {
      std::fprintf(stderr, "shell_bench: sample %d failed\n", i);
      return 1;
    }
    all.push_back(s);
  }
  fs::remove_all(dir);
  auto pick = [&](double Sample::*f) {
    std::vector<double> v;
    for (const Sample& s : all) v.push_back(s.*f);
    return v;
  };
  std::printf("shell_bench: %d fresh processes, 1080 x 1920, software renderer, real clock\n", samples);
  Report("cold start to the first drawn Start frame", pick(&Sample::coldStart), "< 300 ms");
  Report("cold start to the complete Start picture", pick(&Sample::coldComplete), "< 300 ms");
  Report("play to the first drawn editor frame", pick(&Sample::play), "< 500 ms");
  Report("play to the complete editor picture", pick(&Sample::playComplete), "< 500 ms");
  Report("play to the editor frame on a 60 Hz display", pick(&Sample::playAt60), "< 500 ms");
  Report("longest frame while the loading screen shows", pick(&Sample::longestLoadingFrame), "< 33 ms");
  Report("frame in which the editor takes over", pick(&Sample::takeOverFrame), "< 33 ms");
  Report("the editor's first frame (Start, first draw)", pick(&Sample::firstEditorFrame), "< 33 ms");
  Report("longest editor frame until its picture is in", pick(&Sample::longestEditorFrame), "< 33 ms");
  std::printf("%-44s %d\n", "loading-screen frames (last sample)", all.back().loadingFrames);
  return 0;
}
