// What the shop user waits for, on the real Editor scene headless with the
// software renderer: opening the shop from the press to its first drawn
// frame, turning a page of the items tab to its first drawn frame, and a buy
// from the confirm press to the catalogue stored.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchEditor.h"
#include "economy/CurrencyController.h"
#include "economy/TiendaItems.h"
#include "editor/ControlJuego.h"
#include "platform/draw/Screen.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace tav {
namespace {

struct Editor : bench::BenchEditor {
  Editor() : BenchEditor("bench-shop") {}
};

// Press of the shop button → the frame that shows the shop drawn. The shop is
// closed again between iterations (not timed).
void BM_OpenShop(benchmark::State& state) {
  Editor e;
  for (auto _ : state) {
    Editor::Press("btnTienda");
    e.Frame();
    state.PauseTiming();
    Editor::Obj("tienda")->SetActive(false);
    Editor::Obj("campoPersonaje")->SetActive(true);
    e.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenShop)->Unit(benchmark::kMillisecond);

// Press of a page arrow → the new page drawn; right and left in turn.
void BM_TurnPage(benchmark::State& state) {
  Editor e;
  Editor::Press("btnTienda");
  e.Frame();
  Editor::Press("btnTabItems");
  e.Frame();
  e.Frame();
  bool right = true;
  for (auto _ : state) {
    Editor::Press(right ? "btnDerecha" : "btnIzquierda");
    e.Frame();
    right = !right;
  }
  state.counters["locked"] = static_cast<double>(ControlJuego::Find()->itemNoComprados.size());
}
BENCHMARK(BM_TurnPage)->Unit(benchmark::kMillisecond);

// The confirm press of a buy → coins debited, the item stored as owned, the
// lists moved and the page redrawn in the scene (the drawing of the next
// frame is not part of it).
void BM_Buy(benchmark::State& state) {
  Editor e;
  ControlJuego* cj = ControlJuego::Find();
  CurrencyController::Instance()->AddCurrency(INT_MAX / 2);
  Editor::Press("btnTienda");
  Editor::Press("btnTabItems");
  e.Frame();
  GameObject* panel = cj->panelConfirmar.get();
  GameObject* confirmar = panel ? EncontrarObjetoInactivo::EncontrarObjeto(panel, "btnConfirmar") : nullptr;
  Button* boton = confirmar ? confirmar->GetComponent<Button>() : nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    if (cj->itemNoComprados.empty()) std::abort();
    auto item = cj->itemNoComprados.front();
    cj->comprar(*item->Nombre());
    state.ResumeTiming();
    if (boton)
      boton->onClick.Invoke();
    else
      TiendaItems::comprarItemIndividual(*cj, item);
  }
  state.counters["catalogue"] = static_cast<double>(cj->itemsCompra.size() + cj->itemNoComprados.size());
}
BENCHMARK(BM_Buy)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
