#include "platform/services/ImagePicker.h"

#include <algorithm>

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/services/BrowserImagePicker.h"
#include "platform/services/Gallery.h"

namespace tav {
namespace {

std::unique_ptr<ImagePicker>& PickerPtr() {
  static std::unique_ptr<ImagePicker> p;
  return p;
}
struct Queued {
  bool set = false;
  std::optional<std::string> answer;
  PickDone waiting;
};
Queued& Next() {
  static Queued q;
  return q;
}
DesktopImagePicker::Fallback& FallbackRef() {
  static DesktopImagePicker::Fallback f;
  return f;
}

// Strips only trailing line ends, so "/a b.png\n" becomes "/a b.png" and spaces that belong to the
// path survive.
std::string TrimLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

}  // namespace

ImagePicker& ImagePicker::Current() {
#ifdef __EMSCRIPTEN__
  if (!PickerPtr()) PickerPtr() = std::make_unique<BrowserImagePicker>();
#else
  if (!PickerPtr()) PickerPtr() = std::make_unique<DesktopImagePicker>();
#endif
  return *PickerPtr();
}
void ImagePicker::SetCurrent(std::unique_ptr<ImagePicker> p) { PickerPtr() = std::move(p); }

// There is a single slot: a second call before the next Open replaces the first answer. A nullopt
// answer still counts as set and plays a cancelled pick.
void ImagePicker::AnswerNext(std::optional<std::string> path) {
  Next().set = true;
  Next().answer = std::move(path);
}

void ImagePicker::Open(const PickRequest& request, PickDone done) {
  Queued& q = Next();
  Current().Cancel();
  q.waiting = nullptr;
  if (q.set) {
    // Cleared so that the answer serves one pick only; the next Open goes to the real picker.
    q.set = false;
    // Delivered from the next poll, as a real picker would.
    auto answer = q.answer;
    // The argument passed by PollCurrent is ignored; the captured answer is what reaches done.
    q.waiting = [done = std::move(done), answer](std::optional<std::string>) { done(answer); };
    return;
  }
  Current().Pick(request, std::move(done));
}

void ImagePicker::PollCurrent() {
  Queued& q = Next();
  if (q.waiting) {
    // Taken out of the slot before the call, so a callback that calls Open again does not have its
    // new entry wiped.
    auto w = std::move(q.waiting);
    q.waiting = nullptr;
    w(std::nullopt);
  }
  Current().Poll();
}

void DesktopImagePicker::SetFallback(Fallback f) { FallbackRef() = std::move(f); }

std::vector<std::string> DesktopImagePicker::ChooserCommand(const PickRequest& r) {
  std::string globs;
  for (const auto& t : r.types) {
    if (t == "image/png") globs += " *.png *.PNG";
    if (t == "image/jpeg" || t == "image/jpg") globs += " *.jpg *.jpeg *.JPG *.JPEG";
    if (t == "application/x-tavrelo") globs += " *.tavrelo *.xml";
  }
  const std::string label = globs.find(".tavrelo") != std::string::npos ? Tr("Characters") : Tr("Pictures");
  if (globs.empty()) globs = " *";
  globs.erase(0, 1);
  if (ChildProcess::Find("zenity"))
    return {"zenity", "--file-selection", "--title=" + r.title, "--file-filter=" + label + " | " + globs};
  if (ChildProcess::Find("kdialog"))
    return {"kdialog", "--title", r.title, "--getopenfilename", DesktopPicturesDir(), globs + "|" + label};
  return {};
}

void DesktopImagePicker::Pick(const PickRequest& request, PickDone done) {
  Cancel();
  auto cmd = ChooserCommand(request);
  if (!cmd.empty()) {
    auto p = std::make_unique<ChildProcess>();
    std::string error;
    if (p->Start(cmd, error, "", true)) {
      chooser_ = std::move(p);
      done_ = std::move(done);
      return;
    }
    Log::Write("picker: " + error);
  }
  // The in-app list gets every request, whatever files it asks for: it
  // lists the types it knows and says so when it finds none.
  if (FallbackRef()) {
    FallbackRef()(request, std::move(done));
    return;
  }
  Log::Write("picker: no file chooser (zenity or kdialog) and no in-app list");
  done_ = std::move(done);  // cancelled at the next poll
}

void DesktopImagePicker::Poll() {
  if (!done_) return;
  // While the chooser runs, nothing is delivered. With done_ set but no chooser, control falls
  // through and reports nullopt, which is how Pick's last branch cancels.
  if (chooser_ && !chooser_->Poll()) return;
  std::optional<std::string> path;
  if (chooser_ && chooser_->exitCode() == 0) {
    std::string out = TrimLine(chooser_->output());
    if (!out.empty()) path = out;
  }
  chooser_.reset();
  // Both members are emptied before the call, so the callback may start another pick.
  auto d = std::move(done_);
  done_ = nullptr;
  d(path);
}

void DesktopImagePicker::Cancel() {
  chooser_.reset();  // a chooser still open is left to the user and reaped later
  done_ = nullptr;
}

}  // namespace tav
