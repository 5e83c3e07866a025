// The real window: tavrelo opens on a test scene under a virtual X server and
// a screenshot of the X display shows it where it belongs. Skipped when Xvfb
// is missing.
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace tav::test {
namespace {
namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    if (::access((p.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts a child with extra environment entries; returns its pid.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  unsetenv("SDL_VIDEODRIVER");  // whatever earlier tests in this process set
  for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  if (keepFd < 0) {
    int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
  }
  execvp(args[0], args.data());
  _exit(127);
}

int Stop(pid_t pid) {
  if (pid <= 0) return -1;
  kill(pid, SIGTERM);
  int status = 0;
  // Generous: a sanitizer build on a loaded two-core machine shuts down slowly.
  for (int i = 0; i < 400; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

struct Counts {
  long background = 0, button = 0;
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Counts CountColours(SDL_Surface* s) {
  Counts c;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return c;
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
    for (int x = 0; x < rgb->w; ++x) {
      int r = row[x * 3], g = row[x * 3 + 1], b = row[x * 3 + 2];
      if (std::abs(r - 204) <= 3 && std::abs(g - 51) <= 3 && std::abs(b - 153) <= 3) {
        ++c.background;
        c.minX = std::min(c.minX, x);
        c.maxX = std::max(c.maxX, x);
        c.minY = std::min(c.minY, y);
        c.maxY = std::max(c.maxY, y);
      } else if (r >= 250 && g >= 250 && b <= 5) {
        ++c.button;
      }
    }
  }
  SDL_FreeSurface(rgb);
  return c;
}

// A virtual X display of 800 × 1100 with no window manager, and the app on
// it showing the test scene; stopped (and the app asked to quit) at the end.
class WindowOnDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs xvfb)";
    if (!OnPath("import")) GTEST_SKIP() << "ImageMagick's import is not installed (scripts/install-deps installs it)";
    dir_ = fs::temp_directory_path() / ("tav_window_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "data");
    // Xvfb picks a free display and writes its number to the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1100x24", "-nolisten", "tcp"}, {},
                  fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    while (poll(&pfd, 1, 10000) > 0) {
      char ch;
      if (read(fds[0], &ch, 1) != 1 || ch == '\n') break;
      number.push_back(ch);
    }
    ::close(fds[0]);
    if (number.empty()) GTEST_SKIP() << "Xvfb did not start";
    display_ = ":" + number;
  }
  void TearDown() override {
    Stop(xvfb_);
    fs::remove_all(dir_);
  }

  // Starts the app, waits until the display shows its scene, asks it to
  // quit; returns what the display showed and the app's exit status.
  Counts ShowOnce(int& appStatus) {
    // Sanitizer builds: the X11, D-Bus and GL libraries a window loads keep
    // allocations to the end; only the windowed child skips the leak check.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    pid_t app = Spawn({TAVRELO_BINARY, "--scene", "Probe", "--data-dir", (dir_ / "data").string()},
                      {"DISPLAY=" + display_, "TAVRELO_ASSETS=" TAVRELO_SOURCE_DIR "/tests/platform/app/fixtures",
                       "SDL_AUDIODRIVER=dummy", asanOptions});
    Counts seen;
    std::string shot = (dir_ / "display.png").string();
    for (int attempt = 0; attempt < 60 && seen.background < 300000; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      std::string cmd = "import -display " + display_ + " -window root 'PNG24:" + shot + "' 2>/dev/null";
      if (std::system(cmd.c_str()) != 0) continue;
      if (SDL_Surface* s = IMG_Load(shot.c_str())) {
        seen = CountColours(s);
        SDL_FreeSurface(s);
      }
    }
    appStatus = Stop(app);
    return seen;
  }
  fs::path place() const { return dir_ / "data" / "window.txt"; }

  fs::path dir_;
  pid_t xvfb_ = -1;
  std::string display_;
};

TEST_F(WindowOnDisplay, OpensOnTheTestSceneAndTheDisplayShowsIt) {
  int appStatus = -1;
  Counts seen = ShowOnce(appStatus);
  EXPECT_GT(seen.background, 300000) << "the scene's background is not on the display";
  EXPECT_GT(seen.button, 1000) << "the yellow button is not on the display";
  // The largest 9:16 window below a 40 px title-bar allowance (and 4 px
  // borders) on 800 × 1100: 594 × 1056, centred in the room left.
  EXPECT_EQ(seen.maxX - seen.minX + 1, 594);
  EXPECT_EQ(seen.maxY - seen.minY + 1, 1056);
  EXPECT_EQ(seen.minX, 103);
  EXPECT_EQ(seen.minY, 40);
  EXPECT_EQ(appStatus, 0) << "tavrelo quits cleanly when asked to";
}

TEST_F(WindowOnDisplay, OpensWhereItWasLastTimeWhenThatStillFitsTheDisplay) {
  struct {
    const char* remembered;
    int x, y, w, h;  // where the window shows
  } cases[] = {
      {"30 60 450 800", 30, 60, 450, 800},
      // Off this display (a bigger or second one was there): fitted afresh.
      {"900 60 450 800", 103, 40, 594, 1056},
      {"30 60 450 2000", 103, 40, 594, 1056},
  };
  for (const auto& c : cases) {
    std::ofstream(place()) << c.remembered << "\n";
    int appStatus = -1;
    Counts seen = ShowOnce(appStatus);
    EXPECT_EQ(seen.minX, c.x) << c.remembered;
    EXPECT_EQ(seen.minY, c.y) << c.remembered;
    EXPECT_EQ(seen.maxX - seen.minX + 1, c.w) << c.remembered;
    EXPECT_EQ(seen.maxY - seen.minY + 1, c.h) << c.remembered;
    EXPECT_EQ(appStatus, 0);
    // The place it closed at is remembered for the next start.
    std::ifstream in(place());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line,
              std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.w) + " " + std::to_string(c.h));
  }
}

}  // namespace
}  // namespace tav::test
