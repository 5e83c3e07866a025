#include "platform/services/ShareSheet.h"

#include "platform/log/Log.h"
#include "platform/services/BrowserShareSheet.h"

namespace tav {
namespace {
std::unique_ptr<ShareSheet>& SheetPtr() {
  static std::unique_ptr<ShareSheet> s;
  return s;
}
DesktopShareSheet::Presenter& PresenterRef() {
  static DesktopShareSheet::Presenter p;
  return p;
}
}  // namespace

ShareSheet& ShareSheet::Current() {
#ifdef __EMSCRIPTEN__
  if (!SheetPtr()) SheetPtr() = std::make_unique<BrowserShareSheet>();
#else
  if (!SheetPtr()) SheetPtr() = std::make_unique<DesktopShareSheet>();
#endif
  return *SheetPtr();
}
void ShareSheet::SetCurrent(std::unique_ptr<ShareSheet> s) { SheetPtr() = std::move(s); }

void DesktopShareSheet::SetPresenter(Presenter p) { PresenterRef() = std::move(p); }

void DesktopShareSheet::Share(const ShareRequest& r) {
  Log::Write("share: subject \"" + r.subject + "\", text \"" + r.text + "\", title \"" + r.title + "\", file " +
             r.file);
  if (PresenterRef()) PresenterRef()(r);
}

}  // namespace tav
