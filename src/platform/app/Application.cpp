#include "platform/app/Application.h"

#include "platform/log/Log.h"

namespace tav {
namespace {
bool& Requested() {
  static bool r = false;
  return r;
}
}  // namespace

void Application::Quit() {
  if (!Requested()) Log::Write("application: quit requested");
  Requested() = true;
}
bool Application::quitRequested() { return Requested(); }
void Application::ResetQuit() { Requested() = false; }

}  // namespace tav
