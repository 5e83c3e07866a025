// What the GIF user waits for, on the real Editor scene headless: the three
// seconds the GIF button keeps (45 frames of 320 × 320 read from the capture
// square at 15 frames a second, the eyes blinking), then
//   - writing them on the worker (palette, mapping, GIF file), one core;
//   - the file's size and the mean PSNR of its decoded frames against the
//     recorded ones;
//   - the longest main-thread frame while the recorder prepares the frames,
//     and the cost of a recording frame (read-back and scaling).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "media/Record.h"
#include "platform/anim/Animator.h"
#include "platform/draw/Screen.h"
#include "platform/imaging/GifRecorder.h"
#include "platform/imaging/GifWriter.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace tav {
namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Recorded {
  GifJob job;
  double longestPrepareMs = 0;
  double recordingFrameMs = 0;  // mean extra cost of a frame that captures
};

// Records four seconds of the editor through the real recorder and keeps the
// job it hands to the worker.
Recorded RecordEditor() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Screen::SetSize(1080, 1920);
  auto renderer = std::make_unique<Renderer>(sdl);
  Time::SetVirtual(true);
  std::string dir =
      (std::filesystem::temp_directory_path() / ("tavrelo-gifbench-" + std::to_string(::getpid()))).string();
  std::filesystem::remove_all(dir);
  if (!PreferenceStore::Open(dir)) std::abort();
  GifRecorder::SetDefaultSaveFolder(dir + "/camera");
  if (!SceneManager::LoadScene("Editor").ok) std::abort();
  Scene::Current().Frame(1.0f / 60.0f);
  GifRecorder* rec = Scene::Current().FindObjectOfType<GifRecorder>();
  GameObject* eyes = Scene::Current().FindIncludingInactive("ojos");
  if (!rec || !eyes) std::abort();
  Recorded out;
  rec->SetWriter([&out](const GifJob& job, const std::function<void(float)>&) {
    out.job = job;
    return GifResult{false, "", "kept for the benchmark"};
  });
  // Without a looping eye animation in the scene, blink by hand: the eyes,
  // their whites and pupils hidden for 3 of every 20 captures.
  bool animated = eyes->GetComponent<Animator>() != nullptr;
  std::vector<Image*> eyeLayers;
  for (const char* n : {"ojos", "sclera", "pupila"})
    if (GameObject* g = Scene::Current().FindIncludingInactive(n))
      if (Image* im = g->GetComponent<Image>()) eyeLayers.push_back(im);
  rec->Record();
  double captureMs = 0, plainMs = 0;
  int captures = 0, plain = 0;
  for (int f = 0; f < 240; ++f) {
    if (!animated)
      for (Image* im : eyeLayers) im->SetEnabled((f / 4) % 20 < 17);
    size_t before = rec->bufferedFrames();
    auto t0 = Clock::now();
    Scene::Current().Frame(1.0f / 60.0f);
    double ms = Ms(Clock::now() - t0);
    bool captured = rec->bufferedFrames() != before || before == 45;
    if (f % 4 == 0) {
      captureMs += ms;
      ++captures;
    } else if (!captured || before != 45) {
      plainMs += ms;
      ++plain;
    }
  }
  out.recordingFrameMs = captureMs / captures - plainMs / std::max(1, plain);
  for (Image* im : eyeLayers) im->SetEnabled(true);
  if (!rec->Save("bench")) std::abort();
  while (rec->state() == GifRecorder::State::PreProcessing) {
    auto t0 = Clock::now();
    Scene::Current().Frame(1.0f / 60.0f);
    out.longestPrepareMs = std::max(out.longestPrepareMs, Ms(Clock::now() - t0));
  }
  rec->WaitForWorker();
  Scene::Current().Clear(true);
  renderer.reset();
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  PreferenceStore::CloseCurrent();
  std::filesystem::remove_all(dir);
  return out;
}

const Recorded& Recording() {
  static const Recorded r = RecordEditor();
  return r;
}

double MeanPsnr(const GifJob& job, const std::string& path) {
  IMG_Animation* a = IMG_LoadAnimation(path.c_str());
  if (!a || static_cast<size_t>(a->count) != job.frameCount()) std::abort();
  double sum = 0;
  for (int i = 0; i < a->count; ++i) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(a->frames[i], SDL_PIXELFORMAT_RGB24, 0);
    const uint8_t* ref = job.pixels.data() + static_cast<size_t>(i) * job.frameBytes();
    double se = 0;
    for (int y = 0; y < job.height; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < job.width * 3; ++x) {
        double d = double(row[x]) - double(ref[static_cast<size_t>(y * job.width * 3 + x)]);
        se += d * d;
      }
    }
    SDL_FreeSurface(s);
    double mse = se / static_cast<double>(job.frameBytes());
    sum += mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
  }
  const int count = a->count;
  IMG_FreeAnimation(a);
  return sum / count;
}

void BM_GifEncode45Frames320(benchmark::State& state) {
  const Recorded& r = Recording();
  GifJob job = r.job;
  job.folder = std::filesystem::temp_directory_path().string();
  job.fileName = "tavrelo-gifbench-" + std::to_string(::getpid());
  std::string path;
  for (auto _ : state) {
    GifResult res = WriteGif(job, {});
    if (!res.ok) std::abort();
    path = res.path;
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
  GifResult res = WriteGif(job, {});
  state.counters["frames"] = static_cast<double>(job.frameCount());
  state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(res.path)) / 1024.0;
  state.counters["PSNR_dB"] = MeanPsnr(job, res.path);
  state.counters["prepare_max_frame_ms"] = r.longestPrepareMs;
  state.counters["capture_frame_extra_ms"] = r.recordingFrameMs;
  std::filesystem::remove(res.path);
}
BENCHMARK(BM_GifEncode45Frames320)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
