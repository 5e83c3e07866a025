#include "platform/input/sdl/SdlInput.h"

#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"

namespace tav {

SdlInput::SdlInput(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  // Desktop SDL starts with text input on; it follows the input fields instead.
  if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

// An 800 wide window with a 1600 wide output maps x = 100 to 200. Without a window or renderer,
// after a failed query or with an empty window, the coordinates pass unchanged, which also avoids
// dividing by zero.
Vec2 SdlInput::WindowToPixels(float x, float y) const {
  if (!window_ || !renderer_) return {x, y};
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return {x, y};
  return {x * static_cast<float>(ow) / static_cast<float>(ww), y * static_cast<float>(oh) / static_cast<float>(wh)};
}

// SDL gives finger positions from 0 to 1, so 0.5 on a 1080 wide screen is pixel 540.
Vec2 SdlInput::FingerToPixels(float nx, float ny) const {
  return {nx * static_cast<float>(Screen::width()), ny * static_cast<float>(Screen::height())};
}

void SdlInput::UpdateScreenSize() {
  int w = 0, h = 0;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::SetSize(w, h);
}

void SdlInput::CancelAll() {
  // A focus loss carries no position, so the touch is canceled at the last known pointer position.
  if (mouseHeld_) Input::TouchEvent(0, TouchPhase::Canceled, Input::pointerPosition());
  mouseHeld_ = false;
  // A copy, because TouchEvent edits the very list that touches() refers to.
  const std::vector<Touch> held = Input::touches();
  for (const Touch& t : held) {
    bool isFinger = false;
    for (auto& [f, id] : fingers_) isFinger = isFinger || id == t.fingerId;
    if (isFinger) Input::TouchEvent(t.fingerId, TouchPhase::Canceled, t.position);
  }
  // Later motion or release events of these fingers find no entry and are ignored, so a canceled
  // touch does not come back.
  fingers_.clear();
}

bool SdlInput::PumpEvents() {
  bool running = true;
  SDL_Event e;
  // Keeps draining after a quit request, so the remaining events of the frame still reach Input.
  while (SDL_PollEvent(&e))
    if (!HandleEvent(e)) running = false;
  SyncTextInput();
  return running;
}

void SdlInput::SyncTextInput() {
  bool want = Input::textEntryWanted();
  // Calls SDL only when the two states differ, so running this every frame does not restart text
  // input.
  if (want != static_cast<bool>(SDL_IsTextInputActive())) {
    if (want)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_DROPFILE:
      if (e.drop.file) {
        Input::AddDroppedFile(e.drop.file);
        SDL_free(e.drop.file);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
        UpdateScreenSize();
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        CancelAll();
      else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
        return false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_RIGHT)
        Input::AddSecondaryClick(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseHeld_ = true;
      Input::TouchEvent(0, TouchPhase::Began,
                        WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (mouseHeld_)
        Input::TouchEvent(0, TouchPhase::Moved,
                          WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      else
        Input::HoverPointer(WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      mouseHeld_ = false;
      Input::TouchEvent(0, TouchPhase::Ended,
                        WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL: positive y is the wheel turned away from the user, which shows
      // what lies above, so the content moves down (a negative Input scroll).
      {
        const SDL_Keymod m = SDL_GetModState();
        const unsigned mods = ((m & (KMOD_CTRL | KMOD_GUI)) ? kModCtrl : 0u) | ((m & KMOD_SHIFT) ? kModShift : 0u) |
                              ((m & KMOD_ALT) ? kModAlt : 0u);
        // Shift turns a vertical wheel into a horizontal one on some systems.
        const float y = e.wheel.preciseY != 0 ? e.wheel.preciseY : ((m & KMOD_SHIFT) ? e.wheel.preciseX : 0.f);
        Input::AddScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? y : -y, mods);
      }
      break;
    case SDL_FINGERDOWN: {
      if (fingers_.count(e.tfinger.fingerId)) break;
      int id = 0;
      for (bool used = true; used; ++id) {
        used = false;
        if (id == 0 && mouseHeld_) used = true;
        for (auto& [f, t] : fingers_) used = used || t == id;
        for (const Touch& t : Input::touches())
          used = used || (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
        if (!used) break;
      }
      fingers_[e.tfinger.fingerId] = id;
      Input::TouchEvent(id, TouchPhase::Began, FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it != fingers_.end())
        Input::TouchEvent(it->second, TouchPhase::Moved, FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      Input::TouchEvent(it->second, TouchPhase::Ended, FingerToPixels(e.tfinger.x, e.tfinger.y));
      fingers_.erase(it);
      break;
    }
    case SDL_TEXTINPUT:
      Input::AddText(e.text.text);
      break;
    case SDL_KEYDOWN: {
      SDL_Keycode k = e.key.keysym.sym;
      const Uint16 m = e.key.keysym.mod;
      bool ctrl = (m & (KMOD_CTRL | KMOD_GUI)) != 0;
      const unsigned mods =
          (ctrl ? kModCtrl : 0u) | ((m & KMOD_SHIFT) ? kModShift : 0u) | ((m & KMOD_ALT) ? kModAlt : 0u);
      if (k >= SDLK_a && k <= SDLK_z) {
        Input::AddKey(static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a)), mods);
        if (k == SDLK_v && ctrl) {
          if (char* clip = SDL_GetClipboardText()) {
            Input::SetClipboard(clip);
            SDL_free(clip);
          }
          Input::AddKey(Key::Paste);
        }
        if (k == SDLK_s && ctrl) Input::AddKey(Key::Save);
        break;
      }
      switch (k) {
        case SDLK_ESCAPE:
          Input::AddKey(Key::Escape, mods);
          break;
        case SDLK_AC_BACK:
          Input::AddKey(Key::Escape);
          break;  // Android back button
        case SDLK_BACKSPACE:
          Input::AddKey(Key::Backspace, mods);
          break;
        case SDLK_DELETE:
          Input::AddKey(Key::Delete, mods);
          break;
        case SDLK_LEFT:
          Input::AddKey(Key::Left, mods);
          break;
        case SDLK_RIGHT:
          Input::AddKey(Key::Right, mods);
          break;
        case SDLK_UP:
          Input::AddKey(Key::Up, mods);
          break;
        case SDLK_DOWN:
          Input::AddKey(Key::Down, mods);
          break;
        case SDLK_TAB:
          Input::AddKey(Key::Tab, mods);
          break;
        case SDLK_SPACE:
          Input::AddKey(Key::Space, mods);
          break;
        case SDLK_F1:
          Input::AddKey(Key::F1, mods);
          break;
        case SDLK_QUESTION:
          Input::AddKey(Key::Question);
          break;
        case SDLK_SLASH:
          if (m & KMOD_SHIFT) Input::AddKey(Key::Question);
          break;
        case SDLK_HOME:
          Input::AddKey(Key::Home, mods);
          break;
        case SDLK_END:
          Input::AddKey(Key::End, mods);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          Input::AddKey(Key::Enter, mods);
          break;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace tav
