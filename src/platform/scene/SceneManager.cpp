#include "platform/scene/SceneManager.h"

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace tav {

namespace {
struct AsyncState {
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  std::string text;
  int stage = 0;
};
AsyncState& Async() {
  static AsyncState s;
  return s;
}

SceneLoadResult Replace(const std::string& name, const std::string& text) {
  Scene& s = Scene::Current();
  s.Clear();
  s.SetName(name);
  SceneLoadResult r = SceneLoader::LoadString(s, text, SceneManager::ScenePath(name));
  if (!r.ok) Log::Write("scene load failed: " + r.error);
  return r;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}
}  // namespace

std::string SceneManager::ScenePath(const std::string& name) {
  return SceneLoader::AssetDir() + "/scenes/" + name + ".xml";
}

SceneLoadResult SceneManager::LoadScene(const std::string& name) {
  std::string text;
  std::string path = ScenePath(name);
  if (!ReadFile(path, text)) {
    Log::Write("no scene file " + path);
    return {false, path + ":0: cannot open the scene file"};
  }
  Scene& s = Scene::Current();
  if (s.inFrame()) {
    s.SetEndOfFrameAction([name, text] { Replace(name, text); });
    return {true, {}};
  }
  return Replace(name, text);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto& a = Async();
  a = AsyncState{};
  a.op = std::make_shared<AsyncOperation>();
  a.name = name;
  return a.op;
}

bool SceneManager::loading() { return Async().op && !Async().op->isDone; }

void SceneManager::Pump() {
  auto& a = Async();
  if (!a.op || a.op->isDone) return;
  switch (a.stage) {
    case 0:
      if (!ReadFile(ScenePath(a.name), a.text)) {
        a.op->error = "no scene file " + ScenePath(a.name);
        a.op->isDone = true;
        Log::Write(a.op->error);
        return;
      }
      a.op->progress = 0.3f;
      a.stage = 1;
      return;
    case 1:
      // The document is read; hold at 0.9 until activation is allowed.
      a.op->progress = 0.9f;
      a.stage = 2;
      return;
    default:
      if (!a.op->allowSceneActivation) return;
      {
        auto op = a.op;
        std::string name = a.name, text = a.text;
        Scene::Current().SetEndOfFrameAction([op, name, text] {
          SceneLoadResult r = Replace(name, text);
          if (!r.ok) op->error = r.error;
          op->progress = 1.0f;
          op->isDone = true;
        });
        a.stage = 3;
      }
      return;
  }
}

}  // namespace tav
