/*
 * Runs a helper program without waiting for it to end. Start resolves the program, spawns it and,
 * if asked, keeps the read end of a pipe; repeated Poll calls then gather output and the exit
 * status. A process still unreaped at destruction has its pid moved to a shared list, which later
 * polls of other ChildProcess objects work through.
 */
#include "platform/services/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace tav {
namespace {

std::vector<int>& Orphans() {
  static std::vector<int> v;
  return v;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (out_ >= 0) ::close(out_);
  // Only an unreaped pid is handed on: after reaping, the system may reuse the number for another
  // process.
  if (pid_ > 0 && !ended_) Orphans().push_back(pid_);
}

std::optional<std::string> ChildProcess::Find(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    if (::access(program.c_str(), X_OK) == 0) return program;
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    std::string full = dir + "/" + program;
    struct stat st {};
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0) return full;
  }
  return std::nullopt;
}

bool ChildProcess::Start(const std::vector<std::string>& argv, std::string& error, const std::string& stdinFile,
                         bool captureOutput) {
  if (argv.empty()) {
    error = "no program";
    return false;
  }
  auto exe = Find(argv[0]);
  if (!exe) {
    error = argv[0] + " is not installed";
    return false;
  }
  int pipeFd[2] = {-1, -1};
  if (captureOutput && ::pipe2(pipeFd, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The child does not share the app's own standard input: without a file it reads end of file at
  // once.
  posix_spawn_file_actions_addopen(&fa, 0, stdinFile.empty() ? "/dev/null" : stdinFile.c_str(), O_RDONLY, 0);
  // The duplicate on descriptor 1 loses close-on-exec, so it alone of the pipe survives into the
  // program.
  if (captureOutput) posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 1);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, exe->c_str(), &fa, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // While the parent held this write end, read could never report end of file.
  if (captureOutput) ::close(pipeFd[1]);
  if (rc != 0) {
    if (captureOutput) ::close(pipeFd[0]);
    error = argv[0] + ": " + std::strerror(rc);
    return false;
  }
  pid_ = pid;
  ended_ = false;
  output_.clear();
  if (captureOutput) {
    // A non-blocking read end lets Poll return when the pipe is empty but the child still runs.
    out_ = pipeFd[0];
    ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
  }
  return true;
}

bool ChildProcess::Poll() {
  ReapOrphans();
  if (pid_ <= 0) return false;
  if (ended_) return true;
  if (out_ >= 0) {
    char buf[4096];
    for (;;) {
      ssize_t n = ::read(out_, buf, sizeof buf);
      if (n > 0) {
        output_.append(buf, static_cast<size_t>(n));
        continue;
      }
      if (n == 0) {
        ::close(out_);
        out_ = -1;
      }
      break;  // EAGAIN: nothing more for now
    }
  }
  int status = 0;
  pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    // Drain what the child wrote just before it ended.
    if (out_ >= 0) {
      char buf[4096];
      ssize_t n;
      while ((n = ::read(out_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<size_t>(n));
      ::close(out_);
      out_ = -1;
    }
    ended_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  } else if (r < 0) {
    // The status can't be had, for instance because it was collected elsewhere; counting the child
    // as ended keeps callers from polling forever.
    ended_ = true;
    exitCode_ = -1;
  }
  return ended_;
}

void ChildProcess::ReapOrphans() {
  auto& v = Orphans();
  for (size_t i = 0; i < v.size();) {
    int status = 0;
    pid_t r = ::waitpid(v[i], &status, WNOHANG);
    if (r == v[i] || r < 0) {
      // The last entry fills the gap, so i stays put to check it next.
      v[i] = v.back();
      v.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace tav
