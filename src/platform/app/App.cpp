#include "platform/app/App.h"

#include <cstdio>

#include "platform/app/AppOptions.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tav {

int RunApp(int argc, char** argv) {
  AppOptions opt;
  std::string err;
  if (!ParseAppOptions(argc, argv, opt, err)) {
    std::fprintf(stderr, "%s\n", err.c_str());
    return 2;
  }
  Time::SetVirtual(opt.headless);
  SceneLoadResult r = SceneManager::LoadScene(opt.scene);
  if (!r.ok) {
    std::fprintf(stderr, "tavrelo: %s\n", r.error.c_str());
    return 1;
  }
  int frames = opt.frames < 0 ? 1 : opt.frames;
  for (int i = 0; i < frames; ++i) {
    SceneManager::Pump();
    Scene::Current().Frame(1.0f / 60.0f);
  }
  Scene::Current().Clear();
  return 0;
}

}  // namespace tav
