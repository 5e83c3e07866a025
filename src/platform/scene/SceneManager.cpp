#include "platform/scene/SceneManager.h"

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace tav {

namespace {

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

struct Parsed {
  std::shared_ptr<StagedScene> staged;
  std::string error;
};

// Runs on the worker: touches nothing but its own arguments.
Parsed ReadAndParse(const std::string& path) {
  Parsed p;
  std::string text;
  if (!ReadFile(path, text)) {
    p.error = "no scene file " + path;
    return p;
  }
  p.staged = StagedScene::Parse(std::move(text), path, p.error);
  return p;
}

// In Activating the end-of-frame action is queued and Pump has nothing more to do.
enum class Stage { Parsing, Building, Holding, Activating };

struct AsyncState {
  std::shared_ptr<AsyncOperation> op;
  std::string name;
  std::future<Parsed> parsing;
  std::shared_ptr<StagedScene> staged;
  Stage stage = Stage::Parsing;
};
AsyncState& Async() {
  static AsyncState s;
  return s;
}

struct Budget {
  double seconds = 0.004;
  int virtualElements = 16;
};
Budget& TheBudget() {
  static Budget b;
  return b;
}

// Progress at the end of parsing and of building. A half-built tree shows 0.1 + 0.8 * 0.5 = 0.5.
constexpr float kParsed = 0.1f, kBuilt = 0.9f;

// The name is set before loading so that a name attribute in the file can override it.
SceneLoadResult Replace(const std::string& name, const std::string& text) {
  Scene& s = Scene::Current();
  s.Clear();
  s.SetName(name);
  SceneLoadResult r = SceneLoader::LoadString(s, text, SceneManager::ScenePath(name));
  if (!r.ok) Log::Write("scene load failed: " + r.error);
  return r;
}

void Fail(AsyncState& a, std::string error) {  // a copy: it may come from the staged scene dropped here
  a.op->error = error;
  a.op->isDone = true;
  a.staged.reset();
  Log::Write("background scene load failed: " + error);
}

}  // namespace

std::string SceneManager::ScenePath(const std::string& name) {
  return SceneLoader::AssetDir() + "/scenes/" + name + ".xml";
}

SceneLoadResult SceneManager::LoadScene(const std::string& sceneName) {
  const std::string name = sceneName;  // the caller's string may belong to the scene being replaced
  std::string text;
  std::string path = ScenePath(name);
  if (!ReadFile(path, text)) {
    Log::Write("no scene file " + path);
    return {false, path + ":0: cannot open the scene file"};
  }
  Scene& s = Scene::Current();
  // During a frame the swap is put off, so ok here means that the file was read; a later parse or
  // build error goes to the log. The action keeps its own copies of name and text.
  if (s.inFrame()) {
    s.SetEndOfFrameAction([name, text] { Replace(name, text); });
    return {true, {}};
  }
  return Replace(name, text);
}

std::shared_ptr<StagedScene> SceneManager::Prepare(const std::string& name, std::string& error) {
  const std::string path = ScenePath(name);
  std::string text;
  if (!ReadFile(path, text)) {
    Log::Write("no scene file " + path);
    error = path + ":0: cannot open the scene file";
    return nullptr;
  }
  std::shared_ptr<StagedScene> staged = StagedScene::Parse(std::move(text), path, error);
  if (staged) {
    while (!staged->Build(1 << 30, 1e9)) {
    }
    if (!staged->error().empty()) error = staged->error();
  }
  if (!staged || !staged->error().empty()) {
    Log::Write("scene load failed: " + error);
    return nullptr;
  }
  return staged;
}

SceneLoadResult SceneManager::LoadPrepared(const std::string& name, StagedScene& staged) {
  Scene& s = Scene::Current();
  s.SetName(name);  // unless the file names the scene itself
  SceneLoadResult r = staged.Activate(s);
  if (!r.ok) Log::Write("scene load failed: " + r.error);
  return r;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto& a = Async();
  a = AsyncState{};  // waits for a worker still parsing the previous one
  a.op = std::make_shared<AsyncOperation>();
  a.name = name;
  a.parsing = std::async(std::launch::async, ReadAndParse, ScenePath(name));
  return a.op;
}

bool SceneManager::loading() { return Async().op && !Async().op->isDone; }

void SceneManager::CancelBackgroundLoad() { Async() = AsyncState{}; }

void SceneManager::SetBackgroundBudget(double seconds, int virtualElements) {
  TheBudget() = Budget{seconds, virtualElements};
}
double SceneManager::backgroundBudget() { return TheBudget().seconds; }

// Handles one stage per call, so a load needs at least three: take the parsed file, build, queue
// the activation.
void SceneManager::Pump() {
  auto& a = Async();
  if (!a.op || a.op->isDone) return;
  const bool virtualClock = Time::isVirtual();
  if (a.stage == Stage::Parsing) {
    // The real clock polls without blocking. The virtual clock skips the poll, and get() then
    // waits for the worker, so the frame count does not depend on disk speed.
    if (!virtualClock && a.parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Parsed p = a.parsing.get();
    if (!p.staged) return Fail(a, p.error);
    a.staged = std::move(p.staged);
    a.op->progress = kParsed;
    a.stage = Stage::Building;
    return;
  }
  if (a.stage == Stage::Building) {
    const Budget& b = TheBudget();
    // One of the two limits is in force at a time; the other is set too high to matter.
    a.staged->Build(virtualClock ? b.virtualElements : 1 << 30, virtualClock ? 1e9 : b.seconds);
    if (!a.staged->error().empty()) return Fail(a, a.staged->error());
    a.op->progress = kParsed + (kBuilt - kParsed) * a.staged->fraction();
    if (!a.staged->complete()) return;
    a.op->progress = kBuilt;
    a.stage = Stage::Holding;
    return;
  }
  if (a.stage == Stage::Holding && a.op->allowSceneActivation) {
    a.stage = Stage::Activating;
    // The action shares ownership of the operation and the staged scene, so both stay alive until
    // it has run.
    Scene::Current().SetEndOfFrameAction([op = a.op, staged = a.staged, name = a.name] {
      Scene::Current().SetName(name);  // unless the file names the scene itself
      SceneLoadResult r = staged->Activate(Scene::Current());
      if (!r.ok) {
        op->error = r.error;
        Log::Write("background scene load failed: " + r.error);
      }
      op->progress = 1.0f;
      op->isDone = true;
      // The slot may belong to a newer load by now, whose staged scene must be kept.
      if (Async().op == op) Async().staged.reset();
    });
  }
}

}  // namespace tav
