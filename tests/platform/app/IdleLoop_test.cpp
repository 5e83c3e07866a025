// The window loop sleeps while nothing changes on screen, yet a delayed call
// still runs on time and an animation it starts plays every frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/app/Runner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "support/EngineReset.h"

namespace tav::test {
namespace {

TEST(IdleLoop, HowLongAFrameMayWaitForInput) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    bool drew;
    double toNext;
    int ms;
  };
  const Case cases[] = {
      {true, inf, 0},                     // a drawn frame: vsync paces
      {false, 0.030, 31},                 // until the delayed call or the pose moves (and a ms)
      {false, inf, Runner::kIdleWakeMs},  // nothing scheduled: the clock may still matter
      {false, 0.0661, 68},                // rounded up: never woken before the pose moves
      {false, 0.0004, 2},                 // just short of it: woken at it, not a frame late
      {false, 0.0, 16},                   // due now, a routine polling every frame: one frame
      {false, -1.0, 16},                  // overdue: the next frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drew << " " << c.toNext);
    EXPECT_EQ(Runner::IdleWaitMs(c.drew, c.toNext), c.ms);
  }
}

TEST(IdleLoop, ABlinkingEyeLetsTheWindowSleepBetweenBlinks) {
  ResetEngine();
  const char* blink = R"(<scene name="Blink"><object name="Eye" size="10,10"><Image color="1,1,1,1"/>
    <Animator default="open">
      <clip name="blink" length="4" loop="true">
        <track property="scale" relative="true" keys="0:1,1,1; 3.5:1,1,1; 3.7:1,0.1,1; 3.9:1,1,1; 4:1,1,1"/>
      </clip>
      <state name="open"/>
      <state name="blinking" clip="blink"/>
      <transition to="blinking" trigger="go"/>
    </Animator></object></scene>)";
  ASSERT_TRUE(SceneLoader::LoadString(Scene::Current(), blink, "blink.xml").ok);
  auto* eye = Scene::Current().Find("Eye")->GetComponent<Animator>();
  Scene::Current().Frame(0.1f);
  EXPECT_TRUE(std::isinf(eye->SecondsPoseHolds())) << "no clip plays";
  eye->SetTrigger("go");
  struct Step {
    float dt;
    double holds;  // seconds, from the clip's time after the step
  };
  // Frames land on clip times 0, 1, 3.6 (moving), 3.95 (held to the end), 4.5 (wrapped).
  for (const Step st : {Step{0.0f, 3.5}, Step{1.0f, 2.5}, Step{2.6f, 0.0}, Step{0.35f, 0.05}, Step{0.55f, 3.0}}) {
    Scene::Current().Frame(st.dt);
    EXPECT_NEAR(eye->SecondsPoseHolds(), st.holds, 0.02) << "after a step of " << st.dt;
  }
  Scene::Current().Clear(true);
}

const char* const kScene = R"(<scene name="Idle">
  <object name="Main Camera" tag="MainCamera" pos="540,960,-10"><Camera backgroundColor="0.2,0.3,0.4,1"/></object>
  <object name="Canvas" pos="540,960,0" size="1080,1920">
    <object name="Box" pos="0,0,0" size="200,200">
      <Image color="1,0.5,0,1"/>
      <Animator default="idle">
        <clip name="move" length="0.5"><track property="position" keys="0:0,0,0; 0.5:300,0,0"/></clip>
        <state name="idle"/>
        <state name="move" clip="move"/>
        <transition to="move" trigger="go"/>
      </Animator>
    </object>
  </object>
</scene>)";

struct WindowRun {
  bool started = false;
  double calledAt = -1, arrivedAt = -1;
  uint64_t drawnBeforeCall = 0, skippedBeforeCall = 0;
  uint64_t drawnDuringMove = 0, skippedDuringMove = 0;  // from the call to the arrival
};

// Runs in a child process: the video libraries an SDL window loads keep
// allocations to the end, which the leak checker of a sanitizer build would
// report; the child ends without running it.
WindowRun RunWindow() {
  WindowRun r;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Runner runner;
  AppOptions o;
  o.screenGiven = true;
  o.screenW = 108;
  o.screenH = 192;
  std::string error;
  if (!runner.Init(o, error)) return r;
  r.started = true;
  if (!SceneLoader::LoadString(Scene::Current(), kScene, "idle.xml").ok) return r;
  GameObject* box = Scene::Current().Find("Box");
  auto* anim = box->GetComponent<Animator>();
  const uint64_t start = SDL_GetTicks64();
  Scene::Current().AddDelayedCall(anim, 0.6, [&] {
    r.calledAt = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
    r.drawnBeforeCall = runner.framesDrawn();
    r.skippedBeforeCall = runner.framesSkipped();
    anim->SetTrigger("go");
  });
  runner.Loop(-1, [&] {
    const double now = static_cast<double>(SDL_GetTicks64() - start) / 1000.0;
    if (r.arrivedAt < 0 && box->transform().localPosition().x >= 300) {
      r.arrivedAt = now;
      r.drawnDuringMove = runner.framesDrawn() - r.drawnBeforeCall;
      r.skippedDuringMove = runner.framesSkipped() - r.skippedBeforeCall;
    }
    return now > 2.5 || (r.arrivedAt >= 0 && now > r.arrivedAt + 0.1);
  });
  return r;
}

TEST(IdleLoop, AnIdleWindowSleepsYetRunsADelayedCallAndAnAnimationOnTime) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ResetEngine();
    const WindowRun r = RunWindow();
    ssize_t n = write(fds[1], &r, sizeof r);
    _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  WindowRun r;
  const ssize_t got = read(fds[0], &r, sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof r)) << "the window run did not report";
  if (!r.started) GTEST_SKIP() << "no off-screen window";

  // Wall-clock bounds with room for a busy machine (a sleeping loop may wake
  // late, never early); how the frames went is judged by counts that do not
  // depend on how fast the machine is.
  EXPECT_GE(r.calledAt, 0.58) << "the delayed call did not run early";
  EXPECT_LE(r.calledAt, 0.6 + 0.3) << "the delayed call ran on time";
  EXPECT_LE(r.drawnBeforeCall, 3u) << "nothing changed before it: the window did not draw again";
  EXPECT_GE(r.skippedBeforeCall, 1u) << "its frames found the screen unchanged";
  ASSERT_GE(r.arrivedAt, 0) << "the animation reached its end";
  EXPECT_GE(r.arrivedAt - r.calledAt, 0.45) << "a half-second animation";
  EXPECT_LE(r.arrivedAt - r.calledAt, 0.5 + 0.4) << "reached its end on time";
  EXPECT_LE(r.skippedDuringMove, 1u) << "every frame of the move was drawn (but the one that set it off)";
  EXPECT_GE(r.drawnDuringMove, 5u) << "frame by frame, not in one jump";
}

// A flutter posed 15 times a second (as the window loop poses looping
// clips while it has the focus), run for a second and a half in a window; reports its
// drawn and unchanged frames.
struct FlutterRun {
  bool started = false;
  uint64_t drawn = 0, skipped = 0;
};

FlutterRun RunFlutter() {
  FlutterRun r;
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Runner runner;
  AppOptions o;
  o.screenGiven = true;
  o.screenW = 108;
  o.screenH = 192;
  std::string error;
  if (!runner.Init(o, error)) return r;
  r.started = true;
  const char* flutter = R"(<scene name="Flutter">
    <object name="Main Camera" tag="MainCamera" pos="540,960,-10"><Camera backgroundColor="0.2,0.3,0.4,1"/></object>
    <object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="Wing" pos="0,0,0" size="400,200"><Image color="1,0.5,0,1"/>
        <Animator default="flutter">
          <clip name="flap" length="1.2" loop="true">
            <track property="scale" relative="true" keys="0:1,1,1; 0.3:1.3,1,1; 0.6:1,1,1; 0.9:0.8,1,1; 1.2:1,1,1"/>
          </clip>
          <state name="flutter" clip="flap"/>
        </Animator>
      </object>
    </object></scene>)";
  if (!SceneLoader::LoadString(Scene::Current(), flutter, "flutter.xml").ok) return r;
  const uint64_t start = SDL_GetTicks64();
  runner.Loop(-1, [&] { return SDL_GetTicks64() - start > 1500; });
  r.drawn = runner.framesDrawn();
  r.skipped = runner.framesSkipped();
  return r;
}

TEST(IdleLoop, AFlutteringWindowWakesOnlyForItsPoses) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ResetEngine();
    const FlutterRun r = RunFlutter();
    ssize_t n = write(fds[1], &r, sizeof r);
    _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  FlutterRun r;
  const ssize_t got = read(fds[0], &r, sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof r)) << "the window run did not report";
  if (!r.started) GTEST_SKIP() << "no off-screen window";
  // 6 to 15 poses a second, by focus (fewer on a busy machine, whose sleeps run
  // late); a wake that finds nothing changed is a wasted frame.
  EXPECT_GE(r.drawn, 4u) << "the wing moved";
  EXPECT_LE(r.drawn, 30u) << "posed at its samples, not every frame";
  EXPECT_LE(r.skipped, 3u) << "woken only when a pose was due (" << r.drawn << " drawn)";
}

}  // namespace
}  // namespace tav::test
