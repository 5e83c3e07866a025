#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class LifeCycle : public SceneTest {};

TEST_F(LifeCycle, AwakeAtCreationStartBeforeFirstUpdateOnlyWhileActive) {
  GameObject* on = scene().CreateObject("on");
  GameObject* off = scene().CreateObject("off");
  off->SetActive(false);
  auto& r1 = on->AddComponent<Recorder>();
  auto& r2 = off->AddComponent<Recorder>();
  r1.logUpdates = r2.logUpdates = true;
  EXPECT_EQ(Journal(), (std::vector<std::string>{"on:Awake", "on:OnEnable", "off:Awake"}));
  Journal().clear();
  Frames(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"on:Start", "on:Update", "on:Update"}));
  Journal().clear();
  off->SetActive(true);
  Frames(1);
  // Enabling happens inside SetActive, before the frame. The late Start still comes ahead of every
  // Update of that frame, even that of the object created first.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"off:OnEnable", "off:Start", "on:Update", "off:Update"}));
}

TEST_F(LifeCycle, FixedStepsFollowTheAccumulatorAndAreCapped) {
  auto& r = scene().CreateObject("o")->AddComponent<Recorder>();
  struct Case {
    float dt;
    int frames;
    int expectedFixed;
  } cases[] = {
      {1.0f / 60.0f, 60, 50},            // 1 s at 60 fps: 50 steps of 0.02 s
      {0.05f, 4, 10},                    // 2.5 steps a frame
      {1.0f, 1, Scene::kMaxFixedSteps},  // a stall catches up at most 5 steps
  };
  for (const auto& c : cases) {
    Frames(1, 0.0f);  // Start
    r.fixedUpdates = 0;
    Frames(c.frames, c.dt);
    EXPECT_EQ(r.fixedUpdates, c.expectedFixed) << "dt " << c.dt;
    Frames(1, 0.02f);
  }
}

TEST_F(LifeCycle, DelayedCallRunsOnFirstFrameAtOrAfterItsTime) {
  auto& r = scene().CreateObject("o")->AddComponent<Recorder>();
  Frames(1);
  double start = Time::time();
  // A negative value means the call has not run yet.
  double ranAt = -1;
  r.Invoke(0.7f, [&] { ranAt = Time::time(); });
  Frames(41);  // 41/60 s = 0.683 s
  EXPECT_LT(ranAt, 0);
  Frames(1);  // 0.7 s
  EXPECT_NEAR(ranAt - start, 0.7, 1e-4);
}

TEST_F(LifeCycle, DelayedCallsAndRoutinesDieWithTheirOwner) {
  GameObject* o = scene().CreateObject("o");
  auto& r = o->AddComponent<Recorder>();
  bool ran = false;
  r.Invoke(0.1f, [&] { ran = true; });
  r.Invoke("Ping", 0.1f);
  scene().Destroy(o);
  // 20 frames are about 0.33 s, well past the 0.1 s at which both calls were due.
  Frames(20);
  EXPECT_FALSE(ran);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "o:Ping"), 0);
}

// The log is held by reference across every wait, so it must outlive the routine.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("start");
  co_await WaitForEndOfFrame{};
  log.push_back("end-of-frame");
  co_await NextFrame{};
  log.push_back("next-frame");
  co_await WaitForSeconds{0.5};
  log.push_back("half-second");
}

TEST_F(LifeCycle, RoutineWaitsResumeAtTheRightPhase) {
  GameObject* o = scene().CreateObject("o");
  auto& r = o->AddComponent<Recorder>();
  Frames(1);
  std::vector<std::string> log;
  bool updateSeenBeforeEndOfFrame = false;
  int hook = scene().AddHook(Scene::Phase::PostUpdate, [&] {
    // Tested before the routine is started below; in the other order the fresh "start" entry could
    // set the flag in the same frame.
    if (log.size() == 1) updateSeenBeforeEndOfFrame = true;
    if (log.empty()) r.StartCoroutine(Steps(log));
  });
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "end-of-frame"}));
  EXPECT_FALSE(updateSeenBeforeEndOfFrame) << "the end-of-frame wait resumed in the same frame";
  Frames(1);
  EXPECT_EQ(log.back(), "next-frame");
  Frames(29);  // 0.483 s later
  EXPECT_EQ(log.back(), "next-frame");
  Frames(1);
  EXPECT_EQ(log.back(), "half-second");
  scene().RemoveHook(hook);
}

// The first living instance keeps the slot; a later copy destroys its own object during Awake.
struct Single : Component {
  static inline Single* instance = nullptr;
  void Awake() override {
    if (instance && instance->IsAlive()) {
      gameObject()->scene()->Destroy(gameObject());
      return;
    }
    instance = this;
  }
  void OnDestroy() override {
    // The rejected copy is destroyed too, and without this check it would clear the pointer to the
    // first one.
    if (instance == this) instance = nullptr;
  }
};

TEST_F(LifeCycle, SingleInstancePatternSecondCopyDestroysItself) {
  GameObject* first = scene().CreateObject("first");
  first->AddComponent<Single>();
  // Held through a Ref because the object dies inside AddComponent; the Ref then tests false,
  // where a raw pointer would dangle.
  Ref<GameObject> second = scene().CreateObject("second");
  second->AddComponent<Single>();
  EXPECT_EQ(Single::instance->gameObject(), first);
  EXPECT_FALSE(second);
  scene().Destroy(first);
  EXPECT_EQ(Single::instance, nullptr);
}

}  // namespace
}  // namespace tav::test
