#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    SceneLoader::SetAssetDir(dir_.string());
  }
  void TearDown() override {
    SceneLoader::SetAssetDir(previous_);
    fs::remove_all(dir_);
    SceneTest::TearDown();
  }
  void Write(const std::string& name, const std::string& xml) {
    std::ofstream(dir_ / "scenes" / (name + ".xml")) << xml;
  }
  std::string previous_;
  fs::path dir_;
};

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
    if (scene().name() != "One") return;
    SceneManager::LoadScene("Two");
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
