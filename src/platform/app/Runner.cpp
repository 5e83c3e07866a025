#include "platform/app/Runner.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/app/DesktopRendererProbe.h"
#include "platform/app/RendererChoice.h"
#include "platform/app/WindowPlace.h"
#include "platform/audio/AudioDevice.h"
#include "platform/draw/Screen.h"
#include "platform/files/DataLookup.h"
#include "platform/input/core/Input.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMemory.h"
#include "platform/render/WindowPresenter.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tav {

Runner::Runner() = default;
Runner::~Runner() { Shutdown(); }

bool Runner::Init(const AppOptions& options, std::string& error) {
  options_ = options;
  headless_ = options.headless;
  drawEveryFrame = !headless_;
  if (headless_) {
    // Never touch a display or a sound card, even if one is there. Hints,
    // unlike the environment, do not leak into programs this one starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  sdlUp_ = true;
  if (!headless_ && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // With no display SDL falls back to drivers that show nothing; a window
    // there would run unseen for ever.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
      error =
          "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); use --headless to run without one";
      return false;
    }
  }
#if SDL_VERSION_ATLEAST(2, 24, 0)
  // SDL marks the end of every poll with a sentinel event, which would wake
  // an idle window's wait for input at once.
  SDL_EventState(SDL_POLLSENTINEL, SDL_IGNORE);
#endif
  Log::Write(std::string("app: video driver ") + (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none"));
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Write(std::string("app: TTF_Init failed: ") + TTF_GetError());

  if (headless_) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, options.screenW, options.screenH, 32, SDL_PIXELFORMAT_RGB888);
    if (!target_) {
      error = std::string("cannot make the off-screen surface: ") + SDL_GetError();
      return false;
    }
    sdlRenderer_ = SDL_CreateSoftwareRenderer(target_);
  } else {
    // Hidden until ShowWindow puts it where it was last time (the data
    // folder is known only after the app's start hook).
    WindowRect r =
        PlaceWindow(UsableDisplayAreas(nullptr), std::nullopt, kAssumedFrame, options.screenW, options.screenH);
    if (options.screenGiven) r = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.screenW, options.screenH};
    window_ = SDL_CreateWindow("Tavrelo", r.x, r.y, r.w, r.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
      // The user named a renderer: SDL's choice, no second guessing.
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    } else {
      DesktopRendererProbe probe(window_);
      RendererMemory memory(RendererMemory::DefaultFile());
      if (ChooseRenderer(probe, memory) == RendererKind::Accelerated) sdlRenderer_ = probe.made();
    }
    // The software renderer hands the window its pixels through the
    // display's shared memory, not a GL framebuffer.
    if (!sdlRenderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info;
    if (sdlRenderer_ && SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
      // SDL's software renderer may claim vsync without waiting for it.
      vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
      Log::Write(std::string("app: renderer ") + info.name + (vsync_ ? " with vsync" : ""));
    }
  }
  if (!sdlRenderer_) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  Screen::SetSize(ow, oh);
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  if (target_) renderer_->SetSoftwareTarget(target_);
  if (window_) {
    presenter_ = std::make_unique<WindowPresenter>(*renderer_);
    renderer_->SetCopyBudget(kCopyBudgetPixels);
  }
  input_ = std::make_unique<SdlInput>(window_, sdlRenderer_);
  Time::SetVirtual(headless_);
  // Headless, the wall clock starts at the real time and then moves with
  // frame time only, so a run is the same however fast it goes.
  if (headless_) Time::SetWallClockTicks(Time::NowTicks());
  AudioDevice::Open(headless_);
  return true;
}

void Runner::ShowWindow(const std::string& placeFile) {
  if (!window_) return;
  placeFile_ = placeFile;
#ifdef __EMSCRIPTEN__
  // In the browser the page sizes the canvas (its CSS size times the
  // device pixel ratio); a remembered window size would override it.
  placeFile_.clear();
#else
  if (!options_.screenGiven) {
    const auto remembered = placeFile.empty() ? std::nullopt : LoadWindowPlace(placeFile);
    const WindowRect r =
        PlaceWindow(UsableDisplayAreas(window_), remembered, kAssumedFrame, options_.screenW, options_.screenH);
    SDL_SetWindowSize(window_, r.w, r.h);
    SDL_SetWindowPosition(window_, r.x, r.y);
  }
#endif
  SDL_ShowWindow(window_);
}

void Runner::SetWindowIcon() {
  const std::string iconPath = files::ResourceFolder() + "/app-icon.png";
  if (SDL_Surface* icon = IMG_Load(iconPath.c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  } else {
    Log::Write("app: no window icon at " + iconPath);
  }
}

void Runner::RememberWindowPlace() {
  if (window_ && !placeFile_.empty()) SaveWindowPlace(window_, placeFile_);
}

namespace {
// Whether an animator of the scene moves its pose now, and the seconds until
// the nearest one holding its pose moves again.
struct AnimationTiming {
  bool moving = false;
  double nextMove = std::numeric_limits<double>::infinity();
};
AnimationTiming TimeAnimations() {
  AnimationTiming t;
  Scene::Current().Walk([&](GameObject* g) {
    if (!g->activeSelf()) return false;
    if (auto* a = g->GetComponent<Animator>(); a && a->enabled()) {
      const double holds = a->SecondsPoseHolds();
      if (holds <= 0)
        t.moving = true;
      else
        t.nextMove = std::min(t.nextMove, holds);
    }
    return true;
  });
  return t;
}
}  // namespace

int Runner::IdleWaitMs(bool drew, double secondsToNext) {
  if (drew) return 0;
  // Due or overdue: the next frame. Otherwise wake no earlier than asked: a
  // loop woken early finds the pose still held and runs a frame for
  // nothing. Rounded up, and one millisecond more, as SDL's waits count
  // whole milliseconds of a coarser clock and may end up to one early.
  if (!(secondsToNext > 0)) return static_cast<int>(kFrameTime * 1000.0f);
  const double ms = std::ceil(secondsToNext * 1000.0 - 1e-6) + 1.0;
  return static_cast<int>(std::clamp(ms, 1.0, static_cast<double>(kIdleWakeMs)));
}

int Runner::IdleWaitAfterStep() {
  // A background scene load is work for the next frame: no waiting then.
  if (headless_ || SceneManager::loading()) return 0;
  // A pose that moves without changing the picture (an animated part with
  // nothing to show) wakes the window for a few frames only.
  const AnimationTiming anim = TimeAnimations();
  const double scheduled = Scene::Current().NextScheduledTime() - Time::time();
  if (drewLast_) {
    // A drawn frame is followed by the next one, which tells whether
    // something keeps changing by itself. Not when the loop woke from an
    // idle wait only because a held looping pose was due (no input, nothing
    // scheduled): that pose is all that changed, and it holds until its
    // next sample.
    const bool poseOnly = poseWake_ && !anim.moving && !renderer_->incomplete();
    if (!poseOnly) return 0;
  }
  double next = std::min(scheduled, anim.nextMove);
  if (anim.moving && unchangedFrames_ < kFramesToTrustStillness) next = 0;
  waitForPose_ = anim.nextMove < scheduled;
  return IdleWaitMs(false, next);
}

bool Runner::Step(float dt, const std::function<void()>& script) {
  Input::BeginFrame();
  bool running = true;
  // A window event (exposed, resized, shown) needs the picture drawn again.
  bool windowEvent = false;
  eventsSeen_ = false;
  if (window_ && !script) {
    SDL_PumpEvents();
    eventsSeen_ = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    windowEvent = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0 ||
                  SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET) > 0;
  }
  if (script) {
    // Scripted frames still drain SDL's queue so it never fills up.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    script();
  } else if (input_) {
    running = input_->PumpEvents();
  }
  SceneManager::Pump();
  Scene::Current().Frame(dt);
  drewLast_ = false;
  if (drawEveryFrame) {
    if (window_) {
      if (!presenter_->Show(Scene::Current(), windowEvent)) {
        ++framesSkipped_;
        ++unchangedFrames_;
        return running && !Application::quitRequested();
      }
    } else {
      renderer_->DrawScene(Scene::Current());
    }
    drewLast_ = true;
    unchangedFrames_ = 0;
    if (window_ && framesDrawn_ == 0) {
      // For start-time measurements from outside (the same clock as
      // CLOCK_MONOTONIC, which a launcher can read before it starts us).
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      Log::Write("app: first frame presented at monotonic ms " +
                 std::to_string(std::chrono::duration<double, std::milli>(now).count()));
      // The title bar's and task switcher's icon is no part of the window's
      // picture: decoded once that is on screen.
      SetWindowIcon();
    }
    if (framesDrawn_ == 0 && !firstTextsFile_.empty())
      TextMemory(firstTextsFile_).Remember(renderer_->textCache().firstFrame());
    ++framesDrawn_;
  }
  return running && !Application::quitRequested();
}

void Runner::Loop(int frames, const std::function<bool()>& stop) {
  uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t last = SDL_GetPerformanceCounter();
  int waitedMs = 0;
  for (int i = 0; frames < 0 || i < frames; ++i) {
    float dt = kFrameTime;
    if (!headless_) {
      uint64_t now = SDL_GetPerformanceCounter();
      // Long gaps (a stalled machine) are cut to 0.1 s, but a wait the loop
      // chose itself counts in full, so scene time keeps up with the clock.
      const float cap = std::max(0.1f, static_cast<float>(waitedMs) / 1000.0f + 0.05f);
      dt = std::clamp(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)), 0.0f, cap);
      waitedMs = 0;
      last = now;
    }
    if (window_) {
      const bool focused = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
      Animator::SetLoopStep(focused ? kLoopStepFocused : kLoopStepUnfocused);
    }
    uint64_t begin = SDL_GetPerformanceCounter();
    if (!Step(dt)) break;
    poseWake_ = poseWake_ && !eventsSeen_;
    if (stop && stop()) break;
    waitForPose_ = false;
    if (const int ms = IdleWaitAfterStep(); ms > 0) {
      // Woken by the clock alone (no event came) for a looping pose's sample.
      poseWake_ = SDL_WaitEventTimeout(nullptr, ms) == 0 && waitForPose_;
      waitedMs = ms;
      continue;
    }
    poseWake_ = false;
    if (!headless_ && vsync_) {
      // A driver may accept vsync and not wait for it (some software ones):
      // drawn frames following each other far faster than any display
      // refreshes mean the loop must hold the rate itself.
      const uint64_t now = SDL_GetPerformanceCounter();
      fastPresents_ = now - lastPresent_ < freq / 330 ? fastPresents_ + 1 : 0;
      lastPresent_ = now;
      if (fastPresents_ >= 8) {
        Log::Write("app: presents do not wait for vsync; holding 60 frames a second");
        vsync_ = false;
      }
    }
    if (!headless_ && !vsync_) {
      // No vsync (software renderer in a window): hold about 60 frames a second.
      double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) / static_cast<double>(freq);
      if (spent < kFrameTime) SDL_Delay(static_cast<Uint32>((kFrameTime - spent) * 1000.0));
    }
  }
}

void Runner::Shutdown() {
  if (window_)
    Log::Write("app: " + std::to_string(framesDrawn_) + " window frames drawn, " + std::to_string(framesSkipped_) +
               " found unchanged");
  presenter_.reset();
  renderer_.reset();
  input_.reset();
  AudioDevice::Close();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  sdlRenderer_ = nullptr;
  if (target_) SDL_FreeSurface(target_);
  target_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlUp_) {
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    sdlUp_ = false;
  }
}

}  // namespace tav
