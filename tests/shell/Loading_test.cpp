#include "shell/Loading.h"

#include <set>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "shell/ShellFixture.h"

namespace tav::test {
namespace {

TEST(LoadingLabel, PercentInItsShortestFormCutToThreeCharactersWhenLong) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0%"},  {0.05f, "5%"},    {0.1f, "10%"},  {0.25f, "25%"},  {0.4537f, "45."}, {0.125f, "12."},
      {0.5f, "50%"}, {0.8999f, "89."}, {0.9f, "100%"}, {0.95f, "100%"}, {1.0f, "100%"},
  };
  for (const auto& [p, label] : cases) EXPECT_EQ(Loading::TextoPorcentaje(p), label) << "progress " << p;
}

class LoadingScreen : public ShellTest {};

TEST_F(LoadingScreen, ShowsTheProgressFrameByFrameThenTheEditorTakesOver) {
  ASSERT_TRUE(SceneManager::LoadScene("Loading").ok);
  std::vector<std::pair<std::string, float>> shown;
  for (int i = 0; i < 200 && Scene::Current().name() == "Loading"; ++i) {
    Frames(1);
    if (GameObject* bar = Obj("progressImage"))
      shown.emplace_back(TextOf("percentText"), bar->GetComponent<Image>()->fillAmount);
  }
  ASSERT_EQ(Scene::Current().name(), "Editor");
  EXPECT_NE(Obj("ControlJuego"), nullptr);
  EXPECT_EQ(Obj("Loading"), nullptr);

  ASSERT_GE(shown.size(), 2u);
  std::set<std::string> partWay;
  float last = 0;
  for (const auto& [label, fill] : shown) {
    EXPECT_GE(fill, last) << "the bar never goes back";
    last = fill;
    if (fill < Loading::kListo) {
      EXPECT_EQ(label, Loading::TextoPorcentaje(fill));
      if (fill > 0) partWay.insert(label);
    }
  }
  EXPECT_GE(partWay.size(), 3u) << "the editor is built over several frames, so the bar moves";
  EXPECT_EQ(shown.back().first, "100%");
  EXPECT_FLOAT_EQ(shown.back().second, 1.0f);
}

TEST_F(LoadingScreen, ASceneThatCannotBeLoadedBringsBackTheStartScreen) {
  ASSERT_TRUE(SceneManager::LoadScene("Loading").ok);
  // Replaced before any frame runs on the loading screen.
  Obj("Loading")->GetComponent<Loading>()->sceneToLoad = "NoSuchScene";
  for (int i = 0; i < 30 && Scene::Current().name() != "Start"; ++i) Frames(1);
  EXPECT_EQ(Scene::Current().name(), "Start");
  EXPECT_TRUE(Log::Contains("NoSuchScene cannot be loaded"));
}

}  // namespace
}  // namespace tav::test
