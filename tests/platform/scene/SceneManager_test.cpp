#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

class SceneManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    previous_ = SceneLoader::AssetDir();
    dir_ = fs::temp_directory_path() / ("tav_scenes_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "scenes");
    Write("One", R"(<scene name="One"><object name="a"><Recorder/></object>
                   <object name="keeper" persistent="true"/></scene>)");
    Write("Two", R"(<scene name="Two"><object name="b"><Recorder/></object></scene>)");
    // References across the tree, to a persistent object of the scene before
    // and inside a template instance; nesting; inactive objects.
    Write("Big", R"(<scene name="Big">
      <object name="root"><Recorder buddy="keeper" buddyRecorder="leaf" title="root"/>
        <object name="mid" active="false"><Recorder buddy="root/card"/>
          <object name="leaf" pos="1,2,3"><Recorder/></object>
        </object>
        <instance template="card" name="card" pos="5,0,0"/>
        <object name="tail" tag="panel"><Recorder buddy="face"/></object>
      </object>
      <object name="second"><Recorder buddy="mid"/></object>
    </scene>)");
    fs::create_directories(dir_ / "templates");
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // load reads it.
    std::ofstream(dir_ / "templates" / "card.xml")
        << R"(<template><object name="card"><Recorder buddy="face"/><object name="face"><Recorder/></object></object></template>)";
    // The next three files each fail differently: an unknown component type, XML that is not well
    // formed, and a reference to a name that does not exist.
    Write("Unknown", R"(<scene name="Unknown"><object name="x"><NoSuchThing/></object><object name="y"/></scene>)");
    Write("Malformed", R"(<scene name="Malformed"><object name="x"></scene>)");
    Write("Dangling", R"(<scene name="Dangling"><object name="x"><Recorder buddy="nobody"/></object></scene>)");
    SceneLoader::SetAssetDir(dir_.string());
    // A card template cached under another asset directory could otherwise be used in place of the
    // one just written.
    Template::ClearCache();
  }
  // Restores the global budget, cache and asset directory before the files are deleted, so no
  // later test looks for scenes in a directory that is gone.
  void TearDown() override {
    SceneManager::SetBackgroundBudget(0.004, 16);
    Template::ClearCache();
    SceneLoader::SetAssetDir(previous_);
    fs::remove_all(dir_);
    SceneTest::TearDown();
  }
  void Write(const std::string& name, const std::string& xml) {
    std::ofstream(dir_ / "scenes" / (name + ".xml")) << xml;
  }
  // The tree as text: path, tag, active flag, position, and each
  // recorder's references by path.
  std::string Tree() {
    // References are written as paths, not addresses, so two separately built trees give the same
    // text exactly when their links lead to the same places. Empty references are left out.
    std::string out;
    scene().Walk([&](GameObject* g) {
      out += g->Path() + " tag=" + g->tag() + (g->activeSelf() ? "" : " off");
      Vec3 p = g->transform().localPosition();
      out += " pos=" + std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
      for (auto* r : g->GetComponents<Recorder>()) {
        out += " [" + r->title;
        if (r->buddy) out += " buddy=" + r->buddy->Path();
        if (r->buddyRecorder) out += " buddyRecorder=" + r->buddyRecorder->gameObject()->Path();
        out += "]";
      }
      out += "\n";
      // Returning true keeps the walk going through the rest of the tree.
      return true;
    });
    return out;
  }
  // Runs frames as the runner does (Pump, then the frame) until `done` or
  // `limit` frames; returns how many ran.
  template <class Done>
  int PumpUntil(Done done, int limit = 200) {
    // The condition is tested before each frame, so one that already holds runs no frames. The
    // limit ends the loop when a load never gets there, and the caller's own checks then fail.
    int n = 0;
    while (!done() && n < limit) {
      SceneManager::Pump();
      Frames(1);
      ++n;
    }
    return n;
  }
  std::string previous_;
  fs::path dir_;
};

TEST_F(SceneManagerTest, BackgroundLoadBuildsInSlicesOffTheLiveTreeAndEndsWithTheSameTreeAsALoad) {
  // Scene One comes first because it supplies the persistent "keeper" that Big refers to.
  ASSERT_TRUE(SceneManager::LoadScene("One").ok);
  ASSERT_TRUE(SceneManager::LoadScene("Big").ok);
  const std::string expected = Tree();
  // These two checks make sure the expected text holds the template's inner object and the link to
  // the kept object; otherwise two trees that both lack them would still compare equal.
  ASSERT_NE(expected.find("root/card/face"), std::string::npos);
  ASSERT_NE(expected.find("buddy=keeper"), std::string::npos);
  ASSERT_TRUE(SceneManager::LoadScene("Two").ok);  // "keeper" stays
  Journal().clear();

  SceneManager::SetBackgroundBudget(1.0, 2);  // two elements a frame on the virtual clock
  auto op = SceneManager::LoadSceneAsync("Big");
  op->allowSceneActivation = false;
  // Watches the recorder of scene Two: its update count shows that the old scene keeps running,
  // and the Ref shows later that it was destroyed.
  Ref<Recorder> a = scene().Find("b")->GetComponent<Recorder>();
  int before = a->updates;
  float last = 0;
  int frames = PumpUntil([&] {
    EXPECT_GE(op->progress, last);
    last = op->progress;
    return op->progress >= 0.9f;
  });
  // Seven elements at two a frame need 4 frames, the last with a single element.
  EXPECT_GE(frames, 4) << "seven elements two at a time take several frames";
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(scene().name(), "Two");
  EXPECT_EQ(scene().FindIncludingInactive("root"), nullptr) << "nothing of the new scene is in the live tree yet";
  EXPECT_EQ(a->updates - before, frames) << "the old scene kept running every frame";
  // Only object "b" of the old scene may have written here. An entry from any other object would
  // mean that part of the new tree woke too early.
  for (const std::string& line : Journal())
    EXPECT_EQ(line.rfind("b:", 0), 0u) << line << ": nothing built wakes before it takes over";

  op->allowSceneActivation = true;
  PumpUntil([&] { return op->isDone; }, 5);
  ASSERT_TRUE(op->isDone);
  EXPECT_TRUE(op->error.empty()) << op->error;
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(scene().name(), "Big");
  EXPECT_FALSE(a) << "the old scene is gone";
  EXPECT_EQ(Tree(), expected);
  // The background load must also run the callbacks, which the comparison of the tree text cannot
  // show.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "leaf:Awake"), Journal().end());
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "face:OnEnable"), Journal().end());
  EXPECT_EQ(std::find(Journal().begin(), Journal().end(), "leaf:OnEnable"), Journal().end())
      << "an object under an inactive parent wakes but is not enabled";
}

TEST_F(SceneManagerTest, BackgroundLoadThatFailsLeavesTheCurrentSceneAsItWas) {
  const struct {
    const char* scene;
    const char* error;
  } cases[] = {
      {"Missing", "no scene file"},
      {"Malformed", "Malformed.xml:1:"},
      {"Unknown", "unknown component type <NoSuchThing>"},
      {"Dangling", "reference to a missing object \"nobody\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Reloaded for every case, so each failure is measured against the same starting scene.
    ASSERT_TRUE(SceneManager::LoadScene("One").ok);
    auto op = SceneManager::LoadSceneAsync(c.scene);
    // A failed load also ends with isDone set; the error text is what tells it from a success.
    PumpUntil([&] { return op->isDone; });
    ASSERT_TRUE(op->isDone);
    EXPECT_NE(op->error.find(c.error), std::string::npos) << op->error;
    if (std::string(c.scene) != "Dangling") {
      EXPECT_EQ(scene().name(), "One");
      EXPECT_NE(scene().Find("a"), nullptr);
    }
    EXPECT_EQ(scene().FindIncludingInactive("x"), nullptr) << "nothing half-built is left behind";
    EXPECT_EQ(scene().FindIncludingInactive("y"), nullptr);
  }
}

TEST_F(SceneManagerTest, APreparedLoadBuiltOnAnotherThreadGivesTheTreeAndErrorsOfALoad) {
  ASSERT_TRUE(SceneManager::LoadScene("One").ok);
  ASSERT_TRUE(SceneManager::LoadScene("Big").ok);
  const std::string expected = Tree();
  ASSERT_TRUE(SceneManager::LoadScene("Two").ok);  // "keeper" stays
  Journal().clear();
  std::shared_ptr<StagedScene> staged;
  std::string error;
  std::thread([&] { staged = SceneManager::Prepare("Big", error); }).join();
  ASSERT_TRUE(staged) << error;
  EXPECT_TRUE(Journal().empty()) << Journal().front() << ": nothing wakes before it is put in place";
  EXPECT_NE(scene().Find("b"), nullptr);
  ASSERT_TRUE(SceneManager::LoadPrepared("Big", *staged).ok);
  EXPECT_EQ(scene().name(), "Big");
  EXPECT_EQ(Tree(), expected);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "leaf:Awake"), Journal().end());

  const struct {
    const char* scene;
    const char* error;
  } cases[] = {
      {"Missing", "Missing.xml:0: cannot open the scene file"},
      {"Malformed", "Malformed.xml:1:"},
      {"Unknown", "unknown component type <NoSuchThing>"},
      {"Dangling", "reference to a missing object \"nobody\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(SceneManager::LoadScene("Two").ok);
    std::string loadError = SceneManager::LoadScene(c.scene).error, prepareError;
    ASSERT_TRUE(SceneManager::LoadScene("Two").ok);
    staged = SceneManager::Prepare(c.scene, prepareError);
    if (staged) prepareError = SceneManager::LoadPrepared(c.scene, *staged).error;
    EXPECT_NE(prepareError.find(c.error), std::string::npos) << prepareError;
    EXPECT_EQ(prepareError, loadError);
  }
}

TEST_F(SceneManagerTest, LoadReplacesObjectsButKeepsPersistentOnes) {
  ASSERT_TRUE(SceneManager::LoadScene("One").ok);
  Ref<GameObject> keeper = scene().Find("keeper");
  ASSERT_TRUE(keeper);
  ASSERT_TRUE(SceneManager::LoadScene("Two").ok);
  EXPECT_EQ(scene().name(), "Two");
  EXPECT_EQ(scene().Find("a"), nullptr);
  EXPECT_NE(scene().Find("b"), nullptr);
  EXPECT_TRUE(keeper) << "a persistent object survives the load";
  EXPECT_FALSE(SceneManager::LoadScene("Missing").ok);
}

TEST_F(SceneManagerTest, LoadDuringAFrameHappensAtItsEnd) {
  ASSERT_TRUE(SceneManager::LoadScene("One").ok);
  bool sawOldSceneAfterCall = false;
  int hook = scene().AddHook(Scene::Phase::PostUpdate, [&] {
    // Once Two has taken over, the hook does nothing, so it cannot ask for another load.
    if (scene().name() != "One") return;
    SceneManager::LoadScene("Two");
    // Looks for the old object straight after the call, still inside the frame, where the swap
    // must not have happened yet.
    sawOldSceneAfterCall = scene().Find("a") != nullptr;
  });
  Frames(1);
  scene().RemoveHook(hook);
  EXPECT_TRUE(sawOldSceneAfterCall);
  EXPECT_EQ(scene().name(), "Two");
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(SceneManager::LoadScene("One").ok);
  auto op = SceneManager::LoadSceneAsync("Two");
  op->allowSceneActivation = false;
  float last = 0;
  // Ten frames give this tiny scene ample time to finish, so staying at 0.9 comes from the hold
  // and not from unfinished work.
  for (int i = 0; i < 10; ++i) {
    SceneManager::Pump();
    Frames(1);
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(scene().name(), "One");
  op->allowSceneActivation = true;
  // Three frames at most: the scene is already prepared, so allowing it should lead to the swap
  // almost at once.
  for (int i = 0; i < 3 && !op->isDone; ++i) {
    SceneManager::Pump();
    Frames(1);
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(scene().name(), "Two");
}

}  // namespace
}  // namespace tav::test
