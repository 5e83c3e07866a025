// What the GIF user waits for and what the file weighs, on the real Editor
// scene headless. Two clips are recorded through the real recorder, each the
// three seconds the GIF button keeps (45 frames of 320 × 320 read from the
// capture square at 15 frames a second):
//   - blink: the character standing, its eyes blinking;
//   - rolls: the random button pressed every half second while recording,
//     so most frames bring a new outfit.
// For each clip:
//   - writing it on the worker (palette, mapping, GIF file), one core;
//   - the file's size and the mean PSNR of its frames against the recorded
//     ones, decoded by ffmpeg;
//   - as the reference, ffmpeg's palettegen → paletteuse on the same frames
//     (written as PNGs), once with one palette for the whole clip and once
//     with a palette per frame; both decoded by the same ffmpeg. The better
//     of the two (the one that is not worse in both size and PSNR; when they
//     trade off, the better trade at about 6 dB for twice the bytes) is the
//     reference, and the aim is a file no larger at a PSNR at least as high;
//   - the longest main-thread frame while the recorder prepares the frames,
//     and the cost of a recording frame (read-back and scaling).
// ffmpeg comes from bench/setup; without it the reference is left out.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/draw/Screen.h"
#include "platform/imaging/GifRecorder.h"
#include "platform/imaging/GifWriter.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace tav {
namespace {
namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

enum ClipKind { kBlink = 0, kRolls = 1 };
const char* const kClipNames[] = {"blink", "rolls"};

struct Recorded {
  GifJob job;
  double longestPrepareMs = 0;
  double recordingFrameMs = 0;  // mean extra cost of a frame that captures
};

fs::path WorkDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("tavrelo-gifbench-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// Records four seconds of the editor through the real recorder and keeps the
// job it hands to the worker.
Recorded RecordEditor(ClipKind kind) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Screen::SetSize(1080, 1920);
  auto renderer = std::make_unique<Renderer>(sdl);
  Time::SetVirtual(true);
  std::string dir = (WorkDir() / ("store-" + std::string(kClipNames[kind]))).string();
  if (!PreferenceStore::Open(dir)) std::abort();
  GifRecorder::SetDefaultSaveFolder(dir + "/camera");
  if (!SceneManager::LoadScene("Editor").ok) std::abort();
  Scene::Current().Frame(1.0f / 60.0f);
  GifRecorder* rec = Scene::Current().FindObjectOfType<GifRecorder>();
  GameObject* eyes = Scene::Current().FindIncludingInactive("ojos");
  GameObject* roll = Scene::Current().FindIncludingInactive("btnRandom");
  Button* rollButton = roll ? roll->GetComponent<Button>() : nullptr;
  if (!rec || !eyes || !rollButton) std::abort();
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
    if (kind == kRolls && f % 30 == 13) {
      // A seed of its own for each roll: the same outfits every run, and a
      // new one each time.
      RandomSource::OverrideDefaultSeed(true, static_cast<uint32_t>(1000 + f));
      bool pressed = EventSystem::current()->Press(*rollButton);
      RandomSource::OverrideDefaultSeed(false);
      if (!pressed) std::abort();
    }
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
  return out;
}

const Recorded& Recording(ClipKind kind) {
  static std::unique_ptr<Recorded> clips[2];
  if (!clips[kind]) clips[kind] = std::make_unique<Recorded>(RecordEditor(kind));
  return *clips[kind];
}

bool HaveFfmpeg() {
  static const bool have = std::system("ffmpeg -version >/dev/null 2>&1") == 0;
  return have;
}

// Every frame of a GIF as shown, RGB, decoded by ffmpeg (one picture per
// frame of the file); empty when ffmpeg fails.
std::vector<uint8_t> DecodeWithFfmpeg(const std::string& gif) {
  std::vector<uint8_t> out;
  std::string cmd = "ffmpeg -v error -i '" + gif + "' -vsync passthrough -f rawvideo -pix_fmt rgb24 -";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  uint8_t buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.insert(out.end(), buf, buf + n);
  if (::pclose(p) != 0) out.clear();
  return out;
}

// Mean over the frames of each frame's PSNR against the recorded frames
// (99 dB for an identical frame); NAN when the file does not decode to as
// many frames of the same size.
double MeanPsnr(const GifJob& job, const std::string& gif) {
  std::vector<uint8_t> shown = DecodeWithFfmpeg(gif);
  const size_t fb = job.frameBytes();
  if (shown.size() != job.pixels.size()) {
    std::fprintf(stderr, "gif_bench: %s decodes to %zu frames, not %zu\n", gif.c_str(), shown.size() / fb,
                 job.frameCount());
    return NAN;
  }
  double sum = 0;
  for (size_t f = 0; f < job.frameCount(); ++f) {
    double se = 0;
    for (size_t i = f * fb; i < (f + 1) * fb; ++i) {
      double d = double(shown[i]) - double(job.pixels[i]);
      se += d * d;
    }
    double mse = se / static_cast<double>(fb);
    sum += mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
  }
  return sum / static_cast<double>(job.frameCount());
}

struct Figure {
  double kb = NAN, db = NAN;
};

double FileKB(const fs::path& p) { return static_cast<double>(fs::file_size(p)) / 1024.0; }

// ffmpeg's two GIFs of the clip's frames: [0] one palette, [1] a palette a
// frame. Made once per clip.
const std::array<Figure, 2>& FfmpegFigures(ClipKind kind) {
  static std::array<Figure, 2> figs[2];
  static bool made[2] = {false, false};
  if (made[kind]) return figs[kind];
  made[kind] = true;
  if (!HaveFfmpeg()) return figs[kind];
  const GifJob& job = Recording(kind).job;
  fs::path frames = WorkDir() / (std::string(kClipNames[kind]) + "-frames");
  fs::create_directories(frames);
  for (size_t f = 0; f < job.frameCount(); ++f) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(job.pixels.data() + f * job.frameBytes()), job.width,
                                           job.height, 24, job.width * 3, SDL_PIXELFORMAT_RGB24);
    char name[32];
    std::snprintf(name, sizeof name, "f%03zu.png", f);
    if (!s || IMG_SavePNG(s, (frames / name).string().c_str()) != 0) std::abort();
    SDL_FreeSurface(s);
  }
  const char* const graphs[2] = {"split[a][b];[a]palettegen[p];[b][p]paletteuse",
                                 "split[a][b];[a]palettegen=stats_mode=single[p];[b][p]paletteuse=new=1"};
  for (int v = 0; v < 2; ++v) {
    fs::path gif = WorkDir() / (std::string(kClipNames[kind]) + (v ? "-ffmpeg-per-frame.gif" : "-ffmpeg-one.gif"));
    std::string cmd = "ffmpeg -v error -y -framerate " + std::to_string(job.framesPerSecond) + " -i '" +
                      (frames / "f%03d.png").string() + "' -vf '" + graphs[v] + "' '" + gif.string() + "'";
    if (std::system(cmd.c_str()) != 0) continue;
    figs[kind][static_cast<size_t>(v)] = {FileKB(gif), MeanPsnr(job, gif.string())};
  }
  return figs[kind];
}

// The better of ffmpeg's two: the one not worse in both; when they trade
// size against PSNR, the one with the better trade by the usual rule of
// thumb that doubling the bytes buys about 6 dB.
Figure Reference(const std::array<Figure, 2>& f) {
  if (std::isnan(f[1].kb)) return f[0];
  if (std::isnan(f[0].kb)) return f[1];
  auto score = [](const Figure& x) { return x.db - 6.0 * std::log2(x.kb); };
  return score(f[0]) >= score(f[1]) ? f[0] : f[1];
}

struct Summary {
  bool done = false;
  Figure ours;
  double encodeMs = 0;
};
Summary gSummary[2];

void BM_GifEncode45Frames320(benchmark::State& state) {
  const ClipKind kind = static_cast<ClipKind>(state.range(0));
  state.SetLabel(kClipNames[kind]);
  const Recorded& r = Recording(kind);
  GifJob job = r.job;
  job.folder = WorkDir().string();
  job.fileName = std::string(kClipNames[kind]) + "-ours";
  std::vector<double> times;
  for (auto _ : state) {
    auto t0 = Clock::now();
    GifResult res = WriteGif(job, {});
    times.push_back(Ms(Clock::now() - t0));
    if (!res.ok) std::abort();
    state.PauseTiming();
    fs::remove(res.path);
    state.ResumeTiming();
  }
  GifResult res = WriteGif(job, {});
  if (!res.ok) std::abort();
  Figure ours{FileKB(res.path), HaveFfmpeg() ? MeanPsnr(job, res.path) : NAN};
  const auto& ff = FfmpegFigures(kind);
  Figure ref = Reference(ff);
  state.counters["frames"] = static_cast<double>(job.frameCount());
  state.counters["file_KB"] = ours.kb;
  state.counters["PSNR_dB"] = ours.db;
  state.counters["ffmpeg_one_palette_KB"] = ff[0].kb;
  state.counters["ffmpeg_one_palette_dB"] = ff[0].db;
  state.counters["ffmpeg_per_frame_KB"] = ff[1].kb;
  state.counters["ffmpeg_per_frame_dB"] = ff[1].db;
  state.counters["aim_KB_at_most"] = ref.kb;
  state.counters["aim_dB_at_least"] = ref.db;
  state.counters["prepare_max_frame_ms"] = r.longestPrepareMs;
  state.counters["capture_frame_extra_ms"] = r.recordingFrameMs;
  std::sort(times.begin(), times.end());
  gSummary[kind] = {true, ours, times.empty() ? 0 : times[times.size() / 2]};
  fs::remove(res.path);
}
BENCHMARK(BM_GifEncode45Frames320)->Arg(kBlink)->Arg(kRolls)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace tav

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  using namespace tav;
  for (int k = 0; k < 2; ++k) {
    const Summary& s = gSummary[k];
    if (!s.done) continue;
    const auto& ff = FfmpegFigures(static_cast<ClipKind>(k));
    Figure ref = Reference(ff);
    bool met = s.ours.kb <= ref.kb && s.ours.db >= ref.db;
    std::printf(
        "%s: ours %.1f KB at %.2f dB, encode %.1f ms (median of this run) | ffmpeg one palette %.1f KB at %.2f dB, "
        "a palette a frame %.1f KB at %.2f dB | aim: at most %.1f KB at %.2f dB or more: %s\n",
        kClipNames[k], s.ours.kb, s.ours.db, s.encodeMs, ff[0].kb, ff[0].db, ff[1].kb, ff[1].db, ref.kb, ref.db,
        std::isnan(ref.kb) ? "no reference (run bench/setup)"
        : met              ? "met"
                           : "NOT met");
  }
  std::error_code ec;
  fs::remove_all(WorkDir(), ec);
  return 0;
}
