#pragma once
// The desktop's own helpers for a picture the app made: copying it to the
// clipboard (wl-copy under Wayland, else xclip) and showing its folder in the
// file manager (xdg-open). Both start a child process and return at once.
// Main thread only.
#include <string>

namespace tav {

class DesktopTools {
 public:
  // Whether a clipboard tool is installed.
  static bool CanCopyPicture();
  // False with a message when no tool is installed or it cannot start.
  static bool CopyPicture(const std::string& jpegFile, std::string& error);
  static bool ShowFolder(const std::string& folder, std::string& error);
  // Reaps finished helpers; call once a frame (cheap).
  static void Poll();
};

}  // namespace tav
