#pragma once
// Turns SDL events into Input calls. The mouse's left button is touch 0;
// touch fingers get the lowest free touch id (the first finger down while no
// touch 0 exists is 0, so it is the primary pointer). Positions are scaled
// from window coordinates to renderer output pixels (high-DPI displays), the
// unit Input and Screen use. A mouse moving with no button held moves the
// pointer only (Input::HoverPointer); the wheel turned away from the user
// scrolls towards the top (a negative Input scroll). Keys: Escape, Backspace, Delete, arrows, Home,
// End, Enter; Ctrl+V (Cmd+V) reads the SDL clipboard and reports Paste.
// Losing the window's focus cancels held touches. Main thread only.
#include <SDL.h>

#include <map>

#include "platform/math/Math.h"

namespace tav {

class SdlInput {
 public:
  // The window and renderer whose sizes map window coordinates to output
  // pixels; either may be null (headless: coordinates are taken as pixels).
  SdlInput(SDL_Window* window, SDL_Renderer* renderer);

  // Drains the SDL event queue into Input for one frame (call after
  // Input::BeginFrame). Returns false when the user asked to quit.
  bool PumpEvents();
  // Feeds one event; false for a quit request.
  bool HandleEvent(const SDL_Event& e);
  // Starts or stops SDL text input to follow Input::textEntryWanted() (the
  // on-screen keyboard on phones).
  void SyncTextInput();

 private:
  Vec2 WindowToPixels(float x, float y) const;
  Vec2 FingerToPixels(float nx, float ny) const;
  void UpdateScreenSize();
  void CancelAll();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool mouseHeld_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
};

}  // namespace tav
