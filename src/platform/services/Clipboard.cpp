#include "platform/services/Clipboard.h"

#include <SDL.h>

#include "platform/services/BrowserClipboard.h"

namespace tav {
namespace {
std::unique_ptr<Clipboard>& Slot() {
  static std::unique_ptr<Clipboard> c;
  return c;
}
}  // namespace

Clipboard& Clipboard::Current() {
#ifdef __EMSCRIPTEN__
  if (!Slot()) Slot() = std::make_unique<BrowserClipboard>();
#else
  if (!Slot()) Slot() = std::make_unique<DesktopClipboard>();
#endif
  return *Slot();
}

void Clipboard::SetCurrent(std::unique_ptr<Clipboard> c) { Slot() = std::move(c); }

void DesktopClipboard::SetText(const std::string& text) {
  local_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::optional<std::string> DesktopClipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
    if (char* t = SDL_GetClipboardText()) {
      // SDL hands over the buffer, so it is copied and then released with SDL_free.
      std::string s = t;
      SDL_free(t);
      if (!s.empty()) return s;
    }
  }
  return local_;
}

}  // namespace tav
