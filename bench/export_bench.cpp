// What the user waits for when exporting a transparent PNG, on the real
// Editor scene headless with the software renderer at 1080 × 1920: from the
// press of "Export" to the PNG written in the album folder, at 2048 × 2048
// (whole and cropped) and 1024 × 1024. The counter "draw_ms" is the part
// spent on the main thread (the off-screen draw and read-back); the rest
// runs on the worker.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchEditor.h"
#include "media/ExportarPNG.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Gallery.h"
#include "platform/time/Time.h"
#include "platform/ui/Toggle.h"

namespace tav {
namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Editor : bench::BenchEditor {
  Editor()
      : BenchEditor("xbench", {.virtualTime = false,
                               .dataFolder = true,
                               .warmFrames = 3,
                               .before =
                                   [](const std::string& folder) {
                                     GalleryService::SetCurrent(std::make_unique<DesktopGallery>(folder + "/album"));
                                     StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(true));
                                   },
                               .after =
                                   [] {
                                     GalleryService::SetCurrent(nullptr);
                                     StoragePermission::SetCurrent(nullptr);
                                   }}) {}
};

void Set(const char* toggle, bool on) {
  Scene::Current().FindIncludingInactive(toggle)->GetComponent<Toggle>()->SetIsOnWithoutNotify(on);
}

void Export(benchmark::State& state, bool grande, bool recortar) {
  Editor ed;
  ExportarPNG* ex = ExportarPNG::Find();
  ex->abrirPanel();
  Set("tg2048", grande);
  Set("tgRecortar", recortar);
  ed.Frame();
  double draw = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ex->exportar();
    draw += Ms(t0);
    ex->esperarExportacion();
    if (!std::filesystem::exists(std::filesystem::path(ed.dir) / "album" / ex->ultimoArchivo())) {
      state.SkipWithError("no file written");
      break;
    }
    state.PauseTiming();
    ex->abrirPanel();
    ed.Frame();
    state.ResumeTiming();
  }
  state.counters["draw_ms"] = draw / static_cast<double>(state.iterations());
}

void BM_ExportPng2048(benchmark::State& s) { Export(s, true, false); }
void BM_ExportPng2048Cropped(benchmark::State& s) { Export(s, true, true); }
void BM_ExportPng1024(benchmark::State& s) { Export(s, false, false); }
BENCHMARK(BM_ExportPng2048)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ExportPng2048Cropped)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ExportPng1024)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
