// Helper programs: arguments reach the program as they are (no shell), the
// output and exit status come back through polling, a missing program is
// reported.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/services/ChildProcess.h"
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
