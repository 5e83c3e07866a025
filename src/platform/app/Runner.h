#pragma once
// SDL set-up and the frame step shared by the window loop, the headless run
// and the scenario driver.
//
// Window: a resizable, high-DPI window of the --screen size when given, else
// placed by WindowPlace (the largest of the screen's shape that fits the
// display, or where it was last time) and shown by ShowWindow;
// an accelerated renderer with vsync when available (SDL's software renderer
// when the GL driver itself draws on the processor), real time, audio.
// Headless: SDL's dummy video driver, the software renderer drawing into an
// off-screen surface of the --screen size (default 1080 × 1920), a virtual
// clock (the wall clock starts at the real time and moves with frame time
// only), no audio device.
//
// One Step: Input::BeginFrame → input (SDL events, or the caller's script)
// → SceneManager::Pump → Scene::Frame(dt) → draw and present. Headless runs
// draw only when the screen is read (screenshots, captures) unless
// drawEveryFrame is set; the picture is the same.
//
// An idle window sleeps: a window frame whose picture would be the one on
// screen already (same draw list, every sprite decoded, no window event such
// as an expose or a resize) is not drawn, a changed one redraws only the
// region that changed (WindowPresenter), and the loop then waits
// for input until the next delayed call or routine is due (IdleWaitMs), so
// frames, fixed steps, delayed calls and routines keep their times while an
// unchanged screen costs almost nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"
#include "platform/app/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace tav {

class Renderer;
class WindowPresenter;
class SdlInput;

class Runner {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  Runner();
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // False with a message when SDL, the window or the renderer cannot be made.
  bool Init(const AppOptions& options, std::string& error);

  // Shows the window (made hidden by Init) at its remembered place from
  // `placeFile` ("" remembers nothing), unless --screen gave its size.
  void ShowWindow(const std::string& placeFile);
  // Writes the window's place to that file for the next start.
  void RememberWindowPlace();
  // Once the first frame is drawn, its texts are remembered in `file` (see
  // TextMemory; "" remembers nothing), for the next start to prepare.
  void RememberFirstTextsIn(std::string file) { firstTextsFile_ = std::move(file); }

  // Runs one frame. `script` (may be empty) feeds Input instead of SDL
  // events. Returns false once the user asked to quit (window closed, or
  // Application::Quit).
  bool Step(float dt, const std::function<void()>& script = {});
  // The real-time window loop (or headless frames); stops on quit, after
  // `frames` frames (< 0: no limit) or once `stop` (when given) returns true
  // after a frame.
  void Loop(int frames, const std::function<bool()>& stop = {});

  // Milliseconds the window loop may wait for input after a frame: none
  // after a drawn frame (vsync or the frame pacing holds the rate), else
  // until the next scheduled work or the moment a playing animation's held
  // pose moves again (secondsToNext is the nearer of both, rounded up to a
  // millisecond), one frame when that is due already, and at most
  // kIdleWakeMs (components may change what they show from the clock alone,
  // like a countdown). An animation that moves without changing the picture
  // counts as held once kFramesToTrustStillness frames in a row were
  // unchanged.
  static constexpr int kIdleWakeMs = 250;
  // A window poses looping idle animations (a flutter, a blink) this often
  // (Animator::SetLoopStep): 15 times a second while it has the focus, 6
  // without, so an idle window redraws a few small regions a second. One-
  // shot clips and everything the user does still move every frame.
  static constexpr double kLoopStepFocused = 1.0 / 15.0;
  static constexpr double kLoopStepUnfocused = 1.0 / 6.0;
  // A window's frame makes at most this many pixels of new pre-scaled
  // sprite copies (Renderer::SetCopyBudget): a frame showing many new
  // sprites at once stays short and the rest come in the next frames.
  static constexpr int64_t kCopyBudgetPixels = 4'000'000;
  static constexpr int kFramesToTrustStillness = 3;
  static int IdleWaitMs(bool drew, double secondsToNext);

  // After a Step of the real-time loop: the milliseconds it may wait for
  // input before the next frame (IdleWaitMs for the scene's next work), or 0
  // when the next frame must run at once (a drawn frame, a background scene
  // load, headless). A frame the window loop drew because it woke from an
  // idle wait for a looping pose's next sample alone (no input, nothing
  // scheduled, nothing still decoding) waits for the sample after it. The window loop and the browser's animation
  // frames share this rule.
  int IdleWaitAfterStep();

  bool headless() const { return headless_; }
  // Frames the window drew and frames it found unchanged (statistics, tests).
  uint64_t framesDrawn() const { return framesDrawn_; }
  uint64_t framesSkipped() const { return framesSkipped_; }
  bool drawEveryFrame = true;
  Renderer& renderer() { return *renderer_; }
  const AppOptions& options() const { return options_; }

 private:
  void Shutdown();
  // The resource folder's app icon on the window (after its first frame).
  void SetWindowIcon();

  // Room left for a window manager's title bar and borders before the real
  // ones can be asked for (they are known only once the window is mapped).
  static constexpr WindowFrame kAssumedFrame{40, 4, 4, 4};

  AppOptions options_;
  std::string placeFile_;
  std::string firstTextsFile_;
  bool headless_ = false;
  bool sdlUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool vsync_ = false;
  bool drewLast_ = false;
  bool eventsSeen_ = false;   // the last Step found SDL events queued
  bool waitForPose_ = false;  // the chosen idle wait ends at a looping pose's next sample
  bool poseWake_ = false;     // this frame was woken by that sample alone
  uint64_t framesDrawn_ = 0, framesSkipped_ = 0;
  uint64_t lastPresent_ = 0;  // when the last drawn window frame ended
  int fastPresents_ = 0;      // drawn frames in a row that came too fast for vsync
  int unchangedFrames_ = 0;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<WindowPresenter> presenter_;  // window runs
  std::unique_ptr<SdlInput> input_;
};

}  // namespace tav
