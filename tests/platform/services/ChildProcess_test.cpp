// Helper programs: arguments reach the program as they are (no shell), the
// output and exit status come back through polling, a missing program is
// reported.
#include "platform/services/ChildProcess.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/ImagePicker.h"

namespace tav {
namespace {

bool WaitEnd(ChildProcess& p) {
  for (int i = 0; i < 2000; ++i) {
    if (p.Poll()) return true;
    SDL_Delay(1);
  }
  return false;
}

TEST(ChildProcessTest, ArgumentsAreNotInterpretedByAShell) {
  ChildProcess p;
  std::string err;
  ASSERT_TRUE(p.Start({"printf", "%s|", "a b", "$HOME", "; rm -rf x", "`id`"}, err, "", true)) << err;
  ASSERT_TRUE(WaitEnd(p));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.output(), "a b|$HOME|; rm -rf x|`id`|");

  ChildProcess f;
  ASSERT_TRUE(f.Start({"false"}, err));
  ASSERT_TRUE(WaitEnd(f));
  EXPECT_EQ(f.exitCode(), 1);

  ChildProcess none;
  EXPECT_FALSE(none.Start({"no-such-program-tavrelo"}, err));
  EXPECT_NE(err.find("not installed"), std::string::npos);
  EXPECT_FALSE(ChildProcess::Find("no-such-program-tavrelo"));
}

TEST(ChildProcessTest, QueuedPickAnswerArrivesAtTheNextPollAndOnlyOnce) {
  ImagePicker::SetCurrent(std::make_unique<ScriptedImagePicker>());
  std::vector<std::optional<std::string>> got;
  ImagePicker::AnswerNext(std::string("/tmp/a.png"));
  ImagePicker::Open({"t", {"image/png"}, 10}, [&](auto a) { got.push_back(a); });
  EXPECT_TRUE(got.empty()) << "answers come from a poll, as a real picker's would";
  ImagePicker::PollCurrent();
  ImagePicker::PollCurrent();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "/tmp/a.png");
  // Without a queued answer the current picker is asked (the double cancels).
  ImagePicker::Open({"t", {"image/png"}, 10}, [&](auto a) { got.push_back(a); });
  ImagePicker::PollCurrent();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[1]);
  ImagePicker::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// A stand-in "zenity" on PATH: records its arguments, prints an answer and
// exits with the given status.
class FakeChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tav-chooser-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const char* p = std::getenv("PATH");
    oldPath_ = p ? p : "";
    setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  void Script(const std::string& answer, int status) {
    const auto path = dir_ / "zenity";
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << (dir_ / "args").string()
                        << "'\nprintf '%s\\n' '" << answer << "'\nexit " << status << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  std::optional<std::string> Pick() {
    DesktopImagePicker picker;
    bool done = false;
    std::optional<std::string> got;
    picker.Pick({"Select a PNG image", {"image/png", "image/jpeg"}, 1080}, [&](auto a) {
      done = true;
      got = a;
    });
    for (int i = 0; i < 3000 && !done; ++i) {
      picker.Poll();
      SDL_Delay(1);
    }
    EXPECT_TRUE(done);
    return got;
  }
  std::filesystem::path dir_;
  std::string oldPath_;
};

TEST_F(FakeChooser, ChooserAnswerIsThePathAndAFailedChooserCancels) {
  Script("/home/ana/Pictures/my photo.png", 0);
  EXPECT_EQ(Pick(), "/home/ana/Pictures/my photo.png");
  std::ifstream in(dir_ / "args");
  std::stringstream args;
  args << in.rdbuf();
  EXPECT_EQ(args.str(),
            "--file-selection\n--title=Select a PNG image\n--file-filter=Pictures | *.png *.PNG *.jpg *.jpeg *.JPG "
            "*.JPEG\n");
  Script("", 1);
  EXPECT_FALSE(Pick()) << "closing the chooser cancels";
}

}  // namespace
}  // namespace tav
