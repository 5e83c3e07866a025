// The desktop rewarded adverts: readiness a moment after initialisation, the
// house advert overlay watched to the end or closed, no overlay, scripted
// outcomes, and a scene unloaded while the advert shows.
#include "platform/services/HouseAds.h"

#include <gtest/gtest.h>

#include "platform/app/ScenarioHooks.h"
#include "platform/services/AnuncioCasa.h"
#include "platform/ui/Button.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

const char* kOverlay = R"(
  <object name="Canvas" pos="540,960,0" size="1080,1920">
    <object name="anuncio" size="1080,1920" active="false">
      <Image/>
      <AnuncioCasa duracion="15" contador="cuenta" barra="barra" escaparate="vitrina"/>
      <object name="cuenta" size="400,80"><Text/></object>
      <object name="barra" size="400,20"><Image type="filled"/></object>
      <object name="vitrina" pos="0,100,0" size="200,200"><Image/></object>
      <object name="cerrar" pos="400,800,0" size="100,100">
        <Image/><Button><onClick target="anuncio" component="AnuncioCasa" method="Cerrar"/></Button>
      </object>
    </object>
  </object>)";

class HouseAdsTest : public UiTest {
 protected:
  void Seconds(float s) {
    int n = static_cast<int>(s * 60.0f + 0.5f);
    for (int i = 0; i < n; ++i) Step();
  }
  void ShowOne() {
    ads.Show("rewardedVideo", [this](ShowResult r) { results.push_back(r); });
  }
  bool OverlayShown() { return Obj("anuncio")->activeSelf(); }

  HouseAds ads;
  std::vector<ShowResult> results;
};

TEST_F(HouseAdsTest, ReadyAMomentAfterInitialisation) {
  Load(kOverlay);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Initialize("4817293", false);
  EXPECT_EQ(ads.gameId(), "4817293");
  EXPECT_FALSE(ads.testMode());
  Seconds(0.3f);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  Seconds(0.3f);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(HouseAdsTest, WatchedToTheEndReportsFinishedOnce) {
  Load(kOverlay);
  ads.Initialize("id", false);
  Seconds(1);
  ShowOne();
  EXPECT_TRUE(OverlayShown());
  EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "not ready while one shows";
  EXPECT_EQ(Obj("cuenta")->GetComponent<Text>()->text, "Reward in 15s");
  Seconds(10);
  EXPECT_EQ(Obj("cuenta")->GetComponent<Text>()->text, "Reward in 5s");
  EXPECT_NEAR(Obj("barra")->GetComponent<Image>()->fillAmount, 10.0f / 15.0f, 0.01f);
  EXPECT_TRUE(results.empty());
  Seconds(5.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], ShowResult::Finished);
  EXPECT_FALSE(OverlayShown());
  Seconds(1);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(HouseAdsTest, ClosedEarlyReportsSkipped) {
  Load(kOverlay);
  ads.Initialize("id", false);
  Seconds(1);
  ShowOne();
  Seconds(3);
  ASSERT_TRUE(es().Press(*Obj("cerrar")->GetComponent<Button>()));
  Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], ShowResult::Skipped);
  EXPECT_FALSE(OverlayShown());
  // The showcase is back where the scene put it.
  EXPECT_EQ(Obj("vitrina")->transform().localPosition(), Vec3(0, 100, 0));
}

TEST_F(HouseAdsTest, WithoutAnOverlayReportsFailedAtOnce) {
  Load(R"(<object name="nada"/>)");
  ads.Initialize("id", false);
  Seconds(1);
  ShowOne();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], ShowResult::Failed);
}

TEST_F(HouseAdsTest, ScriptedOutcomesAnswerTheNextAdvertAtOnce) {
  Load(kOverlay);
  struct Case {
    const char* outcome;
    ShowResult r;
  } cases[] = {{"finished", ShowResult::Finished}, {"skipped", ShowResult::Skipped}, {"failed", ShowResult::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outcome);
    results.clear();
    ASSERT_EQ(ads.ScriptNext(c.outcome), "");
    EXPECT_TRUE(ads.IsReady("rewardedVideo")) << "ready even before initialisation";
    ShowOne();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.r);
    EXPECT_FALSE(OverlayShown());
  }
  ads.Initialize("id", false);
  Seconds(1);
  ASSERT_EQ(ads.ScriptNext("not-ready"), "");
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(ads.IsReady("rewardedVideo")) << "only the next check";
  EXPECT_NE(ads.ScriptNext("maybe"), "");
}

TEST_F(HouseAdsTest, ScenarioCommandReachesTheCurrentService) {
  RewardedAds::SetCurrent(nullptr);
  InstallRewardedAdsScenarioHook();
  ASSERT_TRUE(GetScenarioHooks().nextAd);
  EXPECT_EQ(GetScenarioHooks().nextAd("skipped"), "");
  std::vector<ShowResult> got;
  RewardedAds::Current().Show("rewardedVideo", [&](ShowResult r) { got.push_back(r); });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], ShowResult::Skipped);
  RewardedAds::SetCurrent(nullptr);
}

TEST_F(HouseAdsTest, SceneUnloadedWhileShowingDropsTheResult) {
  Load(kOverlay);
  ads.Initialize("id", false);
  Seconds(1);
  ShowOne();
  scene().Clear(true);
  EXPECT_EQ(AnuncioCasa::Instance(), nullptr);
  Seconds(20);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace tav::test
