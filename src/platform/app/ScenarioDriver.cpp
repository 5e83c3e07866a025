#include "platform/app/ScenarioDriver.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Runner.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/app/ScenarioText.h"
#include "platform/input/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav {
namespace fs = std::filesystem;
using namespace scenario;

// The hooks are kept by reference: they must outlive the driver, and a hook set after this point
// is still seen.
ScenarioDriver::ScenarioDriver(Runner& runner, const ScenarioHooks& hooks)
    : runner_(runner), hooks_(hooks), inspector_(Scene::Current(), hooks) {
  hook_ = Scene::Current().AddHook(Scene::Phase::PreUpdate, [this] {
    // Runs in every PreUpdate but acts only when InFrame has left an action. The action is moved
    // out and pending_ cleared before the call, so it runs once and does not overwrite whatever it
    // may itself cause to be stored there.
    if (pending_) {
      auto fn = std::move(pending_);
      pending_ = nullptr;
      fn();
    }
  });
}

// The hook's lambda holds this, so it must be gone from the scene before the driver is.
ScenarioDriver::~ScenarioDriver() { Scene::Current().RemoveHook(hook_); }

void ScenarioDriver::Frames(int n) {
  // The script does nothing but is not empty: with an empty std::function, Step would read SDL
  // events instead, and real input could slip into the scenario.
  for (int i = 0; i < n; ++i) runner_.Step(Runner::kFrameTime, [] {});
}

// Each touch event costs one frame, so a tap takes 2 frames and a drag with the default 10 steps
// takes 12.
void ScenarioDriver::TouchFrame(int phase, Vec2 topLeft) {
  Vec2 p = CanvasPixelToScreen(topLeft.x, topLeft.y);
  runner_.Step(Runner::kFrameTime, [&] { Input::TouchEvent(0, static_cast<TouchPhase>(phase), p); });
}

std::string ScenarioDriver::InFrame(const std::function<std::string()>& action) {
  // An empty result means success, so this starts as an error text: if the frame ends without
  // reaching the PreUpdate hook, the command fails instead of passing unnoticed.
  std::string result = "the frame did not run";
  pending_ = [&] { result = action(); };
  Frames(1);
  // The stored lambda refers to result and action, which end with this call, so an action the hook
  // did not take must not stay behind for a later frame.
  pending_ = nullptr;
  return result;
}

// Splits "data:/saves/a.txt" into the root "data" and the path "saves/a.txt", and returns the
// root's folder. The rootDir hook is asked first, the command-line option fills in when it has no
// answer. An empty return means there is no ":/", the root is unknown or no folder is set for it.
std::string ScenarioDriver::FileRoot(const std::string& target, std::string& path) const {
  size_t colon = target.find(":/");
  if (colon == std::string::npos) return {};
  std::string root = target.substr(0, colon);
  // Skips the slash as well as the colon: callers join path to the folder with fs::path's
  // operator/, which drops the left side when the right side is absolute.
  path = target.substr(colon + 2);
  std::string dir = hooks_.rootDir ? hooks_.rootDir(root) : std::string();
  if (dir.empty()) {
    const AppOptions& o = runner_.options();
    dir = root == "data" ? o.dataDir : root == "gallery" ? o.galleryDir : root == "camera" ? o.cameraDir : "";
  }
  return dir;
}

std::string ScenarioDriver::ShotPath(const std::string& file) const {
  fs::path p(file);
  if (!p.is_relative()) return p.string();
  // Without a folder of its own a scenario's screenshot goes to the build
  // tree, never into the working folder (which is often the repository).
  const std::string& dir = runner_.options().screenshotDir;
  return (fs::path(dir.empty() ? std::string(TAVRELO_BUILD_DIR) + "/screenshots" : dir) / p).string();
}

int ScenarioDriver::RunFile(const std::string& path, std::ostream& err) {
  // Set before Run, since next-pick resolves relative paths against it. A bare file name has an
  // empty parent, and then such paths stay relative to the working directory.
  scenarioDir_ = fs::path(path).parent_path().string();
  std::ifstream in(path);
  if (!in) {
    err << path << ": cannot read the scenario\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Run(ss.str(), path, err);
}

int ScenarioDriver::Run(const std::string& text, const std::string& label, std::ostream& err) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = StripComment(raw);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    std::string cmd = words[0];
    // Checked after blank and comment lines are skipped, so those may follow a command that quits
    // the app. A quit caused by the last command still ends with 0.
    if (Application::quitRequested()) {
      err << label << ":" << lineNo << ": " << Trim(line) << "\n  the app has quit; nothing after that can run\n";
      return 1;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    Failure f;
    if (!Execute(cmd, args, line, f)) {
      err << label << ":" << lineNo << ": " << Trim(line) << "\n";
      if (!f.message.empty()) err << "  " << f.message << "\n";
      // Both lines are printed when either text is set, so an expected value that was found empty
      // still shows as an empty "actual".
      if (!f.expected.empty() || !f.actual.empty())
        err << "  expected: " << f.expected << "\n  actual:   " << f.actual << "\n";
      return 1;
    }
  }
  return 0;
}

bool ScenarioDriver::Execute(const std::string& cmd, const std::vector<std::string>& args, const std::string& line,
                             Failure& f) {
  for (const Command& c : Commands())
    if (cmd == c.name) {
      Call call{*this, c, cmd, args, line, f};
      return c.run(call);
    }
  f.message = "unknown command " + cmd;
  return false;
}

}  // namespace tav
