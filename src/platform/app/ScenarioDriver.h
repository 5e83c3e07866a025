#pragma once
// Runs a scenario file against the live app, headless with virtual time.
//
// One command a line; a '#' at the start of a word begins a comment.
// Coordinates are reference-canvas pixels, origin top-left, y down. Frames
// are 1/60 s. The commands are one table, Commands() (name, usage, what it
// does, handler; ScenarioCommands.cpp); Help() lists it, and
// `tavrelo --scenario-help` prints that list.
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
  struct Call;
  struct Handlers;

 public:
  struct Command {
    const char* name;
    const char* usage;
    const char* help;
    bool (*run)(Call&);
  };
  // Every command, in the order Help lists them.
  static const std::vector<Command>& Commands();
  // One line a command: its usage and what it does.
  static std::string Help();

 private:
  // One command line being run: what its handler reads and how it fails.
  struct Call {
    ScenarioDriver& d;
    const Command& command;
    const std::string& cmd;
    const std::vector<std::string>& args;
    const std::string& line;
    Failure& f;
    bool fail(std::string msg);
    bool usage();  // "usage: " + the command's usage
    bool mismatch(std::string expected, std::string actual);
    bool done(const std::string& error);  // true when `error` is empty
  };
  // Empty optional-like: ok when message, expected and actual are empty.
  bool Execute(const std::string& cmd, const std::vector<std::string>& args, const std::string& rest, Failure& f);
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
