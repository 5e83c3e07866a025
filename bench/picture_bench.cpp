// What the user waits for around pictures, on the real Editor scene headless
// with the software renderer at 1080 × 1920:
//   - a capture from the end of its frame to the file written, against the
//     draw + read-back + JPEG encode it is made of, measured in the same run
//     (the counter "ratio" should stay within 1.2);
//   - loading and scaling a picked 4000 × 3000 picture (PNG and JPEG) to the
//     1080 background;
//   - the editor's frames while a picked picture loads on its worker thread
//     (the worst frame should stay under 16.7 ms).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchEditor.h"
#include "media/CuadroCaptura.h"
#include "media/PNGUploader.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ShareSheet.h"
#include "platform/time/Time.h"

namespace tav {
namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Editor : bench::BenchEditor {
  Editor()
      : BenchEditor(
            "pbench",
            {.virtualTime = false,
             .dataFolder = true,
             .warmFrames = 3,
             .before = [](const std::string&) { ShareSheet::SetCurrent(std::make_unique<RecordingShareSheet>()); },
             .after = [] { ShareSheet::SetCurrent(nullptr); }}) {}
};

// The capture routine runs at the end of its frame; the timing starts when
// the frame's updates are done (an end-of-frame hook registered first) and
// ends when the share file exists.
void BM_CaptureEndOfFrameToFile(benchmark::State& state) {
  Editor e;
  PNGUploader* up = PNGUploader::Find();
  Clock::time_point endOfFrame;
  const int hook = Scene::Current().AddHook(Scene::Phase::PostUpdate, [&] { endOfFrame = Clock::now(); });
  double capture = 0, alone = 0;
  int n = 0;
  const media::CuadroCaptura c = media::CalcularCuadroCaptura(1080, 1920);
  for (auto _ : state) {
    const std::string file = e.dir + "/sendFile.JPG";
    std::filesystem::remove(file);
    up->enviarImagen();
    Scene::Current().Frame(1.0f / 60.0f);  // the routine draws, reads, encodes and writes
    if (!std::filesystem::exists(file)) std::abort();
    capture += Ms(endOfFrame);
    state.PauseTiming();
    up->cerrarInfoGuardado();
    e.Frame();
    // The same work alone: draw the changed frame, read the square, encode.
    auto t0 = Clock::now();
    e.renderer->DrawScene(Scene::Current());
    std::vector<uint8_t> rgb, jpeg;
    std::string err;
    if (!e.renderer->ReadPixels(c.px, c.py, c.texAncho, c.texAlto, rgb)) std::abort();
    if (!imaging::EncodeJpegRgb(rgb.data(), c.texAncho, c.texAlto, true, imaging::kJpegQuality, jpeg, err))
      std::abort();
    alone += Ms(t0);
    ++n;
    state.ResumeTiming();
  }
  Scene::Current().RemoveHook(hook);
  state.counters["capture_ms"] = capture / n;
  state.counters["readback_encode_ms"] = alone / n;
  state.counters["ratio"] = capture / alone;
  state.counters["aim_ratio"] = 1.2;
}
BENCHMARK(BM_CaptureEndOfFrameToFile)->Unit(benchmark::kMillisecond)->Iterations(20);

// A 4000 × 3000 photo-like picture (smooth gradients with detail) on disk.
std::string BigPicture(const std::string& dir, bool png) {
  const int w = 4000, h = 3000;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
      p[3] = 255;
    }
  std::filesystem::create_directories(dir);
  const std::string path = dir + (png ? "/big.png" : "/big.jpg");
  if (png) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ABGR8888);
    if (IMG_SavePNG(s, path.c_str()) != 0) std::abort();
    SDL_FreeSurface(s);
  } else {
    std::vector<uint8_t> jpeg;
    std::string err;
    if (!imaging::EncodeJpegRgba(px.data(), w, h, 90, jpeg, err) || !files::WriteFileAtomic(path, jpeg)) std::abort();
  }
  return path;
}

void BM_PickAndScale4000x3000(benchmark::State& state) {
  const bool png = state.range(0) == 1;
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("tavrelo-pick-" + std::to_string(::getpid()))).string();
  const std::string path = BigPicture(dir, png);
  for (auto _ : state) {
    imaging::RgbaImage img;
    std::string err;
    if (!imaging::LoadPicture(path, 1080, img, err) || img.width != 1080) std::abort();
    benchmark::DoNotOptimize(img.rgba.data());
  }
  std::filesystem::remove_all(dir);
  state.SetLabel(png ? "png" : "jpeg");
  state.counters["aim_ms"] = 60;
}
BENCHMARK(BM_PickAndScale4000x3000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Drawn editor frames from the pick's answer until the picture shows.
void BM_FramesWhilePickLoads(benchmark::State& state) {
  Editor e;
  const std::string path = BigPicture(e.dir + "/pics", true);
  PNGUploader* up = PNGUploader::Find();
  double worst = 0;
  int frames = 0;
  for (auto _ : state) {
    up->UsarImagen(path, 1080);
    while (up->cargandoFondo()) {
      auto t0 = Clock::now();
      e.Frame();
      worst = std::max(worst, Ms(t0));
      ++frames;
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
  state.counters["aim_ms"] = 16.7;
}
BENCHMARK(BM_FramesWhilePickLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
