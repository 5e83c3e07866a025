// The coin wallet on the real Editor scene: start-up, credits with the coin
// pop-up, debits, the stored balance and the single-instance rule.
#include "economy/CurrencyController.h"

#include <climits>

#include "economy/EconomyFixture.h"

namespace tav::test {
namespace {

using WalletTest = EconomyTest;

// The search includes inactive objects, so the pop-up is found even while it is switched off. The
// reference belongs to the current scene and must not be kept over a restart.
Animator& PopUp() { return *Scene::Current().FindIncludingInactive("coinsAnimacion")->GetComponent<Animator>(); }

TEST_F(WalletTest, FirstRunShowsAndStoresOneHundred) {
  EXPECT_EQ(TextOf("txtMonedas"), "100");
  EXPECT_EQ(PrefInt("Monedas"), 100);
  EXPECT_EQ(Wallet().dinero(), 100);
}

TEST_F(WalletTest, AddCurrencyShowsThePopUpOnceAndStores) {
  Wallet().AddCurrency(30);
  EXPECT_EQ(TextOf("coinsAnimacion"), "+30");
  EXPECT_EQ(TextOf("txtMonedas"), "130");
  EXPECT_EQ(PrefInt("Monedas"), 130);
  // The animator enters the new state when a frame runs, not inside AddCurrency.
  Frames(1);
  EXPECT_EQ(PopUp().currentState(), "aparecer");
  // The pop-up plays once and goes back to rest.
  Frames(120);
  EXPECT_EQ(PopUp().currentState(), "oculto");
}

TEST_F(WalletTest, RemoveCurrencyTable) {
  struct Case {
    // A debit may use up the whole balance, 200 - 200 = 0. A negative amount is accepted and adds
    // coins: 100 - (-30) = 130.
    int balance, amount;
    bool ok;
    int after;
    const char* log;
  } cases[] = {
      {200, 200, true, 0, "you paid200"},
      {199, 200, false, 199, "You dont have enough coins to complete this transaction"},
      {100, -30, true, 130, "you paid-30"},
      {100, 0, true, 100, "you paid0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + " - " + std::to_string(c.amount));
    // Brings the balance to the row's value by adding the difference, which may be negative: the
    // third row starts from 199 and adds -99. It must precede the marker text below, because
    // AddCurrency writes the pop-up.
    Wallet().AddCurrency(c.balance - Wallet().dinero());
    Obj("coinsAnimacion")->GetComponent<Text>()->text = "untouched";
    Log::Clear();
    EXPECT_EQ(Wallet().RemoveCurrency(c.amount), c.ok);
    EXPECT_EQ(Wallet().dinero(), c.after);
    EXPECT_EQ(TextOf("txtMonedas"), std::to_string(c.after));
    EXPECT_EQ(PrefInt("Monedas"), c.after);
    EXPECT_TRUE(Log::Contains(c.log));
    EXPECT_EQ(TextOf("coinsAnimacion"), "untouched") << "a debit plays no pop-up";
  }
}

// Another process (the command line, a second window) changes the stored
// balance while the editor runs: a credit or debit applies to the stored
// value, never writes back the balance this editor read at its start.
TEST_F(WalletTest, CreditsAndDebitsApplyToTheStoredBalance) {
  auto other = PreferenceStore::OpenAt(dir_.path());
  ASSERT_TRUE(other) << other.error();
  ASSERT_TRUE((*other)->SetInt("Monedas", 500));
  Wallet().AddCurrency(30);
  EXPECT_EQ(PrefInt("Monedas"), 530);
  EXPECT_EQ(TextOf("txtMonedas"), "530");
  ASSERT_TRUE((*other)->SetInt("Monedas", 40));
  EXPECT_FALSE(Wallet().RemoveCurrency(50)) << "only 40 are stored";
  EXPECT_EQ(PrefInt("Monedas"), 40);
  EXPECT_TRUE(Wallet().RemoveCurrency(40));
  EXPECT_EQ(PrefInt("Monedas"), 0);
  EXPECT_EQ(Wallet().dinero(), 0);
}

TEST_F(WalletTest, BalanceStopsAtTheIntegerLimitInsteadOfWrapping) {
  // 100 + INT_MAX does not fit in an int, so the balance stops at INT_MAX. The negative debit
  // below adds coins too and meets the same limit.
  Wallet().AddCurrency(INT_MAX);
  EXPECT_EQ(Wallet().dinero(), INT_MAX);
  EXPECT_EQ(PrefInt("Monedas"), INT_MAX);
  EXPECT_TRUE(Wallet().RemoveCurrency(-30));
  EXPECT_EQ(Wallet().dinero(), INT_MAX);
  EXPECT_EQ(TextOf("txtMonedas"), std::to_string(INT_MAX));
}

TEST_F(WalletTest, RestartShowsTheLastStoredBalance) {
  Wallet().AddCurrency(30);
  ASSERT_TRUE(Wallet().RemoveCurrency(45));
  Restart();
  // 100 + 30 - 45.
  EXPECT_EQ(TextOf("txtMonedas"), "85");
  EXPECT_EQ(Wallet().dinero(), 85);
}

TEST_F(WalletTest, UnreadableStoredBalanceCountsAsOneHundredAndIsLeftAlone) {
  ASSERT_TRUE(PreferenceStore::Current().SetString("Monedas", "lots"));
  Restart();
  EXPECT_EQ(TextOf("txtMonedas"), "100");
  // The default of 100 is used for this run but not written, unlike on a first run, where it is
  // stored.
  EXPECT_EQ(PrefText("Monedas"), "lots");
}

TEST_F(WalletTest, ASecondWalletRemovesItself) {
  CurrencyController* first = CurrencyController::Instance();
  GameObject* extra = Scene::Current().CreateObject("otraCartera");
  extra->AddComponent<CurrencyController>();
  // The second wallet is gone after this frame, and the first must still be the instance and still
  // drive the coin label.
  Frames(1);
  EXPECT_EQ(Obj("otraCartera"), nullptr);
  EXPECT_EQ(CurrencyController::Instance(), first);
  first->AddCurrency(1);
  EXPECT_EQ(TextOf("txtMonedas"), "101");
}

}  // namespace
}  // namespace tav::test
