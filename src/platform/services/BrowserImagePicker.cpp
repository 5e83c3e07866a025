#include "platform/services/BrowserImagePicker.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace tav {
namespace {
struct Pending {
  PickDone done;
  bool answered = false;
  std::optional<std::string> path;
};
Pending& P() {
  static Pending p;
  return p;
}
}  // namespace

void BrowserImagePicker::Pick(const PickRequest& request, PickDone done) {
  P() = Pending{};
  P().done = std::move(done);
  std::string accept;
  for (const std::string& t : request.types) accept += (accept.empty() ? "" : ",") + t;
  EM_ASM({ window.tavrelo.pickFile(UTF8ToString($0)); }, accept.c_str());
}

void BrowserImagePicker::Poll() {
  Pending& p = P();
  if (!p.done || !p.answered) return;
  PickDone done = std::move(p.done);
  std::optional<std::string> path = std::move(p.path);
  p = Pending{};
  done(path);
}

void BrowserImagePicker::Cancel() { P() = Pending{}; }

void BrowserImagePicker::Answer(std::optional<std::string> path) {
  if (!P().done) return;
  P().answered = true;
  P().path = std::move(path);
}

}  // namespace tav

// The page's answer: a path in the file system, or null for a cancel.
extern "C" EMSCRIPTEN_KEEPALIVE void tavrelo_pick_answer(const char* path) {
  tav::BrowserImagePicker::Answer(path ? std::optional<std::string>(path) : std::nullopt);
}
#endif
