// The real tavrelo binary running scenarios headless on a small test scene.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tav::test {
namespace {
namespace fs = std::filesystem;

// The status stays -1 if the command could not be started or did not exit normally, so it cannot
// pass for the 0 or 1 the tests expect.
struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

class ScenarioBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tav_scenario_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  RunResult RunScenario(const std::string& text) {
    fs::path file = dir_ / "test.scenario";
    std::ofstream(file) << text;
    std::string cmd = "TAVRELO_ASSETS='" TAVRELO_SOURCE_DIR "/tests/platform/app/fixtures' '" TAVRELO_BINARY
                      "' --headless --scene Probe --scenario '" +
                      file.string() + "' --data-dir '" + (dir_ / "data").string() + "' --gallery-dir '" +
                      (dir_ / "shots").string() + "' --fresh --screenshot-dir '" + (dir_ / "shots").string() + "' 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }
  fs::path dir_;
};

// Some expected values are derived: a half turn about y is the quaternion 0,1,0,0 in x,y,z,w
// order, Deep counts as inactive because its parent Hidden is, and the text typed into Name is cut
// to eight characters, "Ana Mari".
TEST_F(ScenarioBinary, AScenarioWhoseExpectationsHoldExitsZeroAndWritesItsFiles) {
  RunResult r = RunScenario(R"(# the probe scene as loaded
expect Hero.position 100,-200,0
expect Hero.rotation 0,1,0,0
expect Hero.euler 0,180,0
expect Hero.color 0.2,0.9,0.3,1
expect Hero.tag player
expect Hero.sprite none
expect Play.text Play          # from its label
expect Locked.interactable false
expect Hidden.active false
expect Canvas/Hidden/Deep.position 1,2,3
expect Deep.active false
expect Nobody.exists false
expect Canvas.children 5
expect-same Hero.scale Canvas.scale

press Play
type Name Ana Maria Bo
expect Name.text Ana Mari
mark Hero
wait 0.5
tap 540 960
drag 100 100 300 300 4
expect-offset Hero 0,0,0
clock -1.5
screenshot probe.png
expect-file gallery:/probe.png
expect-no-file gallery:/other.png
dump tree.txt
)");
  EXPECT_EQ(r.status, 0) << r.output;
  // A passing run must be silent on both streams, so a stray warning fails the test too.
  EXPECT_EQ(r.output, "");
  // The surface belongs to the test and is released below once its size has been read.
  SDL_Surface* shot = IMG_Load((dir_ / "shots/probe.png").c_str());
  ASSERT_NE(shot, nullptr) << "the screenshot was written into --screenshot-dir";
  EXPECT_EQ(shot->w, 1080);
  EXPECT_EQ(shot->h, 1920);
  SDL_FreeSurface(shot);
  std::ifstream dump(dir_ / "shots/tree.txt");
  std::stringstream ss;
  ss << dump.rdbuf();
  EXPECT_NE(ss.str().find("Canvas/Hero tag=player active=true sprite=none color=0.2,0.9,0.3,1 position=100,-200,0 "
                          "rotation=0,1,0,0"),
            std::string::npos)
      << ss.str();
  EXPECT_NE(ss.str().find("Canvas/Name/NameText tag=Untagged active=true"), std::string::npos) << ss.str();
}

TEST_F(ScenarioBinary, TheFirstFailedLineIsReportedWithExpectedAndActualAndNothingAfterItRuns) {
  struct Case {
    const char* scenario;
    const char* report;  // what the output must hold
  } cases[] = {
      {"# probe\n\nexpect Hero.position 1,2,3\nscreenshot after.png\n",
       "test.scenario:3: expect Hero.position 1,2,3\n  expected: 1,2,3\n  actual:   100,-200,0\n"},
      {"expect Hero.active true\nexpect Hero.color 0.2,0.9,0.3,0.5 # alpha differs\nscreenshot after.png\n",
       "test.scenario:2: expect Hero.color 0.2,0.9,0.3,0.5\n  expected: 0.2,0.9,0.3,0.5\n  actual:   0.2,0.9,0.3,1\n"},
      {"wait 0.1\npress Locked\nscreenshot after.png\n",
       "test.scenario:2: press Locked\n  no active interactable button Locked (found 0)\n"},
      {"mark Hero\nexpect-offset Hero 0,10,0\n",
       "test.scenario:2: expect-offset Hero 0,10,0\n  expected: 0,10,0\n  actual:   0,0,0\n"},
      {"expect Hero.text hello\n", "test.scenario:1: expect Hero.text hello\n  Canvas/Hero has no text\n"},
      {"expect Ghost.position 0,0,0\n", "test.scenario:1: expect Ghost.position 0,0,0\n  no object Ghost\n"},
      {"tap 1 2\nfly away\n", "test.scenario:2: fly away\n  unknown command fly\n"},
      {"drag 1 2 3\n", "test.scenario:1: drag 1 2 3\n  usage: drag X1 Y1 X2 Y2 [STEPS]\n"},
      {"screenshot a.png\nexpect-no-file gallery:/a.png\n",
       "test.scenario:2: expect-no-file gallery:/a.png\n  expected: no file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    fs::remove_all(dir_ / "shots");
    RunResult r = RunScenario(c.scenario);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find(c.report), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "shots/after.png")) << "a line after the failure ran";
  }
}

}  // namespace
}  // namespace tav::test
