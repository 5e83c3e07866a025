// The binary's manners on the command line: help and version on standard
// output with exit 0, mistakes and failures on standard error with a
// non-zero exit, and a clear refusal to open a window with no display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out, err;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the binary through the shell with `env` before it; a run that does
// not end within a minute is killed and reports code 124.
Outcome RunTavrelo(const std::string& env, const std::string& args) {
  const fs::path dir = fs::temp_directory_path() / ("tav_cmdline_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string cmd = "env " + env + " timeout 60 '" TAVRELO_BINARY "' " + args + " >'" + (dir / "out").string() +
                          "' 2>'" + (dir / "err").string() + "'";
  Outcome o;
  const int st = std::system(cmd.c_str());
  o.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  o.out = Slurp(dir / "out");
  o.err = Slurp(dir / "err");
  fs::remove_all(dir);
  return o;
}

TEST(CommandLine, HelpListsEveryOptionAndCommandOnStandardOutput) {
  for (const char* flag : {"--help", "-h"}) {
    Outcome o = RunTavrelo("", flag);
    EXPECT_EQ(o.code, 0) << flag;
    EXPECT_EQ(o.err, "") << flag;
    for (const char* item :
         {"--headless", "--screen WxH", "--data-dir DIR", "--gallery-dir DIR", "--camera-dir DIR", "--scene NAME",
          "--scenario FILE", "--screenshot FILE", "--screenshot-dir DIR", "--frames N", "--fresh", "--version",
          "prefs list", "prefs set", "character export", "character import-code", "LANG"})
      EXPECT_NE(o.out.find(item), std::string::npos) << flag << " does not mention " << item;
  }
}

TEST(CommandLine, VersionNamesTheProgramAndItsVersion) {
  Outcome o = RunTavrelo("", "--version");
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, "tavrelo " TAVRELO_VERSION "\n");
  EXPECT_EQ(o.err, "");
}

TEST(CommandLine, MistakesAndFailuresGoToStandardErrorWithNonZeroExit) {
  const std::string data = (fs::temp_directory_path() / ("tav_cmdline_data_" + std::to_string(::getpid()))).string();
  struct {
    std::string env, args;
    int code;
    std::string said;
  } cases[] = {
      {"", "--frobnicate", 2, "unknown option --frobnicate"},
      {"", "--headless --frames many", 2, "--frames"},
      {"", "--headless --screen 10", 2, "--screen"},
      {"", "--headless --data-dir", 2, "needs a value"},
      {"", "--headless --scene NoSuchScene --data-dir " + data, 1, "NoSuchScene"},
      // No display and no --headless: a window would run unseen for ever.
      {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir " + data, 1, "--headless"},
  };
  for (const auto& c : cases) {
    Outcome o = RunTavrelo(c.env, c.args);
    EXPECT_EQ(o.code, c.code) << c.args;
    EXPECT_EQ(o.out, "") << c.args;
    EXPECT_NE(o.err.find(c.said), std::string::npos) << c.args << " said: " << o.err;
  }
  fs::remove_all(data);
}

}  // namespace
