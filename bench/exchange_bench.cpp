// What sharing a character costs the user: a share code made and read back,
// and a dropped character file opened into the editor up to the next frame
// (the real Editor scene headless, nothing drawn). Aims: under 1 ms for the
// code, under 20 ms for the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchEditor.h"
#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "editor/ControlJuego.h"
#include "library/IntercambioPersonaje.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tav {
namespace {

struct Editor : bench::BenchEditor {
  Editor() : BenchEditor("exchange-bench", {.screen = false}) {}
};

void BM_CodeMadeAndRead(benchmark::State& state) {
  Editor e;
  ControlJuego::Find()->generadorRandom();
  const Personaje p = IntercambioPersonaje::Instance()->Actual();
  size_t length = 0;
  for (auto _ : state) {
    auto code = CodigoPersonaje::Codificar(p);
    length = code->size();
    benchmark::DoNotOptimize(CodigoPersonaje::Decodificar(*code));
  }
  state.counters["code_chars"] = static_cast<double>(length);
}
BENCHMARK(BM_CodeMadeAndRead)->Unit(benchmark::kMicrosecond);

void BM_DroppedFileOpened(benchmark::State& state) {
  Editor e;
  ControlJuego::Find()->generadorRandom();
  const std::string file = e.dir + "/bench.tavrelo";
  {
    std::ofstream(file, std::ios::binary)
        << *ArchivoPersonaje::Escribir(IntercambioPersonaje::Instance()->Actual(), std::nullopt);
  }
  for (auto _ : state) {
    state.PauseTiming();
    ControlJuego::Find()->reestablecerPersonaje();
    e.Frame();
    Input::BeginFrame();
    state.ResumeTiming();
    Input::AddDroppedFile(file);
    e.Frame();
  }
}
BENCHMARK(BM_DroppedFileOpened)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
