/*
 * Starts external desktop programs and keeps their ChildProcess objects in one list until they
 * end. Launch adds to the list on success, and Poll, which must be called regularly, removes the
 * finished ones. Which clipboard tool runs is decided anew at each call.
 */
#include "platform/services/DesktopTools.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/services/ChildProcess.h"

namespace tav {
namespace {

std::vector<std::unique_ptr<ChildProcess>>& Running() {
  static std::vector<std::unique_ptr<ChildProcess>> v;
  return v;
}

bool Launch(const std::vector<std::string>& argv, std::string& error, const std::string& stdinFile = "") {
  auto p = std::make_unique<ChildProcess>();
  if (!p->Start(argv, error, stdinFile)) return false;
  Running().push_back(std::move(p));
  return true;
}

bool Wayland() {
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as no Wayland.
  return w && *w;
}

}  // namespace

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
