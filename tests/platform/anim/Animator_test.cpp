#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

// A panel with the closing clip, a coin pop-up that returns to rest, and an
// eye whose pupil bobs while "Cicloo" holds.
const char* kScene = R"(<scene name="t">
  <object name="Panel" pos="10,20,0">
    <Image color="1,1,1,1"/>
    <Animator default="idle">
      <clip name="close" length="0.5">
        <track property="scale" keys="0:1,1,1; 0.5:0,0,1"/>
        <track property="alpha" keys="0:1; 0.25:0.2"/>
      </clip>
      <state name="idle"/>
      <state name="close" clip="close"/>
      <transition to="close" trigger="isClose"/>
    </Animator>
  </object>
  <object name="Coin" pos="0,0,0">
    <Image color="1,1,0,1"/>
    <Animator default="idle">
      <trigger name="aparecer"/>
      <state name="pop" clip="pop" next="idle"/>
      <clip name="pop">
        <track property="position" relative="true" keys="0:0,0,0; 0.3:0,90,0; 0.6:0,120,0"/>
        <track property="color" keys="0:1,1,0,1; 0.6:1,1,0,0"/>
      </clip>
      <state name="idle"/>
      <transition to="pop" trigger="aparecer"/>
    </Animator>
  </object>
  <object name="ojos" pos="5,5,0" euler="0,180,0">
    <Animator default="still">
      <bool name="Cicloo" value="true"/>
      <clip name="look" loop="true" length="1">
        <track target="pupil" property="position" relative="true" keys="0:0,0,0; 0.5:0,10,0; 1:0,0,0"/>
        <track property="rotation" relative="true" keys="0:0; 0.5:20; 1:0"/>
      </clip>
      <state name="still"/>
      <state name="loop" clip="look"/>
      <transition from="still" to="loop" bool="Cicloo" is="true"/>
      <transition from="loop" to="still" bool="Cicloo" is="false"/>
    </Animator>
    <object name="pupil" pos="1,2,0"/>
  </object>
</scene>)";

class AnimatorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto r = SceneLoader::LoadString(scene(), kScene, "anim.xml");
    ASSERT_TRUE(r.ok) << r.error;
    // Lets the animators take their first step. The "ojos" object starts with its bool true, so it
    // is already in "loop" when a test body begins.
    Frames(1);
  }
  // Both lookups are dereferenced unchecked, so the name must belong to an object that has an
  // Animator.
  Animator& anim(const char* name) { return *scene().Find(name)->GetComponent<Animator>(); }
  GameObject* Obj(const char* name) { return scene().FindIncludingInactive(name); }
  // Frames until `done` holds; the seconds it took, or -1 after `limit`.
  template <class F>
  float SecondsUntil(F done, float limit = 3) {
    // The condition is tested before each frame, so the result is 0 if it already holds, and
    // otherwise the frames run divided by 60.
    for (float t = 0; t < limit; t += 1.0f / 60) {
      if (done()) return t;
      Frames(1);
    }
    return -1;
  }
};

TEST_F(AnimatorTest, CloseTriggerRunsTheOneShotWellWithinTheHideDelayAndHoldsItsEnd) {
  GameObject* panel = Obj("Panel");
  EXPECT_EQ(anim("Panel").currentState(), "idle");
  anim("Panel").SetTrigger("isClose");
  Frames(1);
  EXPECT_EQ(anim("Panel").currentState(), "close");
  Frames(9);  // 1/6 s in: interpolating
  // Ten frames since the trigger are 1/6 s of a 0.5 s clip, so x has gone from 1 to about 1 -
  // 0.167 / 0.5 = 0.67.
  const float s = panel->transform().localScale().x;
  EXPECT_GT(s, 0.5f);
  EXPECT_LT(s, 0.9f);
  float took = SecondsUntil([&] { return anim("Panel").finished(); });
  ASSERT_GE(took, 0);
  // The wait began ten frames after the trigger, so those are added back before comparing with 0.7
  // s, the moment at which the next test hides the panel.
  EXPECT_LT(took + 10.0f / 60, 0.7f);
  EXPECT_EQ(panel->transform().localScale(), (Vec3{0, 0, 1}));
  // The alpha track has its last key at 0.25 s and the clip runs to 0.5 s, so the last value has
  // to hold for the rest of the clip.
  EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 0.2f);
  Frames(30);
  EXPECT_EQ(panel->transform().localScale(), (Vec3{0, 0, 1})) << "a closed panel stays closed";
  EXPECT_EQ(panel->transform().localPosition(), (Vec3{10, 20, 0})) << "untouched properties stay";
}

TEST_F(AnimatorTest, HiddenPanelShownAgainIsBackAtRest) {
  GameObject* panel = Obj("Panel");
  anim("Panel").SetTrigger("isClose");
  Frames(42);  // 0.7 s: the app hides the panel here
  panel->SetActive(false);
  panel->SetActive(true);
  // No frame runs between the two SetActive calls and these checks, so state, scale and alpha must
  // be back by the time the second call returns.
  EXPECT_EQ(anim("Panel").currentState(), "idle");
  EXPECT_EQ(panel->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->color.a, 1);
  anim("Panel").SetTrigger("isClose");
  Frames(1);
  EXPECT_EQ(anim("Panel").currentState(), "close") << "it can close again";
}

TEST_F(AnimatorTest, PopUpReturnsToRestAndARepeatedTriggerRestartsIt) {
  GameObject* coin = Obj("Coin");
  anim("Coin").SetTrigger("aparecer");
  Frames(18);  // 0.3 s after the transition
  // The coin rises 90 units in the first 0.3 s, which is 5 a frame. The tolerance is smaller than
  // that, so the frame that takes the transition must already advance the clip; starting a frame
  // late would give 85.
  EXPECT_NEAR(coin->transform().localPosition().y, 90, 1.5f);
  EXPECT_LT(coin->GetComponent<Image>()->color.a, 1);
  // No transition leads back to "idle"; the state's next attribute does it when the clip ends.
  float back = SecondsUntil([&] { return anim("Coin").currentState() == "idle"; });
  EXPECT_GT(back, 0);
  EXPECT_LT(back + 18.0f / 60, 0.7f);
  // The clip ends at y 120 with alpha 0, so these values show that entering "idle" restores the
  // rest pose instead of keeping the last one.
  EXPECT_EQ(coin->transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(coin->GetComponent<Image>()->color, (Color{1, 1, 0, 1}));

  anim("Coin").SetTrigger("aparecer");
  Frames(20);
  // The coin is 20 frames into its 0.6 s clip and still in "pop". The transition names no source
  // state, so it also fires from "pop" itself; without a restart stateTime would be about 0.35.
  anim("Coin").SetTrigger("aparecer");
  Frames(1);
  EXPECT_EQ(anim("Coin").currentState(), "pop");
  EXPECT_LT(anim("Coin").stateTime(), 0.05f) << "restarted from the beginning";
}

TEST_F(AnimatorTest, LoopRunsOnlyWhileItsBoolHolds) {
  GameObject* eyes = Obj("ojos");
  GameObject* pupil = Obj("pupil");
  const Quat restRotation = Quat::Euler(0, 180, 0);  // as in the scene file
  ASSERT_TRUE(anim("ojos").GetBool("Cicloo"));
  EXPECT_EQ(anim("ojos").currentState(), "loop");
  std::vector<float> ys;
  // 120 frames are two passes of the one second clip.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    ys.push_back(pupil->transform().localPosition().y);
  }
  const auto [lo, hi] = std::minmax_element(ys.begin(), ys.end());
  // The track is relative, so its offsets of 0 to 10 are added to the pupil's own y of 2.
  EXPECT_NEAR(*lo, 2, 0.5f);
  EXPECT_NEAR(*hi, 12, 0.5f);
  EXPECT_GE(std::count_if(ys.begin(), ys.end(), [](float y) { return y > 11; }), 2) << "it loops";
  // Relative rotation keeps the half turn about y (the mirrored eye).
  EXPECT_NEAR(std::fabs(eyes->transform().rotation().y), 1, 0.1f);

  anim("ojos").SetBool("Cicloo", false);
  Frames(1);
  EXPECT_EQ(anim("ojos").currentState(), "still");
  EXPECT_EQ(pupil->transform().localPosition(), (Vec3{1, 2, 0}));
  const Quat q = eyes->transform().localRotation();
  // The dot product of two unit quaternions is 1 or -1 when they are the same rotation, since q
  // and -q turn alike; hence the absolute value.
  EXPECT_NEAR(std::fabs(q.x * restRotation.x + q.y * restRotation.y + q.z * restRotation.z + q.w * restRotation.w), 1,
              1e-5);
  Frames(45);
  EXPECT_EQ(pupil->transform().localPosition(), (Vec3{1, 2, 0}));

  anim("ojos").SetBool("Cicloo", true);
  Frames(16);
  EXPECT_GT(pupil->transform().localPosition().y, 2.5f);
}

TEST_F(AnimatorTest, WithALoopStepLoopsMoveOnlyAtItsMultiplesAndSayWhenTheyMoveNext) {
  GameObject* pupil = Obj("pupil");
  Animator::SetLoopStep(0.1);
  struct Reset {
    ~Reset() { Animator::SetLoopStep(0); }
  } reset;
  Frames(1);  // posed at a sample
  // Frames of 1/60 s: the pose changes only when the loop's time crosses a
  // tenth, and the next change is announced for that moment.
  float last = pupil->transform().localPosition().y;
  int changes = 0;
  for (int i = 0; i < 60; ++i) {
    const double holds = anim("ojos").SecondsPoseHolds();
    const float before = anim("ojos").stateTime();
    EXPECT_GT(holds, 0) << "a stepped loop always holds until its next sample";
    EXPECT_LE(holds, 0.1 + 1e-4);
    Frames(1);
    const float y = pupil->transform().localPosition().y;
    if (y != last) {
      ++changes;
      // A change comes in the first frame at or past the announced time.
      EXPECT_GE(anim("ojos").stateTime() - before + 1e-4, holds);
    }
    last = y;
  }
  EXPECT_GE(changes, 9);
  EXPECT_LE(changes, 11) << "one pose a tenth of a second, not one a frame";
  // The one-shot clips still move every frame.
  GameObject* panel = Obj("Panel");
  anim("Panel").SetTrigger("isClose");
  Frames(2);
  const float a = panel->transform().localScale().x;
  Frames(1);
  EXPECT_LT(panel->transform().localScale().x, a);
}

TEST_F(AnimatorTest, AnimatorWithoutStatesOnlyLogs) {
  GameObject* go = scene().CreateObject("Canvas");
  go->transform().SetLocalPosition({1, 2, 3});
  auto& a = go->AddComponent<Animator>();
  Frames(1);
  EXPECT_TRUE(Log::Contains("no animation detected"));
  // Empties the log so that the next check can only be met by a line written after the trigger is
  // set.
  Log::Clear();
  a.SetTrigger("isHide");
  Frames(10);
  EXPECT_TRUE(Log::Contains("Canvas: no animation detected (trigger isHide)"));
  EXPECT_EQ(a.currentState(), "");
  EXPECT_EQ(go->transform().localPosition(), (Vec3{1, 2, 3}));
}

TEST_F(AnimatorTest, MalformedAnimationDataIsRejectedWithTheReason) {
  struct Case {
    const char* body;
    const char* message;
  };
  const Case cases[] = {
      {R"(<state name="a" clip="nope"/>)", "no clip \"nope\""},
      {R"(<clip name="c"><track property="size" keys="0:1"/></clip>)", "unknown property \"size\""},
      {R"(<clip name="c"><track property="scale" keys="0:1,1"/></clip>)", "needs 3 number(s)"},
      {R"(<clip name="c"><track property="alpha" keys="0.5:1; 0.1:0"/></clip>)", "time order"},
      {R"(<clip name="c"><track property="alpha" keys="1"/></clip>)", "is not time:value"},
      {R"(<state name="a"/><transition to="b" trigger="t"/>)", "no such state"},
      {R"(<state name="a"/><transition to="a"/>)", "needs a trigger or a bool"},
      {R"(<state name="a" next="z"/>)", "no next state"},
      {R"(<clip name="c" loop="true"><track property="alpha" keys="0:1"/></clip>)", "needs a length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    std::string xml =
        std::string(R"(<scene name="bad"><object name="x"><Animator>)") + c.body + "</Animator></object></scene>";
    auto r = SceneLoader::LoadString(scene(), xml, "bad.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
  }
}

// A blink drawn as poses of whatever sprite the eye shows: variant keys step,
// a sprite without that pose is drawn as it is, the sprite the app reads
// back never changes (another one chosen mid-blink closes in its own poses),
// and leaving the state draws the sprite itself again.
class AnimatorVariantTest : public SceneTest {};

TEST_F(AnimatorVariantTest, PosesAreVariantsOfTheShownSpriteWhichStaysAsChosen) {
  const char* xml = R"(<scene name="v">
    <object name="Eye" size="10,10"><Image sprite="Sprites/ojos/ojos_0"/>
      <Animator default="blink">
        <clip name="b" length="1" loop="true"><track property="variant" keys="0:; 0.5:~2; 0.75:~9"/></clip>
        <state name="rest"/><state name="blink" clip="b"/>
        <transition to="rest" trigger="stop"/>
      </Animator>
    </object></scene>)";
  auto r = SceneLoader::LoadString(scene(), xml, "variant.xml");
  ASSERT_TRUE(r.ok) << r.error;
  Image* img = scene().Find("Eye")->GetComponent<Image>();
  Animator* anim = scene().Find("Eye")->GetComponent<Animator>();
  ASSERT_TRUE(img->sprite && img->drawnSprite());
  Frames(1);
  EXPECT_EQ(img->drawnSprite()->name, "ojos_0");
  Frames(33);  // 0.55 s
  EXPECT_EQ(img->variant, "~2");
  EXPECT_EQ(img->drawnSprite()->name, "ojos_0~2");
  EXPECT_EQ(img->sprite->name, "ojos_0") << "the chosen sprite is untouched";
  EXPECT_GT(anim->SecondsPoseHolds(), 0.1);
  EXPECT_LE(anim->SecondsPoseHolds(), 0.75 - 0.55 + 1e-3) << "the pose holds until the next key";
  img->sprite = Resources::LoadSprite("Sprites/ojos/ojos_1");
  Frames(1);
  EXPECT_EQ(img->drawnSprite()->name, "ojos_1~2");
  Frames(14);  // 0.8 s: a pose the folder has no sprite for
  EXPECT_EQ(img->variant, "~9");
  EXPECT_EQ(img->drawnSprite()->name, "ojos_1");
  anim->SetTrigger("stop");
  Frames(1);
  EXPECT_EQ(img->variant, "");
  EXPECT_EQ(img->sprite->name, "ojos_1");
  EXPECT_EQ(img->drawnSprite(), img->sprite.get());
}

}  // namespace
}  // namespace tav::test
