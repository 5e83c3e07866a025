#include <gtest/gtest.h>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class SceneFile : public SceneTest {};

// Hero names Sidekick before it is declared, and Sidekick is inactive, so both references need a
// lookup over the finished tree that includes inactive objects. The escaped ampersand checks that
// attribute text is decoded.
const char* kScene = R"(<scene name="Tiny">
  <object name="Root" pos="540,960,0" size="1080,1920">
    <object name="Hero" tag="player" euler="0,0,120" scale="2,2,1">
      <Recorder speed="2.5" lives="3" brave="true" title="Ana &amp; Bo" home="1,2,3" tint="1,0.5,0,1"
                buddy="Sidekick" buddyRecorder="Sidekick" words="a|b|c"/>
    </object>
    <object name="Sidekick" active="false">
      <Recorder>
        <onHit target="Hero" component="Recorder" method="Say" string="ouch"/>
        <onHit target="Hero" component="Recorder" method="Count" int="7"/>
        <onHit target="Hero" component="Recorder" method="Scale" float="0.5"/>
        <onHit target="Hero" component="Recorder" method="Flag" bool="true"/>
        <onHit target="Hero" component="Recorder" method="Ping"/>
      </Recorder>
    </object>
  </object>
</scene>)";

TEST_F(SceneFile, FieldsReferencesAndBoundCallsReachTheirTargets) {
  SceneLoadResult r = SceneLoader::LoadString(scene(), kScene, "tiny.xml");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(scene().name(), "Tiny");
  GameObject* hero = scene().Find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tag(), "player");
  EXPECT_NEAR(hero->transform().localEulerAngles().z, 120, 1e-3);
  auto* rec = hero->GetComponent<Recorder>();
  ASSERT_NE(rec, nullptr);
  EXPECT_FLOAT_EQ(rec->speed, 2.5f);
  EXPECT_EQ(rec->lives, 3);
  EXPECT_TRUE(rec->brave);
  EXPECT_EQ(rec->title, "Ana & Bo");
  EXPECT_EQ(rec->home, Vec3(1, 2, 3));
  EXPECT_EQ(rec->tint, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(rec->words, (std::vector<std::string>{"a", "b", "c"}));
  // Sidekick is inactive, so the search has to include inactive objects.
  GameObject* side = scene().FindIncludingInactive("Sidekick");
  EXPECT_EQ(rec->buddy.get(), side) << "references reach inactive objects";
  EXPECT_EQ(rec->buddyRecorder.get(), side->GetComponent<Recorder>());

  Journal().clear();
  // The bound calls run in the order of the text, each with the argument its attribute gave, even
  // though the component that owns the event sits on an inactive object.
  side->GetComponent<Recorder>()->onHit.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hero:Say:ouch", "Hero:Count:7", "Hero:Scale:0.500000",
                                                 "Hero:Flag:true", "Hero:Ping"}));
}

TEST_F(SceneFile, AHandlerThatDestroysItsOwnObjectOutsideAFrameIsSafe) {
  ASSERT_TRUE(SceneLoader::LoadString(scene(), R"(<scene><object name="bomb"><Recorder>
      <onHit target="bomb" component="Recorder" method="Vanish"/>
      <onHit target="bomb" component="Recorder" method="Ping"/>
    </Recorder></object></scene>)",
                                      "bomb.xml")
                  .ok);
  Ref<GameObject> bomb = scene().Find("bomb");
  auto* rec = bomb->GetComponent<Recorder>();
  bool listenerRan = false;
  rec->onHit.AddListener([&] { listenerRan = true; });
  rec->onHit.Invoke();  // under ASan a use-after-free shows here
  EXPECT_TRUE(listenerRan) << "the rest of the press still runs";
  EXPECT_FALSE(bomb);
  EXPECT_TRUE(scene().roots().empty()) << "freed once the handlers are done";
}

TEST_F(SceneFile, AwakeRunsAfterTheWholeTreeIsBuilt) {
  ASSERT_TRUE(SceneLoader::LoadString(scene(), kScene, "tiny.xml").ok);
  // Both components were awoken once, after every reference was resolved.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Hero:Awake"), 1);
  // Being inactive does not hold back Awake, only OnEnable.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sidekick:Awake"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Sidekick:OnEnable"), 0);
}

TEST_F(SceneFile, ErrorsNameFileLineAndProblemAndLeaveNothingBehind) {
  struct Case {
    const char* xml;
    const char* expected;
  } cases[] = {
      {"<scene>\n<object name=\"a\">\n<Recorder speed=\"fast\"/>\n</object></scene>",
       "bad.xml:3: Recorder.speed: not a number"},
      {"<scene>\n<object name=\"a\">\n  <Nope/>\n</object></scene>", "bad.xml:3: unknown component type <Nope>"},
      {"<scene>\n<object name=\"a\">\n<Recorder colour=\"1\"/></object></scene>",
       "bad.xml:3: Recorder has no field \"colour\""},
      {"<scene>\n<object name=\"a\">\n<Recorder buddy=\"ghost\"/></object></scene>",
       "bad.xml:3: reference to a missing object \"ghost\""},
      {"<scene>\n<object name=\"a\">\n\n<Recorder><onHit target=\"a\" component=\"Recorder\" method=\"Say\" "
       "int=\"1\"/></Recorder></object></scene>",
       "bad.xml:4: Recorder.onHit: argument of Recorder.Say has the wrong type"},
      {"<scene>\n<object name=\"a\">\n</scene>", "bad.xml:3: "},
      {"<scene>\n<object>\n</object></scene>", "bad.xml:2: an object needs a name"},
      {"<world/>", "bad.xml:1: the root element must be <scene>"},
  };
  for (const auto& c : cases) {
    SceneLoadResult r = SceneLoader::LoadString(scene(), c.xml, "bad.xml");
    EXPECT_FALSE(r.ok) << c.xml;
    EXPECT_EQ(r.error.rfind(c.expected, 0), 0u) << "got: " << r.error;
    EXPECT_TRUE(scene().roots().empty()) << c.xml;
  }
}

TEST_F(SceneFile, TemplatesInstantiateAsIndependentTreesWithCopySuffix) {
  std::string err;
  auto tpl = Template::FromString("card", R"(<template><object name="card" size="10,20">
      <object name="label"><Recorder buddy="card" title="x"/></object>
    </object></template>)",
                                  err);
  ASSERT_TRUE(tpl) << err;
  GameObject* parent = scene().CreateObject("parent");
  GameObject* one = scene().Instantiate(tpl, parent);
  GameObject* two = scene().Instantiate(tpl, parent, "second");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->name(), "card(Clone)");
  EXPECT_EQ(two->name(), "second");
  auto* r1 = one->FindChild("label")->GetComponent<Recorder>();
  auto* r2 = two->FindChild("label")->GetComponent<Recorder>();
  EXPECT_EQ(r1->buddy.get(), one) << "references inside a template resolve inside the instance";
  EXPECT_EQ(r2->buddy.get(), two);
  r1->title = "changed";
  EXPECT_EQ(r2->title, "x");
  scene().Destroy(one);
  EXPECT_EQ(parent->childCount(), 1u);
  EXPECT_EQ(r2->buddy.get(), two);
}

}  // namespace
}  // namespace tav::test
