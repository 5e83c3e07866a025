/*
 * Keeps one replaceable browser in a process-wide slot, made on first use, and hands addresses to
 * the system or just records them.
 */
#include "platform/services/Browser.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace tav {
namespace {
std::shared_ptr<Browser>& Installed() {
  static std::shared_ptr<Browser> b;
  return b;
}
}  // namespace

Browser& Browser::Current() {
  if (!Installed()) Installed() = std::make_shared<DesktopBrowser>();
  return *Installed();
}

// Drops the slot's share of the old browser, so a reference taken from Current may dangle
// afterwards.
void Browser::Set(std::shared_ptr<Browser> browser) { Installed() = std::move(browser); }

bool DesktopBrowser::Open(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  error = SDL_GetError();
  // Callers get a reason even if SDL left no text.
  if (error.empty()) error = "the system could not open a browser";
  return false;
}

bool RecordingBrowser::Open(const std::string& url, std::string& error) {
  if (!failWith.empty()) {
    error = failWith;
    return false;
  }
  opened.push_back(url);
  Log::Write("browser: open " + url);
  return true;
}

}  // namespace tav
