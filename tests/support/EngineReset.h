#pragma once
// Puts the process-wide engine state back to a clean start before a test:
// an empty scene tree (persistent objects too), the virtual clock at zero,
// no input, an empty diagnostic log, no background load, no quit request and
// English texts.
#include "platform/app/Application.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tav::test {

inline void ResetEngine() {
  SceneManager::CancelBackgroundLoad();
  Application::ResetForTests();
  Scene::Current().Clear(true);
  Time::SetVirtual(true);
  Time::ResetForTests();
  Input::Reset();
  Screen::ResetArea();
  Log::Clear();
  locale::SetLanguage("en");
}

}  // namespace tav::test
