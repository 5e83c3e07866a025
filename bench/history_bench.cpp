// What undo and autosave cost the user, on the real Editor scene headless
// (nothing drawn: these are the main thread's own costs): an undo and a redo
// step, the history's part of a frame after a change (taking the step and
// handing the autosave to its worker), and the memory 100 steps of random
// rolls hold. Aims: under 2 ms per undo or redo, under 0.2 ms per change on
// the main thread, under 1 MB for 100 steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchEditor.h"
#include "data/Helper.h"
#include "editor/ControlJuego.h"
#include "history/EstadoEditor.h"
#include "history/Historial.h"
#include "platform/draw/Screen.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tav {
namespace {

struct Editor : bench::BenchEditor {
  Editor() : BenchEditor("history-bench", {.screen = false}) {}
};

void BM_UndoRedoStep(benchmark::State& state) {
  Editor e;
  ControlJuego* cj = ControlJuego::Find();
  for (int i = 0; i < 20; ++i) {
    e.Frame();  // the roll is seeded from the clock
    cj->generadorRandom();
    Historial::Instance()->Registrar();
  }
  bool undo = true;
  for (auto _ : state) {
    if (undo)
      Historial::Instance()->Deshacer();
    else
      Historial::Instance()->Rehacer();
    undo = !undo;
  }
}
BENCHMARK(BM_UndoRedoStep)->Unit(benchmark::kMicrosecond);

// A change's cost to the history: the comparison that finds the step, then
// the record written for the worker. The roll itself is not counted.
void BM_ChangeTakenAndAutosaved(benchmark::State& state) {
  Editor e;
  ControlJuego* cj = ControlJuego::Find();
  for (auto _ : state) {
    state.PauseTiming();
    e.Frame();
    cj->generadorRandom();
    state.ResumeTiming();
    Historial::Instance()->Registrar();
    benchmark::DoNotOptimize(Helper::Serialize(historia::ComoPersonaje(Historial::Instance()->estado())));
  }
}
BENCHMARK(BM_ChangeTakenAndAutosaved)->Unit(benchmark::kMicrosecond);

void BM_HundredStepsMemory(benchmark::State& state) {
  Editor e;
  ControlJuego* cj = ControlJuego::Find();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      e.Frame();
      cj->generadorRandom();
      Historial::Instance()->Registrar();
    }
  }
  state.counters["bytes_for_100_steps"] =
      static_cast<double>(Historial::Instance()->historia().bytes()) *
      (100.0 / static_cast<double>(std::max<size_t>(1, Historial::Instance()->historia().pasos())));
}
BENCHMARK(BM_HundredStepsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
