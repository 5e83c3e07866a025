// Rewarded adverts on the real Editor scene: the coin-advert allowance as a
// table of (stored count, wait) -> outcome, the results, and the chest advert.
#include <cmath>

#include "economy/AdsController.h"
#include "economy/EconomyFixture.h"

namespace tav::test {
namespace {

// The tests answer each advert themselves through `ads`, the fake service set up by the fixture: a
// press only gets an advert shown, and coins and counts move when Complete delivers the result.
class AdsTest : public EconomyTest {
 protected:
  // A coin advert through the top-bar button, answered with `r`.
  void WatchCoinAdvert(ShowResult r) {
    // The count before the press tells a shown advert from a refused press, which would leave
    // nothing for Complete to answer. A failed ASSERT here returns from this helper only, so the
    // calling test still runs on.
    size_t before = ads->shown.size();
    Press("btnAnuncio");
    ASSERT_EQ(ads->shown.size(), before + 1) << "no advert was shown";
    ASSERT_TRUE(ads->Complete(r));
    Frames(1);
  }
  // Joins both lines of the confirmation panel, so that one string in a test covers title and
  // body.
  static std::string Message() {
    return Line("panelConfirmacion", "texto1") + " / " + Line("panelConfirmacion", "texto2");
  }
};

// The fixture installs the fake before the scene loads, so the single initialisation counted here
// is the one made during start-up.
TEST_F(AdsTest, ServiceIsInitialisedWithTheGameIdentifierAndTestModeOff) {
  EXPECT_EQ(ads->initializations, 1);
  EXPECT_EQ(ads->gameId, AdsController::GameId());
  EXPECT_FALSE(ads->gameId.empty());
  EXPECT_FALSE(ads->testMode);
  EXPECT_FALSE(AdsController::ischest);
}

TEST_F(AdsTest, CoinButtonTable) {
  const uint64_t now = T0() + 48 * kHour;
  struct Case {
    const char* name;
    int count;
    std::optional<uint64_t> waitStart;
    bool shown;
    const char* message;  // nullptr: none
    int countAfter;
    bool waitStartsNow;
  } cases[] = {
      {"open", 0, std::nullopt, true, nullptr, 0, false},
      {"open, four watched", 4, std::nullopt, true, nullptr, 4, false},
      {"limit reached", 5, std::nullopt, false, "Comeback tomorrow! / Time left: 24H00m00s", 5, true},
      {"one hour into the wait", 5, now - kHour, false, "Comeback tomorrow! / Time left: 23H00m00s", 0, false},
      {"23h59m59s into the wait", 0, now - 86'399 * kTicksPerSecond, false, "Comeback tomorrow! / Time left: 0H00m01s",
       0, false},
      {"wait over, count reset during it", 0, now - 25 * kHour, true, nullptr, 0, false},
      {"wait over, no press during it", 5, now - 25 * kHour, false, "Comeback tomorrow! / Time left: 24H00m00s", 5,
       true},
      {"clock set earlier than the wait start", 0, now + kHour, true, nullptr, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PreferenceStore::Current().SetInt("anuncios__disponibles", c.count));
    std::string stored = c.waitStart ? Ticks(*c.waitStart) : "0";
    ASSERT_TRUE(PreferenceStore::Current().SetString("Tiempo_Espera", stored));
    Restart();
    Time::SetWallClockTicks(now);
    Obj("panelCofre")->SetActive(true);
    size_t shown = ads->shown.size();

    Ads().ShowRewardedAd(false);  // no frame in between: the clock reads `now`

    EXPECT_EQ(ads->shown.size(), shown + (c.shown ? 1 : 0));
    EXPECT_EQ(Shown("panelConfirmacion"), c.message != nullptr);
    if (c.message) {
      EXPECT_EQ(Message(), c.message);
      EXPECT_FALSE(Shown("panelCofre"));
    }
    EXPECT_EQ(PrefInt("anuncios__disponibles"), c.countAfter);
    EXPECT_EQ(PrefText("Tiempo_Espera"), c.waitStartsNow ? Ticks(now) : stored);
    if (c.shown) ads->Complete(ShowResult::Skipped);
    Obj("panelConfirmacion")->SetActive(false);
  }
}

TEST_F(AdsTest, FiveAdvertsPayOneHundredFiftyThenTheWaitThenFiveMore) {
  for (int i = 1; i <= 5; ++i) {
    WatchCoinAdvert(ShowResult::Finished);
    EXPECT_EQ(PrefInt("anuncios__disponibles"), i);
  }
  // 100 coins at the start plus 5 * 30. The pop-up text below shows the last credit, not the sum.
  EXPECT_EQ(Wallet().dinero(), 250);
  EXPECT_EQ(TextOf("txtMonedas"), "250");
  EXPECT_EQ(TextOf("coinsAnimacion"), "+30");

  Log::Clear();
  Press("btnAnuncio");
  EXPECT_EQ(ads->shown.size(), 5u);
  EXPECT_EQ(Line("panelConfirmacion", "texto1"), "Comeback tomorrow!");
  std::string left = Line("panelConfirmacion", "texto2");
  // Frames may pass between the start of the wait and the text, and 5 ms are enough to turn
  // 24H00m00s into 23H59m59s.
  EXPECT_TRUE(left == "Time left: 24H00m00s" || left == "Time left: 23H59m59s") << left;
  EXPECT_TRUE(Log::Contains("you have reached your limit today!"));
  // The full wait in milliseconds: 24 * 3600 * 1000.
  EXPECT_TRUE(Log::Contains("86400000"));
  uint64_t waitStart = Ads().ultimoAnuncioVisto;
  // The field and the stored text must hold the same tick count, or a restart would continue a
  // different wait.
  EXPECT_EQ(PrefText("Tiempo_Espera"), Ticks(waitStart));
  Obj("panelConfirmacion")->SetActive(false);

  // An hour later: still waiting; the press resets the count.
  Time::SetWallClockTicks(waitStart + kHour);
  Press("btnAnuncio");
  left = Line("panelConfirmacion", "texto2");
  EXPECT_TRUE(left == "Time left: 23H00m00s" || left == "Time left: 22H59m59s") << left;
  // This reset is what makes the five adverts below possible: with the count still at 5, the first
  // press after the wait would be refused again.
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 0);
  Obj("panelConfirmacion")->SetActive(false);

  // A day later the button works again for five adverts, after a restart too.
  Time::SetWallClockTicks(waitStart + 24 * kHour + kTicksPerSecond);
  Restart();
  for (int i = 0; i < 5; ++i) WatchCoinAdvert(ShowResult::Finished);
  // 250 coins from before plus another 5 * 30.
  EXPECT_EQ(Wallet().dinero(), 400);
  EXPECT_FALSE(Shown("panelConfirmacion"));
}

TEST_F(AdsTest, UnfinishedAdvertsPayNothing) {
  struct Case {
    ShowResult r;
    const char* log;
  } cases[] = {{ShowResult::Skipped, "El ad se detuvo antes de terminar por completo."},
               {ShowResult::Failed, "Hubo un error al reproducir el ad."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ShowResultName(c.r));
    Log::Clear();
    // Opened so that the check at the end of the loop can see the advert hide it even when nothing
    // is paid.
    Obj("panelCofre")->SetActive(true);
    WatchCoinAdvert(c.r);
    EXPECT_TRUE(Log::Contains(c.log));
    EXPECT_EQ(Wallet().dinero(), 100);
    EXPECT_EQ(PrefInt("anuncios__disponibles"), 0);
    EXPECT_FALSE(Shown("panelCofre"));
  }
}

TEST_F(AdsTest, AdvertNotReadySaysSoAndCountsNothing) {
  // The fake now reports that it has no advert, so the press ends in a message and no result
  // follows that could pay.
  ads->ready = false;
  Press("btnAnuncio");
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_EQ(Message(), "Try it again / The ad is not ready!");
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 0);
  EXPECT_EQ(Wallet().dinero(), 100);
}

TEST_F(AdsTest, ChestAdvertOpensTheChestOnceMoreAndCreditsThirtyWithoutThePopUp) {
  OpenChestTab();
  Press("btnComprar");
  // Lets the chest's one-second delay run out. This first opening is free and therefore offers the
  // advert button.
  Frames(61);
  ASSERT_TRUE(Shown("adButton"));
  // Taken after the free opening, so the later check counts only the item won through the advert.
  size_t locked = cj->itemNoComprados.size();
  // A marker: the chest advert credits its coins without writing the pop-up text, so the marker
  // must survive.
  Obj("coinsAnimacion")->GetComponent<Text>()->text = "untouched";

  Press("adButton");
  // The flag is static and tells the result handler which kind of advert is finishing. The press
  // sets it and the finished result clears it.
  EXPECT_TRUE(AdsController::ischest);
  ASSERT_TRUE(ads->Complete(ShowResult::Finished));
  EXPECT_FALSE(AdsController::ischest);
  // The credit for one more opening. It stays at 1 until the delay has passed and the chest spends
  // it.
  EXPECT_EQ(Chest().addchest, 1);
  EXPECT_EQ(Wallet().dinero(), 130);
  EXPECT_EQ(PrefInt("Monedas"), 130);
  EXPECT_EQ(TextOf("coinsAnimacion"), "untouched");
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 0);
  EXPECT_FALSE(Shown("panelCofre"));

  // No press is needed: the finished advert has already started the second opening, and these
  // frames run out its delay.
  Frames(61);
  EXPECT_TRUE(Shown("panelCofre"));
  EXPECT_EQ(Line("panelCofre", "texto2"), "you unlock a new item!");
  EXPECT_EQ(cj->itemNoComprados.size(), locked - 1);
  EXPECT_EQ(Chest().addchest, 0);
  // An opening paid with a credit offers no further advert; a free one does.
  EXPECT_FALSE(Shown("adButton"));
  EXPECT_EQ(TextOf("textoAdd"), "");

  // A third press before the day is over is refused.
  Obj("panelCofre")->SetActive(false);
  // The wait is running and the credit is spent, so neither way of opening the chest is left.
  Press("btnComprar");
  Frames(61);
  EXPECT_EQ(Line("panelConfirmacion", "texto1"), "SORRY!");
  EXPECT_FALSE(Shown("panelCofre"));
}

TEST_F(AdsTest, ChestAdvertIgnoresTheCoinAdvertWait) {
  ASSERT_TRUE(PreferenceStore::Current().SetInt("anuncios__disponibles", 5));
  ASSERT_TRUE(PreferenceStore::Current().SetString("Tiempo_Espera", Ticks(T0() - kHour)));
  Restart();
  // With 5 watched and a wait one hour old, a coin advert would be refused and the count reset to
  // 0. The count still being 5 below shows that the chest advert bypasses both steps.
  Ads().ShowRewardedAd(true);
  EXPECT_EQ(ads->shown.size(), 1u);
  EXPECT_FALSE(Shown("panelConfirmacion"));
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 5);
}

TEST_F(AdsTest, UnfinishedChestAdvertMakesTheNextFinishedAdvertAChestAdvert) {
  Ads().ShowRewardedAd(true);
  ASSERT_TRUE(ads->Complete(ShowResult::Skipped));
  EXPECT_TRUE(AdsController::ischest);
  // The skipped result left the flag set and the coin button does not clear it, so this result
  // takes the chest path: it gives a chest credit and leaves the count at 0.
  WatchCoinAdvert(ShowResult::Finished);
  EXPECT_FALSE(AdsController::ischest);
  EXPECT_EQ(Chest().addchest, 1);
  EXPECT_EQ(Wallet().dinero(), 130);
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 0) << "paid as a chest advert, not counted";
}

// The chest opened by an advert outside the shop closes like any panel: once
// its close is over it is hidden, and the editor below takes touches again.
TEST_F(AdsTest, AChestOpenedOutsideTheShopClosesForGood) {
  Ads().ShowRewardedAd(true);
  ASSERT_TRUE(ads->Complete(ShowResult::Skipped));
  WatchCoinAdvert(ShowResult::Finished);
  Frames(61);
  ASSERT_TRUE(Shown("panelCofre"));
  ASSERT_FALSE(Shown("tienda"));
  Press("btnCerrarCofre");
  Frames(60);
  EXPECT_FALSE(Obj("panelCofre")->activeSelf()) << "no invisible panel is left over the editor";
  Press("BtncabelloFrente");
  EXPECT_TRUE(Obj("PANELcabelloFrente")->activeInHierarchy()) << "the editor takes touches again";
}

TEST_F(AdsTest, UnreadableStoredValuesCountAsFirstRun) {
  ASSERT_TRUE(PreferenceStore::Current().SetString("Tiempo_Espera", "soon"));
  ASSERT_TRUE(PreferenceStore::Current().SetString("anuncios__disponibles", "many"));
  Log::Clear();
  Restart();
  EXPECT_EQ(Ads().ultimoAnuncioVisto, 0u);
  EXPECT_TRUE(Log::Contains("Tiempo_Espera"));
  // Both values read as 0, so the advert is allowed. Loading and showing leave the stored texts as
  // they are; the first finished advert replaces the count.
  Ads().ShowRewardedAd(false);
  EXPECT_EQ(ads->shown.size(), 1u);
  EXPECT_EQ(PrefText("Tiempo_Espera"), "soon");
  EXPECT_EQ(PrefText("anuncios__disponibles"), "many");
  // The finished advert is the first of the period.
  ASSERT_TRUE(ads->Complete(ShowResult::Finished));
  EXPECT_EQ(PrefInt("anuncios__disponibles"), 1);
  EXPECT_EQ(Wallet().dinero(), 130);
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

// The real house advert over the editor: Escape skips it and closes nothing
// beneath it.
TEST_F(AdsTest, EscapeSkipsTheHouseAdvertAndLeavesThePanelsBelow) {
  // This replaces the fake, so `ads` must not be used from here on. The new service has to be
  // initialised by hand, because the scene start initialised the fake.
  RewardedAds::SetCurrent(nullptr);  // the desktop house advert
  RewardedAds::Current().Initialize(AdsController::GameId(), false);
  Frames(40);
  OpenChestTab();
  Press("btnAnuncio");
  ASSERT_TRUE(Shown("anuncioCasa"));
  // Escape is added to one input frame. The BeginFrame after Frames(1) starts another, so the key
  // is not pressed anew during the 50 frames that follow.
  Input::BeginFrame();
  Input::AddKey(Key::Escape);
  Frames(1);
  Input::BeginFrame();
  Frames(50);
  EXPECT_FALSE(Shown("anuncioCasa"));
  EXPECT_TRUE(Shown("tienda")) << "the key went to the advert only";
  EXPECT_EQ(Wallet().dinero(), 100) << "a skipped advert pays nothing";
  EXPECT_TRUE(Log::Contains("El ad se detuvo antes de terminar por completo."));
}

// The real house advert: every showcase picture stays inside its frame (the
// frame's rounded rim, a twentieth of its side, included) through its bobbing
// and breathing.
TEST_F(AdsTest, HouseAdvertPicturesStayInsideTheirFrames) {
  RewardedAds::SetCurrent(nullptr);  // the desktop house advert
  RewardedAds::Current().Initialize(AdsController::GameId(), false);
  Frames(40);
  Press("btnAnuncio");
  ASSERT_TRUE(Shown("anuncioCasa"));
  for (int frame = 0; frame < 180; frame += 3) {
    for (int i = 0; i < 6; ++i) {
      const Transform& pic = Obj("vitrina" + std::to_string(i))->transform();
      const Transform& box = Obj("marcoVitrina" + std::to_string(i))->transform();
      const Vec3 d = pic.localPosition() - box.localPosition();
      const float inner = box.size().x * box.localScale().x * (0.5f - 0.05f);
      const float half = pic.size().x * pic.localScale().x * 0.5f;
      EXPECT_LE(std::fabs(d.x) + half, inner) << "vitrina" << i << " at frame " << frame;
      EXPECT_LE(std::fabs(d.y) + half, inner) << "vitrina" << i << " at frame " << frame;
    }
    Frames(3);
  }
}

}  // namespace
}  // namespace tav::test
