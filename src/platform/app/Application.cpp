#include "platform/app/Application.h"

#include "platform/log/Log.h"

namespace tav {
namespace {
bool& QuitFlag() {
  static bool q = false;
  return q;
}
#ifdef __EMSCRIPTEN__
constexpr bool kCanQuit = false;
#else
constexpr bool kCanQuit = true;
#endif
bool& CanQuitFlag() {
  static bool c = kCanQuit;
  return c;
}
}  // namespace

void Application::Quit() {
  if (!CanQuitFlag()) {
    Log::Write("app: quit ignored: this app cannot end itself here");
    return;
  }
  if (!QuitFlag()) Log::Write("app: quit requested");
  QuitFlag() = true;
}
bool Application::quitRequested() { return QuitFlag(); }
bool Application::CanQuit() { return CanQuitFlag(); }
void Application::SetCanQuitForTests(bool can) { CanQuitFlag() = can; }
void Application::ResetForTests() {
  QuitFlag() = false;
  CanQuitFlag() = kCanQuit;
}

}  // namespace tav
