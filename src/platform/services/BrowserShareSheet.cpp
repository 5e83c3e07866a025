#include "platform/services/BrowserShareSheet.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace tav {

void BrowserShareSheet::Share(const ShareRequest& request) {
  const int shared =
      EM_ASM_INT({ return window.tavrelo.share(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2)) ? 1 : 0; },
                 request.file.c_str(), request.title.c_str(), request.text.c_str());
  if (!shared) DesktopShareSheet::Share(request);
}

}  // namespace tav
#endif
