/*
 * Holds one process-wide quit flag that Runner::Step checks as it returns; repeated requests are
 * logged once until a reset.
 */
#include "platform/app/Application.h"

#include "platform/log/Log.h"

namespace tav {
namespace {
bool& QuitFlag() {
  static bool q = false;
  return q;
}
}  // namespace

void Application::Quit() {
  if (!QuitFlag()) Log::Write("app: quit requested");
  QuitFlag() = true;
}
bool Application::quitRequested() { return QuitFlag(); }
void Application::ResetForTests() { QuitFlag() = false; }

}  // namespace tav
