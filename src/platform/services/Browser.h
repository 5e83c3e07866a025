#pragma once
// Opening web addresses in the user's browser. The app asks Browser::Current;
// the desktop hands the address to the system (SDL_OpenURL), an Android
// build would start a view intent, tests and headless runs put in a
// RecordingBrowser that opens nothing. Main thread only.
#include <memory>
#include <string>
#include <vector>

namespace tav {

class Browser {
 public:
  virtual ~Browser() = default;
  // Hands `url` to the browser and returns at once (the page opens on its
  // own). False with a reason when no browser could be started.
  virtual bool Open(const std::string& url, std::string& error) = 0;

  // The browser in use: the desktop one unless Set replaced it.
  static Browser& Current();
  // nullptr puts the desktop browser back.
  static void Set(std::shared_ptr<Browser> browser);
};

// The system's default browser, through SDL_OpenURL.
class DesktopBrowser : public Browser {
 public:
  bool Open(const std::string& url, std::string& error) override;
};

// Opens nothing: keeps every address asked for and writes "browser: open
// URL" to the log; with `failWith` set it fails with that reason instead.
class RecordingBrowser : public Browser {
 public:
  bool Open(const std::string& url, std::string& error) override;
  std::vector<std::string> opened;
  std::string failWith;
};

}  // namespace tav
