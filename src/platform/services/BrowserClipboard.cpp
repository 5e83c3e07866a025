#include "platform/services/BrowserClipboard.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <string>

namespace tav {
namespace {
std::optional<std::string>& Mirror() {
  static std::optional<std::string> text;
  return text;
}
}  // namespace

void BrowserClipboard::SetText(const std::string& text) {
  Mirror() = text;
  EM_ASM(
      {
        const t = UTF8ToString($0);
        if (navigator.clipboard && navigator.clipboard.writeText)
          navigator.clipboard.writeText(t).catch(function(e) { console.warn('tavrelo: clipboard refused', e); });
      },
      text.c_str());
}

std::optional<std::string> BrowserClipboard::GetText() { return Mirror(); }

}  // namespace tav

// The page's copy of the browser clipboard (see the header).
extern "C" EMSCRIPTEN_KEEPALIVE void tavrelo_clipboard_seen(const char* text) { tav::Mirror() = std::string(text); }
#endif
