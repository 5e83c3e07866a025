// PNG decoding as a picked background: a 4000 × 3000 picture written the way
// cameras and editors write them (libpng through SDL_image, adaptive row
// filters), either photo-like (a gradient under per-pixel noise, which
// compresses poorly, as photos do) or synthetic (flat areas and sharp
// edges, which compress very well). Each is decoded to RGBA by the app's
// decoding entry point (imaging::DecodeImage) and, as references in the
// same run, by libspng (bench/setup installs it) and by libpng (through
// SDL_image, which gives RGB rows for an RGB file) directly; and
// loaded as a background end to end (imaging::LoadPicture: read, header
// check, decode and scale to 1080). Every run prints aim: DecodeImage at or
// below the best library.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#if TAV_BENCH_LIBSPNG
#include <spng.h>
#endif
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"

namespace tav {
namespace {

constexpr int kW = 4000, kH = 3000;

// The file for kind 0 (photo-like) or 1 (synthetic), made once per run.
const std::vector<uint8_t>& Picture(int kind, std::string* path = nullptr) {
  static std::vector<uint8_t> files[2];
  static std::string paths[2];
  if (files[kind].empty()) {
    std::vector<uint8_t> px(static_cast<size_t>(kW) * kH * 3);
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 6.0f);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 3];
        if (kind == 0) {
          const float fx = static_cast<float>(x) / kW, fy = static_cast<float>(y) / kH;
          const float base[3] = {40.0f + 170.0f * fx, 60.0f + 120.0f * fy, 200.0f - 75.0f * (fx + fy)};
          for (int c = 0; c < 3; ++c) {
            const float v = base[c] + noise(rng);
            p[c] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
          }
        } else {
          const bool stripe = ((x / 250) + (y / 250)) % 2 == 0;
          p[0] = stripe ? 240 : 30;
          p[1] = static_cast<uint8_t>((y / 100) * 8);
          p[2] = static_cast<uint8_t>(x < kW / 2 ? 200 : 90);
        }
      }
    paths[kind] = (std::filesystem::temp_directory_path() /
                   ("tavrelo-png-" + std::to_string(::getpid()) + "-" + std::to_string(kind) + ".png"))
                      .string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kW, kH, 24, kW * 3, SDL_PIXELFORMAT_RGB24);
    if (!s || IMG_SavePNG(s, paths[kind].c_str()) != 0) std::abort();
    SDL_FreeSurface(s);
    auto bytes = files::ReadWholeFile(paths[kind]);
    if (!bytes) std::abort();
    files[kind] = std::move(*bytes);
  }
  if (path) *path = paths[kind];
  return files[kind];
}

const char* Kind(int k) { return k == 0 ? "photo-like" : "synthetic"; }

void BM_DecodeApp(benchmark::State& state) {
  const auto& file = Picture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    imaging::RgbaImage img;
    std::string err;
    if (!imaging::DecodeImage(file.data(), file.size(), img, err) || img.width != kW) std::abort();
    benchmark::DoNotOptimize(img.rgba.data());
  }
  state.SetLabel(std::string(Kind(static_cast<int>(state.range(0)))) + ", the app (aim: <= the best library)");
  state.counters["file_MB"] = static_cast<double>(file.size()) / 1048576.0;
}

#if TAV_BENCH_LIBSPNG
void BM_DecodeLibspng(benchmark::State& state) {
  const auto& file = Picture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<uint8_t> out(static_cast<size_t>(kW) * kH * 4);  // a new picture each time, as the app's
    spng_ctx* ctx = spng_ctx_new(0);
    spng_set_png_buffer(ctx, file.data(), file.size());
    if (spng_decode_image(ctx, out.data(), out.size(), SPNG_FMT_RGBA8, 0) != 0) std::abort();
    spng_ctx_free(ctx);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::string(Kind(static_cast<int>(state.range(0)))) + ", libspng (reference)");
}

#endif

void BM_DecodeLibpng(benchmark::State& state) {
  const auto& file = Picture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!s) std::abort();
    benchmark::DoNotOptimize(s->pixels);
    SDL_FreeSurface(s);
  }
  state.SetLabel(std::string(Kind(static_cast<int>(state.range(0)))) + ", libpng through SDL_image (reference)");
}

void BM_LoadAsBackground(benchmark::State& state) {
  std::string path;
  Picture(static_cast<int>(state.range(0)), &path);
  for (auto _ : state) {
    imaging::RgbaImage img;
    std::string err;
    if (!imaging::LoadPicture(path, 1080, img, err) || img.width != 1080) std::abort();
    benchmark::DoNotOptimize(img.rgba.data());
  }
  state.SetLabel(std::string(Kind(static_cast<int>(state.range(0)))) + ", read + check + decode + scale to 1080");
}

BENCHMARK(BM_DecodeApp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
#if TAV_BENCH_LIBSPNG
BENCHMARK(BM_DecodeLibspng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
#endif
BENCHMARK(BM_DecodeLibpng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_LoadAsBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
}  // namespace tav

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tav::Picture(0);  // made before any benchmark runs (so a profiler can leave it out)
  tav::Picture(1);
  benchmark::RunSpecifiedBenchmarks();
  for (int k = 0; k < 2; ++k) {
    std::string path;
    tav::Picture(k, &path);
    std::filesystem::remove(path);
  }
  return 0;
}
