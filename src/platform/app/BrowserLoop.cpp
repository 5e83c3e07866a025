#include "platform/app/BrowserLoop.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/app/Runner.h"
#include "platform/draw/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tav {
namespace {

struct LoopState {
  std::unique_ptr<Runner> runner;
  std::function<void()> atQuit;
  double last = 0;    // ms, when the last frame ran
  double wakeAt = 0;  // ms, no frame before this unless input arrives
  int waitedMs = 0;   // the idle wait chosen after the last frame
  double stepMsTotal = 0;
  unsigned long steps = 0;
};
LoopState* gLoop = nullptr;

bool InputPending() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void Frame(void*) {
  LoopState& s = *gLoop;
  const double now = emscripten_get_now();
  if (now < s.wakeAt && !InputPending()) return;
  // Long gaps (a hidden tab) are cut to 0.1 s, but a wait the loop chose
  // itself counts in full, as in the window loop.
  const double cap = std::max(0.1, s.waitedMs / 1000.0 + 0.05);
  const float dt = static_cast<float>(std::clamp((now - s.last) / 1000.0, 0.0, cap));
  s.last = now;
  const bool running = s.runner->Step(dt);
  s.stepMsTotal += emscripten_get_now() - now;
  ++s.steps;
  if (!running) {
    emscripten_cancel_main_loop();
    if (s.atQuit) s.atQuit();
    return;
  }
  s.waitedMs = s.runner->IdleWaitAfterStep();
  s.wakeAt = s.waitedMs > 0 ? now + s.waitedMs : 0;
}

std::string gText;

// Whether `g`'s name and those of its ancestors end with the names of `path`.
bool PathMatches(const GameObject* g, std::string_view path) {
  while (!path.empty()) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!g || g->name() != last) return false;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    g = g->parent();
  }
  return true;
}

// The first object in scene order that is shown and matches `path`; what the
// page's test reads back.
GameObject* ShownObject(std::string_view path) {
  GameObject* found = nullptr;
  Scene::Current().Walk([&](GameObject* g) {
    if (!g->activeInHierarchy() || found) return false;
    if (!PathMatches(g, path)) return true;
    found = g;
    return false;
  });
  return found;
}

}  // namespace

void BrowserLoop::Run(std::unique_ptr<Runner> runner, std::function<void()> atQuit) {
  gLoop = new LoopState{std::move(runner), std::move(atQuit)};
  gLoop->last = emscripten_get_now();
  // 0 frames a second: the browser's animation frames set the rate.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);
}

}  // namespace tav

// Plain C entry points for the page and the browser test.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tavrelo_scene() {
  tav::gText = tav::Scene::Current().name();
  return tav::gText.c_str();
}

// Frames drawn and frames found unchanged so far, and the mean milliseconds
// of a frame step (input, scene, draw and present).
EMSCRIPTEN_KEEPALIVE double tavrelo_frames_drawn() {
  return tav::gLoop ? static_cast<double>(tav::gLoop->runner->framesDrawn()) : 0;
}
EMSCRIPTEN_KEEPALIVE double tavrelo_frames_skipped() {
  return tav::gLoop ? static_cast<double>(tav::gLoop->runner->framesSkipped()) : 0;
}
EMSCRIPTEN_KEEPALIVE double tavrelo_mean_step_ms() {
  return tav::gLoop && tav::gLoop->steps ? tav::gLoop->stepMsTotal / static_cast<double>(tav::gLoop->steps) : 0;
}

// Where a tap reaches the active interactable object `path` ("name", or
// "parent/name" and so on up the tree): the centre
// of the screen points (in canvas pixels) whose top-most element belongs to
// it, "x y" ("" when no point does). Scans a grid of `step` pixels.
EMSCRIPTEN_KEEPALIVE const char* tavrelo_locate(const char* name, int step) {
  tav::gText.clear();
  tav::EventSystem* es = tav::EventSystem::current();
  if (!es || step < 1) return tav::gText.c_str();
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = step / 2; y < tav::Screen::height(); y += step) {
    for (int x = step / 2; x < tav::Screen::width(); x += step) {
      const tav::Vec2 p{static_cast<float>(x), static_cast<float>(y)};
      const tav::UiHit hit = es->Raycast(tav::Screen::ScreenToCanvas(p));
      if (!hit.selectable || !hit.selectable->IsInteractable()) continue;
      if (!tav::PathMatches(hit.selectable->gameObject(), name)) continue;
      sx += x, sy += y, ++n;
    }
  }
  if (n > 0) tav::gText = std::to_string(std::lround(sx / n)) + " " + std::to_string(std::lround(sy / n));
  return tav::gText.c_str();
}

// Mean milliseconds of `n` full editor frames: scene frame, the whole scene
// drawn (no unchanged-region skipping) and one pixel read back so that the
// GPU has finished. The measure of the benchmarks; the next frame redraws.
EMSCRIPTEN_KEEPALIVE double tavrelo_bench_frames(int n) {
  if (!tav::gLoop || n < 1) return 0;
  tav::Renderer& r = tav::gLoop->runner->renderer();
  tav::Scene& scene = tav::Scene::Current();
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  const double t0 = emscripten_get_now();
  for (int i = 0; i < n; ++i) {
    scene.Frame(tav::Runner::kFrameTime);
    r.DrawScene(scene);
    SDL_RenderReadPixels(r.sdl(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  return (emscripten_get_now() - t0) / n;
}

// The name of the sprite an object's image shows ("" when the object or its
// image is missing): what the page's test reads back after a pick.
EMSCRIPTEN_KEEPALIVE const char* tavrelo_sprite(const char* name) {
  tav::gText.clear();
  if (tav::GameObject* g = tav::Scene::Current().FindIncludingInactive(name))
    if (auto* image = g->GetComponent<tav::Image>(); image && image->sprite) tav::gText = image->sprite->name;
  return tav::gText.c_str();
}

// The text the active object `path` (as for tavrelo_locate) shows ("" when
// none is shown or it has no text): what the page's test reads of messages.
EMSCRIPTEN_KEEPALIVE const char* tavrelo_text(const char* path) {
  tav::gText.clear();
  if (tav::GameObject* g = tav::ShownObject(path))
    if (auto* t = g->GetComponent<tav::Text>()) tav::gText = t->text;
  return tav::gText.c_str();
}

// Where the active object `path` (as for tavrelo_locate) lies: "x y w h",
// its rectangle in canvas pixels from the top-left ("" when none is shown).
EMSCRIPTEN_KEEPALIVE const char* tavrelo_bounds(const char* path) {
  tav::gText.clear();
  if (tav::GameObject* g = tav::ShownObject(path)) {
    const tav::Transform& t = g->transform();
    const tav::Affine w = t.WorldMatrix();
    const tav::Vec3 a = w.Apply({t.RectMin().x, t.RectMin().y, 0});
    const tav::Vec3 b = w.Apply({t.RectMin().x + t.size().x, t.RectMin().y + t.size().y, 0});
    const tav::Vec2 p = tav::Screen::CanvasToScreen({std::min(a.x, b.x), std::max(a.y, b.y)});
    const tav::Vec2 q = tav::Screen::CanvasToScreen({std::max(a.x, b.x), std::min(a.y, b.y)});
    auto n = [](float v) { return std::to_string(std::lround(v)); };
    tav::gText = n(std::min(p.x, q.x)) + " " + n(std::min(p.y, q.y)) + " " + n(std::fabs(q.x - p.x)) + " " +
                 n(std::fabs(q.y - p.y));
  }
  return tav::gText.c_str();
}

// The names of the active children of the object `path`, joined by "|";
// and an object's world position, "x y" (both "" when it is not shown).
EMSCRIPTEN_KEEPALIVE const char* tavrelo_children(const char* path) {
  tav::gText.clear();
  if (tav::GameObject* g = tav::ShownObject(path))
    for (const auto& c : g->children())
      if (c->activeSelf() && !c->destroyed()) tav::gText += (tav::gText.empty() ? "" : "|") + c->name();
  return tav::gText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tavrelo_position(const char* path) {
  tav::gText.clear();
  if (tav::GameObject* g = tav::ShownObject(path)) {
    const tav::Vec3 p = g->transform().position();
    tav::gText = std::to_string(p.x) + " " + std::to_string(p.y);
  }
  return tav::gText.c_str();
}

// A file the page wrote into the file system (dropped on it, or chosen):
// reaches the app as a dropped file, as on the desktop.
EMSCRIPTEN_KEEPALIVE void tavrelo_drop_file(const char* path) {
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.file = SDL_strdup(path);
  if (SDL_PushEvent(&e) != 1) SDL_free(e.drop.file);
}

// The page wrote files that arrived after the start (the data downloaded
// after the first frame): what waited for them is read now, and the next
// animation frame draws it.
EMSCRIPTEN_KEEPALIVE void tavrelo_files_arrived() {
  tav::Resources::NoteArrivals();
  if (tav::gLoop) tav::gLoop->wakeAt = 0;
}

// The phone's on-screen keyboard, through the page's hidden text field.
EMSCRIPTEN_KEEPALIVE int tavrelo_text_active() { return SDL_IsTextInputActive() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void tavrelo_type_text(const char* utf8) {
  // SDL's text events carry at most 31 bytes: longer text goes in pieces,
  // cut between characters.
  std::string_view rest(utf8);
  while (!rest.empty()) {
    size_t n = std::min<size_t>(rest.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, rest.data(), n);
    SDL_PushEvent(&e);
    rest.remove_prefix(n);
  }
}

// A key the on-screen keyboard sends as an edit (8 backspace, 13 return).
EMSCRIPTEN_KEEPALIVE void tavrelo_type_key(int code) {
  const SDL_Keycode key = code == 8 ? SDLK_BACKSPACE : SDLK_RETURN;
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    SDL_PushEvent(&e);
  }
}

}  // extern "C"
#endif
