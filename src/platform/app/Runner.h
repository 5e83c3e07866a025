#pragma once
// SDL set-up and the frame step shared by the window loop, the headless run
// and the scenario driver.
//
// Window: a resizable, high-DPI window (540 × 960 unless --screen is given),
// an accelerated renderer with vsync when available, real time, audio.
// Headless: SDL's dummy video driver, the software renderer drawing into an
// off-screen surface of the --screen size (default 1080 × 1920), a virtual
// clock (the wall clock starts at the real time and moves with frame time
// only), no audio device.
//
// One Step: Input::BeginFrame → input (SDL events, or the caller's script)
// → SceneManager::Pump → Scene::Frame(dt) → draw and present. Headless runs
// draw only when the screen is read (screenshots, captures) unless
// drawEveryFrame is set; the picture is the same. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/app/AppOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace tav {

class Renderer;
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

  // Runs one frame. `script` (may be empty) feeds Input instead of SDL
  // events. Returns false once the user asked to quit (window closed, or
  // Application::Quit).
  bool Step(float dt, const std::function<void()>& script = {});
  // The real-time window loop (or headless frames); stops on quit or after
  // `frames` frames (< 0: no limit).
  void Loop(int frames);

  bool headless() const { return headless_; }
  bool drawEveryFrame = true;
  Renderer& renderer() { return *renderer_; }
  const AppOptions& options() const { return options_; }

 private:
  void Shutdown();

  AppOptions options_;
  bool headless_ = false;
  bool sdlUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool vsync_ = false;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlInput> input_;
};

}  // namespace tav
