// What the user waits for between touching a button and its handler running:
// a tap (pointer down in one frame, up in the next) through the EventSystem on
// an editor-sized UI of 200 elements — a category bar, a scroll view with a
// grid of item buttons with labels, and panels drawn over them — measured
// alone (the event system's work) and as two whole scene frames (every
// component's update as well).
//
// Medians: ui_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

using namespace tav;

int gClicks = 0;

GameObject* Element(const std::string& name, GameObject* parent, Vec3 pos, Vec2 size, bool button) {
  GameObject* g = Scene::Current().CreateObject(name, parent);
  g->transform().SetLocalPosition(pos);
  g->transform().SetSize(size);
  g->AddComponent<Image>();
  if (button) g->AddComponent<Button>().onClick.AddListener([] { ++gClicks; });
  return g;
}

// 200 elements: 1 canvas, 20 category buttons, a scroll view (view +
// content) with 80 item buttons each with a text label (160), 1 panel
// background and 16 closed-panel decorations stacked over the top bar.
// Returns the item button to press (late in scene order, under a mask).
GameObject* BuildUi() {
  Scene& s = Scene::Current();
  s.Clear(true);
  Time::SetVirtual(true);
  Time::ResetForTests();
  Screen::SetSize(1080, 1920);
  EventSystem::Ensure();
  int count = 0;
  GameObject* canvas = Element("Canvas", nullptr, {540, 960, 0}, {1080, 1920}, false);
  ++count;
  for (int i = 0; i < 20; ++i, ++count)
    Element("btnCat" + std::to_string(i), canvas, {-500 + 52.0f * static_cast<float>(i), 900, 0}, {50, 100}, true);
  GameObject* view = Element("ScrollRectOpciones", canvas, {0, -200, 0}, {1000, 1200}, false);
  view->AddComponent<RectMask2D>();
  GameObject* content = Element("PANEL", view, {0, 600, 0}, {1000, 100}, false);
  content->transform().SetPivot({0.5f, 1});
  auto& grid = content->AddComponent<GridLayoutGroup>();
  grid.cellSize = {230, 230};
  grid.spacing = {10, 10};
  grid.constraintCount = 4;
  view->AddComponent<ScrollRect>().content = content;
  count += 2;
  GameObject* target = nullptr;
  for (int i = 0; i < 80; ++i, count += 2) {
    GameObject* item = Element("camiseta_" + std::to_string(i), content, {}, {230, 230}, true);
    GameObject* label = s.CreateObject("label", item);
    label->transform().SetSize({200, 40});
    auto& t = label->AddComponent<Text>();
    t.text = std::to_string(i);
    t.raycastTarget = false;
    if (i == 9) target = item;  // third row: visible, near the view's top
  }
  GameObject* bar = Element("PanelSuperior", canvas, {0, 900, 0}, {1080, 120}, false);
  bar->SetSiblingIndex(1);  // drawn under the category buttons
  ++count;
  for (int i = 0; i < 16; ++i, ++count) {
    GameObject* deco = Element("deco" + std::to_string(i), canvas, {0, 900, 0}, {10, 10}, false);
    deco->SetActive(false);
  }
  grid.LayoutNow();
  s.Frame(1.0f / 60);
  if (count != 200) std::abort();
  return target;
}

Vec2 ScreenPointOf(GameObject* g) {
  Vec3 p = g->transform().position();
  return Screen::CanvasToScreen({p.x, p.y});
}

void BM_TapThroughEventSystem(benchmark::State& state) {
  GameObject* target = BuildUi();
  EventSystem& es = EventSystem::Ensure();
  const Vec2 at = ScreenPointOf(target);
  gClicks = 0;
  for (auto _ : state) {
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Began, at);
    es.Process();
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Ended, at);
    es.Process();
  }
  if (gClicks != static_cast<int>(state.iterations()) || es.currentSelectedGameObject() != target)
    state.SkipWithError("the tap did not reach the item button");
  state.counters["elements"] = 200;
  Scene::Current().Clear(true);
}
BENCHMARK(BM_TapThroughEventSystem)->Unit(benchmark::kMicrosecond);

void BM_TapAsTwoSceneFrames(benchmark::State& state) {
  GameObject* target = BuildUi();
  const Vec2 at = ScreenPointOf(target);
  gClicks = 0;
  for (auto _ : state) {
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Began, at);
    Scene::Current().Frame(1.0f / 60);
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Ended, at);
    Scene::Current().Frame(1.0f / 60);
  }
  if (gClicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap did not reach the item button");
  Scene::Current().Clear(true);
}
BENCHMARK(BM_TapAsTwoSceneFrames)->Unit(benchmark::kMicrosecond);

void BM_RaycastOnly(benchmark::State& state) {
  GameObject* target = BuildUi();
  EventSystem& es = EventSystem::Ensure();
  Vec3 p = target->transform().position();
  for (auto _ : state) benchmark::DoNotOptimize(es.Raycast({p.x, p.y}).object);
  Scene::Current().Clear(true);
}
BENCHMARK(BM_RaycastOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
