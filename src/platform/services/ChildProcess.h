#pragma once
// Desktop helper programs (file chooser, clipboard, file manager) started as
// child processes: never through a shell (arguments go to the program as
// they are), never waited for inside a frame. Poll() collects output and the
// exit status without blocking; a process still running when its
// ChildProcess is destroyed is left to finish and reaped by a later poll.
// Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace tav {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (looked up on PATH) with its arguments. `stdinFile`: a
  // file fed to its standard input ("" for none). `captureOutput`: its
  // standard output is collected. False with a message when it cannot start.
  bool Start(const std::vector<std::string>& argv, std::string& error, const std::string& stdinFile = "",
             bool captureOutput = false);
  // Reads what output is there and checks whether it ended. True once ended.
  bool Poll();
  bool running() const { return pid_ > 0 && !ended_; }
  bool ended() const { return ended_; }
  int exitCode() const { return exitCode_; }  // -1 when killed by a signal
  const std::string& output() const { return output_; }

  // The full path of a program on PATH; nullopt when it is not installed.
  static std::optional<std::string> Find(const std::string& program);
  // Reaps children whose ChildProcess is gone. Called by Poll; harmless anytime.
  static void ReapOrphans();

 private:
  int pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
  std::string output_;
};

}  // namespace tav
