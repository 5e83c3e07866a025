#pragma once
// Runs a scenario file against the live app, headless with virtual time.
//
// One command a line; a '#' at the start of a word begins a comment.
// Coordinates are reference-canvas pixels, origin top-left, y down. Frames
// are 1/60 s. Commands:
//   press NAME [N] | press-path A/B/NAME | tap X Y | touch PHASE X Y |
//   drag X1 Y1 X2 Y2 [STEPS] | hover X Y | wheel X Y STEPS [shift] |
//   type NAME TEXT... |
//   choose NAME INDEX |
//   toggle NAME on|off | wait SECONDS | wait-until OBJECT.PROPERTY VALUE |
//   clock HOURS | next-pick PATH|cancel |
//   next-ad finished|skipped|failed|not-ready | permission granted|denied |
//   expect OBJECT.PROPERTY VALUE | expect-same A.PROPERTY B.PROPERTY |
//   mark OBJECT | expect-offset OBJECT DX,DY,DZ | expect-pref KEY VALUE |
//   expect-no-pref KEY | expect-file ROOT:/PATH | expect-no-file ROOT:/PATH |
//   expect-log TEXT | screenshot FILE | dump FILE
// press, type, choose and toggle act inside the next frame and run it.
// next-pick takes an absolute path, ROOT:/PATH, or a path relative to the
// scenario file's folder.
//
// Run stops at the first failure: it prints "FILE:LINE: COMMAND" and what
// was expected and found (or what went wrong) to stderr and returns 1;
// 0 when every line held.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/SceneReader.h"
#include "platform/math/Math.h"

namespace tav {

class Runner;
struct ScenarioHooks;

class ScenarioDriver {
 public:
  ScenarioDriver(Runner& runner, const ScenarioHooks& hooks);
  ~ScenarioDriver();

  int RunFile(const std::string& path, std::ostream& err);
  // `label` names the source in messages.
  int Run(const std::string& text, const std::string& label, std::ostream& err);

 private:
  struct Failure {
    std::string expected, actual, message;
  };
  // Empty optional-like: ok when message, expected and actual are empty.
  bool Execute(const std::string& cmd, const std::vector<std::string>& args, const std::string& rest,
               Failure& f);
  void Frames(int n);
  void TouchFrame(int phase, Vec2 topLeft);
  // Runs `action` inside the next frame (before Update) and that frame.
  std::string InFrame(const std::function<std::string()>& action);
  std::string FileRoot(const std::string& target, std::string& path) const;
  std::string ShotPath(const std::string& file) const;

  Runner& runner_;
  std::string scenarioDir_;  // folder of the file RunFile runs ("" for text)
  const ScenarioHooks& hooks_;
  SceneReader inspector_;
  int hook_ = 0;
  std::function<void()> pending_;
  std::map<std::string, Vec3> marks_;
};

}  // namespace tav
