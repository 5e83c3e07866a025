// The scenario driver in-process, headless, with hooks that record what
// they are asked to do.
#include "platform/app/ScenarioDriver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Runner.h"
#include "platform/app/ScenarioHooks.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace tav::test {
namespace {

// Records touch 0 as components see it, one entry per frame that has it.
class TouchLog : public Component {
 public:
  // The frame number is kept so that a test can prove consecutive touch steps fall on consecutive
  // frames.
  struct Seen {
    uint64_t frame;
    TouchPhase phase;
    Vec2 position;
  };
  void Update() override {
    for (const Touch& t : Input::touches())
      if (t.fingerId == 0) seen.push_back({Time::frameCount(), t.phase, t.position});
  }
  std::vector<Seen> seen;
};

// The driver works on process-wide state (the current scene, input and time), so the fixture
// clears it on both sides of a test. Hooks start out empty, and each test fills in those it needs.
class ScenarioDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(1080, 1920); }
  void TearDown() override {
    Scene::Current().Clear(true);
    runner_.reset();
    Input::Reset();
  }
  // May be called again within a test to change the screen size. It therefore repeats the teardown
  // first, and it replaces log_, which points into the scene just cleared.
  void Start(int w, int h) {
    Scene::Current().Clear(true);
    runner_.reset();
    Input::Reset();
    AppOptions opt;
    opt.headless = true;
    opt.screenW = w;
    opt.screenH = h;
    // Paths starting with data:/ resolve here, which is why a failure report below names
    // /tmp/surely-not-here.xml.
    opt.dataDir = "/tmp";
    Time::ResetForTests();
    runner_ = std::make_unique<Runner>();
    std::string err;
    ASSERT_TRUE(runner_->Init(opt, err)) << err;
    Scene& s = Scene::Current();
    log_ = &s.CreateObject("Probe")->AddComponent<TouchLog>();
    GameObject* panel = s.CreateObject("Panel");
    // Pressable objects named Target end up in this order: Panel's first child, Panel's third
    // child, and the one under Other. Panel's middle child is tagged "off" so that an index which
    // counted it would pick the wrong object.
    for (int i = 0; i < 3; ++i) s.CreateObject("Target", panel)->SetTag(i == 1 ? "off" : "btn");
    s.CreateObject("Other")->SetTag("btn");
    s.CreateObject("Target", s.FindIncludingInactive("Other"))->SetTag("btn");
    s.Frame(Runner::kFrameTime);  // Start the components
    // Drops whatever the set-up frame recorded, so the log holds only what the scenario causes.
    log_->seen.clear();
  }
  // Runs a scenario; returns its exit status and keeps its messages.
  int RunText(const std::string& text) {
    // Each run gets a new driver, so hooks changed between two runs take effect in the second. The
    // message buffer is emptied as well, and errors() speaks for the latest run only.
    ScenarioDriver driver(*runner_, hooks_);
    err_.str("");
    // The "s" is the script name that begins each report, as in "s:1: press Target".
    return driver.Run(text, "s", err_);
  }
  std::string errors() const { return err_.str(); }

  std::unique_ptr<Runner> runner_;
  ScenarioHooks hooks_;
  // Owned by the scene, not the fixture; valid until the scene is cleared.
  TouchLog* log_ = nullptr;
  std::ostringstream err_;
};

TEST_F(ScenarioDriverTest, CommandsReachTheirHooksWithTheirArgumentsAndActionsRunInsideAFrame) {
  std::vector<std::string> calls;
  // Decides which objects count as buttons, so the index in "press Target 1" runs over the matches
  // that pass this test.
  hooks_.isPressable = [](GameObject& g) { return g.CompareTag("btn"); };
  // A hook returns an empty string for success; any other text becomes the failure message of its
  // line.
  hooks_.press = [&](GameObject& g) {
    calls.push_back("press " + g.Path() + (Scene::Current().inFrame() ? " in frame" : " outside"));
    return std::string();
  };
  hooks_.setInputText = [&](GameObject& g, const std::string& t) {
    calls.push_back("type " + g.name() + " [" + t + "]" + (Scene::Current().inFrame() ? " in frame" : ""));
    return std::string();
  };
  hooks_.setDropdown = [&](GameObject& g, int i) {
    calls.push_back("choose " + g.name() + " " + std::to_string(i));
    return std::string();
  };
  hooks_.setToggle = [&](GameObject& g, bool on) {
    calls.push_back("toggle " + g.name() + (on ? " on" : " off"));
    return std::string();
  };
  hooks_.nextPick = [&](const std::string& p, bool cancel) {
    calls.push_back("pick [" + p + "]" + (cancel ? " cancel" : ""));
    return std::string();
  };
  hooks_.nextAd = [&](const std::string& o) {
    calls.push_back("ad " + o);
    return std::string();
  };
  hooks_.permission = [&](bool g) {
    calls.push_back(g ? "granted" : "denied");
    return std::string();
  };
  // The index counts from 0 and defaults to 0. Typed text loses its outer spaces but keeps the
  // double space inside, may be empty, and keeps the # in "a#b", while a # after a space begins a
  // comment. The word cancel after next-pick arrives as an empty path with the flag set.
  ASSERT_EQ(RunText("press Target\n"
                    "press Target 1      # the second pressable one: Panel's third child\n"
                    "press Target 2\n"
                    "press-path Other/Target\n"
                    "type Probe  two  words \n"
                    "type Probe\n"
                    "type Probe a#b\n"
                    "choose Probe 2\n"
                    "toggle Probe off\n"
                    "next-pick /tmp/pic.png\n"
                    "next-pick cancel\n"
                    "next-ad not-ready\n"
                    "permission denied\n"),
            0)
      << errors();
  EXPECT_EQ(calls, (std::vector<std::string>{"press Panel/Target in frame", "press Panel/Target in frame",
                                             "press Other/Target in frame", "press Other/Target in frame",
                                             "type Probe [two  words] in frame", "type Probe [] in frame",
                                             "type Probe [a#b] in frame", "choose Probe 2", "toggle Probe off",
                                             "pick [/tmp/pic.png]", "pick [] cancel", "ad not-ready", "denied"}));
  // The second pressable Target is Panel's third child, not the one tagged "off".
  calls.clear();
  // Panel's children share the path Panel/Target, so the calls above cannot tell them apart. This
  // second run compares addresses instead.
  GameObject* third = Scene::Current().FindIncludingInactive("Panel")->child(2);
  hooks_.press = [&](GameObject& g) {
    calls.push_back(&g == third ? "third" : g.Path());
    return std::string();
  };
  ASSERT_EQ(RunText("press Target 1\n"), 0) << errors();
  EXPECT_EQ(calls, std::vector<std::string>{"third"});
}

TEST_F(ScenarioDriverTest, FailuresNameTheLineTheCommandAndWhatWentWrong) {
  hooks_.isPressable = [](GameObject& g) { return g.CompareTag("btn"); };
  hooks_.press = [](GameObject& g) { return g.name() + " refused the press"; };
  hooks_.preference = [](const std::string& key) -> std::optional<std::string> {
    if (key == "coins") return std::string("10");
    return std::nullopt;
  };
  hooks_.properties["text"] = [](GameObject& g) -> std::optional<std::string> {
    if (g.name() == "Target") return std::string("label");
    return std::nullopt;
  };
  struct Case {
    const char* scenario;
    const char* report;
  } cases[] = {
      {"press Target\n", "s:1: press Target\n  Target refused the press\n"},
      {"press Target 5\n", "s:1: press Target 5\n  no active interactable button Target number 5 (found 3)\n"},
      {"expect-pref coins 10\nexpect-pref coins 12\n", "s:2: expect-pref coins 12\n  expected: 12\n  actual:   10\n"},
      {"expect-pref lives 1\n", "s:1: expect-pref lives 1\n  expected: 1\n  actual:   no preference lives\n"},
      {"expect-no-pref lives\nexpect-no-pref coins\n",
       "s:2: expect-no-pref coins\n  expected: no preference coins\n  actual:   10\n"},
      {"expect Panel.text label\nexpect Panel.text other\n",
       "s:2: expect Panel.text other\n  expected: other\n  actual:   label\n"},  // from the first child
      {"expect Probe.text x\n", "s:1: expect Probe.text x\n  Probe has no text\n"},
      {"expect Probe.sprite none\n",
       "s:1: expect Probe.sprite none\n  property sprite is not available in this build\n"},
      {"expect Panel.children 4\n", "s:1: expect Panel.children 4\n  expected: 4\n  actual:   3\n"},
      {"expect Probe.position 0,0,0.001\n", "expected: 0,0,0.001\n  actual:   0,0,0\n"},
      {"expect Probe.position 0,0,0.00001\nexpect Probe.position 0,0\n",
       "s:2: expect Probe.position 0,0\n  expected: 0,0\n  actual:   0,0,0\n"},
      {"mark Ghost\n", "s:1: mark Ghost\n  no object Ghost\n"},
      {"expect-offset Probe 0,0,0\n", "s:1: expect-offset Probe 0,0,0\n  Probe was not marked\n"},
      {"expect-file data:/surely-not-here.xml\n",
       "  expected: a file\n  actual:   /tmp/surely-not-here.xml is missing\n"},
      {"expect-file camera:/x.gif\n", "s:1: expect-file camera:/x.gif\n  no folder for camera:/x.gif"},
      {"expect-log never written\n",
       "s:1: expect-log never written\n  expected: a log line containing \"never written\"\n"},
      {"touch sideways 1 2\n", "s:1: touch sideways 1 2\n  usage: touch began|moved|stationary|ended|canceled X Y\n"},
      {"toggle Probe maybe\n", "s:1: toggle Probe maybe\n  usage: toggle NAME on|off\n"},
      {"wait soon\n", "s:1: wait soon\n  usage: wait SECONDS\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    EXPECT_EQ(RunText(c.scenario), 1);
    EXPECT_NE(errors().find(c.report), std::string::npos) << errors();
  }
}

TEST_F(ScenarioDriverTest, CommandsWhoseSubsystemIsMissingSayItIsNotAvailable) {
  const char* cases[] = {"press Target",        "press-path Panel/Target", "type Probe hi",    "choose Probe 1",
                         "toggle Probe on",     "next-pick a.png",         "next-ad finished", "permission granted",
                         "expect-pref coins 1", "expect-no-pref coins"};
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    EXPECT_EQ(RunText(std::string(c) + "\n"), 1);
    std::string cmd = std::string(c).substr(0, std::string(c).find(' '));
    EXPECT_NE(errors().find("s:1: " + std::string(c) + "\n  " + cmd + ": not available in this build"),
              std::string::npos)
        << errors();
  }
}

TEST_F(ScenarioDriverTest, TouchesUseTopLeftCanvasPixelsOnALetterboxedScreen) {
  Start(1000, 1000);  // canvas 562.5 wide, centred: scale 1000/1920
  ASSERT_EQ(RunText("tap 0 0\ntouch stationary 1080 1920\ndrag 100 200 300 600 4\n"), 0) << errors();
  const float s = 1000.0f / 1920.0f, ox = (1000 - 1080 * s) / 2;
  auto at = [&](float x, float y) { return Vec2{ox + x * s, y * s}; };
  struct Want {
    TouchPhase phase;
    Vec2 position;
  } want[] = {
      {TouchPhase::Began, at(0, 0)},     {TouchPhase::Ended, at(0, 0)},     {TouchPhase::Stationary, at(1080, 1920)},
      {TouchPhase::Began, at(100, 200)}, {TouchPhase::Moved, at(150, 300)}, {TouchPhase::Moved, at(200, 400)},
      {TouchPhase::Moved, at(250, 500)}, {TouchPhase::Moved, at(300, 600)}, {TouchPhase::Ended, at(300, 600)}};
  ASSERT_EQ(log_->seen.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log_->seen[i].phase, want[i].phase);
    EXPECT_NEAR(log_->seen[i].position.x, want[i].position.x, 1e-3);
    EXPECT_NEAR(log_->seen[i].position.y, want[i].position.y, 1e-3);
    if (i > 0) {
      EXPECT_EQ(log_->seen[i].frame, log_->seen[i - 1].frame + 1) << "one frame per step";
    }
  }
}

TEST_F(ScenarioDriverTest, WaitRunsSixtyFramesASecondAndClockMovesOnlyTheWallClock) {
  // Baselines are taken here because the fixture has already run a frame.
  uint64_t frames = Time::frameCount();
  double t0 = Time::time();
  uint64_t ticks = Time::NowTicks();
  ASSERT_EQ(RunText("wait 1\nwait 0.5\nclock 2.5\nclock -0.5\n"), 0) << errors();
  // One second and a half second of waiting are 60 + 30 frames; the clock commands must add none.
  EXPECT_EQ(Time::frameCount() - frames, 90u);
  EXPECT_NEAR(Time::time() - t0, 1.5, 1e-3);
  // 1.5 s of frames plus 2 hours, in 100 ns ticks.
  double moved = static_cast<double>(Time::NowTicks() - ticks) / 1e7;
  // The clock commands are in hours, 2.5 - 0.5 = 2, so the wall clock moves 7200 s on top of the
  // 1.5 s of frames.
  EXPECT_NEAR(moved, 1.5 + 2 * 3600, 0.01);
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

TEST_F(ScenarioDriverTest, AQuitEndsTheScenarioAndALineAfterItFailsWithTheReason) {
  hooks_.isPressable = [](GameObject& g) { return g.CompareTag("btn"); };
  hooks_.press = [](GameObject&) {
    Application::Quit();
    return std::string();
  };
  // Only a comment follows the quit, so no command is left to fail and the run counts as passed.
  EXPECT_EQ(RunText("press Other\n# nothing after the quit\n"), 0) << errors();
  // The quit is remembered by the application and not by the driver, so even a new driver refuses
  // its first command.
  EXPECT_EQ(RunText("wait 0.1\n"), 1) << "the app quit in the previous run";
  EXPECT_NE(errors().find("s:1: wait 0.1\n  the app has quit"), std::string::npos) << errors();
  // The fixture does not call this itself, so leaving it out would keep the quit in force for the
  // run below.
  Application::ResetForTests();
  EXPECT_EQ(RunText("wait 0.1\n"), 0) << errors();
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

// Every command of the table answers a line with too many words by its own
// usage (so each name reaches its own handler and usage), and the help
// lists each usage. Left out: crash ends the process, and type, expect-log
// and expect-pref take any number of words.
TEST_F(ScenarioDriverTest, EveryCommandAnswersAMalformedLineWithItsOwnUsageAndIsListed) {
  const std::string help = ScenarioDriver::Help();
  for (const ScenarioDriver::Command& c : ScenarioDriver::Commands()) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(help.find(std::string("  ") + c.usage + "  "), std::string::npos) << help;
    const std::string name = c.name;
    if (name == "crash" || name == "type" || name == "expect-log" || name == "expect-pref") continue;
    EXPECT_EQ(RunText(name + " 1 2 3 4 5 6 7\n"), 1);
    EXPECT_NE(errors().find("\n  usage: " + std::string(c.usage) + "\n"), std::string::npos) << errors();
  }
  EXPECT_EQ(RunText("frobnicate\n"), 1);
  EXPECT_NE(errors().find("unknown command frobnicate"), std::string::npos);
}

}  // namespace
}  // namespace tav::test
