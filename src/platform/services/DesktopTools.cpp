#include "platform/services/DesktopTools.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/services/ChildProcess.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tav {
namespace {

std::vector<std::unique_ptr<ChildProcess>>& Running() {
  static std::vector<std::unique_ptr<ChildProcess>> v;
  return v;
}

[[maybe_unused]] bool Launch(const std::vector<std::string>& argv, std::string& error,
                             const std::string& stdinFile = "") {
  auto p = std::make_unique<ChildProcess>();
  if (!p->Start(argv, error, stdinFile)) return false;
  Running().push_back(std::move(p));
  return true;
}

[[maybe_unused]] bool Wayland() {
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return w && *w;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// In the browser: the page's clipboard takes pictures as PNG only
// (window.tavrelo.copyPicture converts and writes, asynchronously); there are
// no folders to show.
bool DesktopTools::CanCopyPicture() {
  return EM_ASM_INT({ return (window.tavrelo && window.tavrelo.canCopyPicture()) ? 1 : 0; }) != 0;
}

bool DesktopTools::CopyPicture(const std::string& jpegFile, std::string& error) {
  if (EM_ASM_INT({ return window.tavrelo.copyPicture(UTF8ToString($0)) ? 1 : 0; }, jpegFile.c_str())) return true;
  error = "this browser cannot put pictures on the clipboard";
  return false;
}

bool DesktopTools::ShowFolder(const std::string&, std::string& error) {
  error = "a browser has no folders to show";
  return false;
}
#else
bool DesktopTools::CanCopyPicture() {
  return (Wayland() && ChildProcess::Find("wl-copy")) || ChildProcess::Find("xclip").has_value();
}

bool DesktopTools::CopyPicture(const std::string& jpegFile, std::string& error) {
  // wl-copy takes the picture from its standard input, while xclip opens the file by name.
  if (Wayland() && ChildProcess::Find("wl-copy")) return Launch({"wl-copy", "--type", "image/jpeg"}, error, jpegFile);
  if (ChildProcess::Find("xclip"))
    return Launch({"xclip", "-selection", "clipboard", "-t", "image/jpeg", "-i", jpegFile}, error);
  error = "no clipboard tool (wl-copy or xclip) is installed";
  return false;
}

bool DesktopTools::ShowFolder(const std::string& folder, std::string& error) {
  return Launch({"xdg-open", folder}, error);
}
#endif

void DesktopTools::Poll() {
  auto& v = Running();
  for (size_t i = 0; i < v.size();) {
    if (v[i]->Poll()) {
      // The last entry moves into the gap and is polled next, as i does not advance.
      v[i] = std::move(v.back());
      v.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace tav
