// The daily chest on the real Editor scene: its labels, the chest button in
// each state (a table), the prize and its odds, and what is stored.
#include <algorithm>
#include <regex>

#include "economy/AperturaCofre.h"
#include "economy/EconomyFixture.h"

namespace tav::test {
namespace {

class ChestTest : public EconomyTest {
 protected:
  // Presses the chest and lets the one-second delay run out.
  void PressChest() {
    Press("btnComprar");
    // The check passes for a refused press too, since that never opens the panel; callers check
    // the outcome after the delay.
    ASSERT_FALSE(Shown("panelCofre")) << "the chest opens only after a second";
    Frames(61);
  }
  // Gives an empty string when the object has no Image or no sprite. The object itself must exist,
  // as the result of Obj is used unchecked.
  static std::string Sprite(const std::string& name) {
    Image* i = Obj(name)->GetComponent<Image>();
    return i && i->sprite ? i->sprite->name : "";
  }
  // Asks the data layer rather than the lists in `cj`, so it proves that the prize was saved. The
  // probe item carries just a name, so the search relies on items comparing equal by name. An
  // unreadable catalogue, a missing item and an item that is not available all give false.
  static bool StoredOwned(const std::string& nombre) {
    auto cat = ManejadorDatos::Instance().obtenerItemsCompra();
    if (!cat) return false;
    auto it = std::find(cat->begin(), cat->end(), ItemIndividual(nombre));
    return it != cat->end() && it->Disponible();
  }
};

TEST_F(ChestTest, ButtonInEachStateTable) {
  const uint64_t t0 = T0();
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // "Chest_Controller" before the editor starts
    int addchest;
    const char* price;  // labels before the press; "" with the price pill hidden
    bool free;          // a free opening: the wait starts and the offer shows
    bool refused;       // the "SORRY!" message instead of a prize
    int addchestAfter;
  } cases[] = {
      {"first run", std::nullopt, 0, "", true, false, 0},
      {"waiting, no credit", Ticks(t0 - kHour), 0, "30", false, true, 0},
      {"waiting, advert credit", Ticks(t0 - kHour), 1, "30", false, false, 0},
      {"free, advert credit kept", Ticks(t0 - 25 * kHour), 1, "", true, false, 1},
      {"clock set earlier than the opening", Ticks(t0 + kHour), 0, "", true, false, 0},
      {"unreadable stored time", std::string("yesterday"), 0, "", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stored)
      ASSERT_TRUE(PreferenceStore::Current().SetString("Chest_Controller", *c.stored));
    else
      ASSERT_TRUE(PreferenceStore::Current().Delete("Chest_Controller"));
    Time::SetWallClockTicks(t0);
    Restart();
    OpenChestTab();
    EXPECT_EQ(TextOf("precioCofre"), c.price);
    EXPECT_EQ(Shown("etiquetaCofre"), !c.free) << "a free opening shows no price pill";
    EXPECT_EQ(TextOf("chestTimer"), c.free ? "GET FOR FREE!" : "22H59m59s");
    Chest().addchest = c.addchest;
    size_t locked = cj->itemNoComprados.size(), owned = cj->itemsCompra.size();
    int coins = Wallet().dinero();
    std::string storedBefore = PrefText("Chest_Controller").value_or("");
    uint64_t before = Time::NowTicks();
    Log::Clear();

    PressChest();

    EXPECT_EQ(Chest().addchest, c.addchestAfter);
    EXPECT_EQ(Wallet().dinero(), coins) << "the chest never costs coins";
    if (c.refused) {
      EXPECT_FALSE(Shown("panelCofre"));
      EXPECT_TRUE(Shown("panelConfirmacion"));
      EXPECT_EQ(Line("panelConfirmacion", "texto1"), "SORRY!");
      EXPECT_EQ(Line("panelConfirmacion", "texto2"), "Comeback tomorrow to unlock another chest!.");
      EXPECT_TRUE(Log::Contains("you dont have enough"));
      EXPECT_EQ(cj->itemNoComprados.size(), locked);
      EXPECT_EQ(PrefText("Chest_Controller"), storedBefore);
      Obj("panelConfirmacion")->SetActive(false);
      continue;
    }
    EXPECT_TRUE(Shown("panelCofre"));
    EXPECT_EQ(Line("panelCofre", "texto1"), "Congratulations!");
    EXPECT_EQ(Line("panelCofre", "texto2"), "you unlock a new item!");
    ASSERT_EQ(cj->itemNoComprados.size(), locked - 1);
    ASSERT_EQ(cj->itemsCompra.size(), owned + 1);
    const ItemIndividual& prize = *cj->itemsCompra.back();
    EXPECT_TRUE(StoredOwned(*prize.Nombre()));
    EXPECT_EQ(Sprite("ImageChest"), *prize.Categoria() + "Compra_" + std::to_string(prize.Indice()));
    EXPECT_EQ(Shown("adButton"), c.free);
    EXPECT_EQ(TextOf("textoAdd"), c.free ? "watch an ad to get another FREE  chance!" : "");
    if (c.free) {
      uint64_t stored = std::stoull(PrefText("Chest_Controller").value_or("0"));
      EXPECT_GE(stored, before);
      EXPECT_LE(stored, Time::NowTicks());
      Frames(1);
      EXPECT_EQ(TextOf("precioCofre"), "30");
      EXPECT_TRUE(Shown("etiquetaCofre"));
      EXPECT_EQ(TextOf("chestTimer"), "23H59m59s");
    } else {
      EXPECT_EQ(PrefText("Chest_Controller"), storedBefore);
    }
    Obj("panelCofre")->SetActive(false);
  }
}

TEST_F(ChestTest, BecomesFreeAtTheFirstFrameTheWaitIsOver) {
  OpenChestTab();
  PressChest();
  uint64_t opened = Chest().LastChestOpen();
  Time::SetWallClockTicks(opened + 86'399 * kTicksPerSecond);
  Frames(1);
  EXPECT_EQ(TextOf("chestTimer"), "0H00m00s");
  EXPECT_EQ(TextOf("precioCofre"), "30");
  EXPECT_FALSE(Chest().isChestReady());
  Time::SetWallClockTicks(opened + 86'400 * kTicksPerSecond);
  EXPECT_FALSE(Chest().isChestReady()) << "at exactly 0 seconds left it still waits";
  Time::SetWallClockTicks(opened + 86'400 * kTicksPerSecond + 10 * 10'000);
  Frames(1);
  EXPECT_EQ(TextOf("chestTimer"), "GET FOR FREE!");
  EXPECT_FALSE(Shown("etiquetaCofre")) << "a free opening shows no price pill";
  EXPECT_EQ(Chest().precioReal, 0);
  EXPECT_TRUE(Chest().Freechest());
}

TEST_F(ChestTest, LastLockedItemIsThePrizeAndStaysOwnedAfterARestart) {
  auto last = cj->itemNoComprados.back();
  // With one item left the draw has a single outcome, whatever the random source gives.
  cj->itemNoComprados = {last};
  OpenChestTab();
  PressChest();
  EXPECT_TRUE(cj->itemNoComprados.empty());
  // Compares pointers: the same object moves from the locked list to the owned one.
  EXPECT_EQ(cj->itemsCompra.back(), last);
  EXPECT_EQ(Sprite("ImageChest"), *last->Categoria() + "Compra_" + std::to_string(last->Indice()));
  Restart();
  // The restart builds new item objects, so this compares the items themselves instead of their
  // pointers.
  auto named = [&](const auto& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& i) { return *i == *last; });
  };
  EXPECT_TRUE(named(cj->itemsCompra));
  EXPECT_FALSE(named(cj->itemNoComprados));
}

TEST_F(ChestTest, PaysCoinsOnceNothingIsLocked) {
  cj->itemNoComprados.clear();
  OpenChestTab();
  PressChest();
  std::smatch m;
  // The match keeps iterators into the text, so the string needs a name and must outlive `m`.
  std::string body = Line("panelCofre", "texto2");
  ASSERT_TRUE(std::regex_match(body, m, std::regex("You won (10|15|30|40) Coins!"))) << body;
  int won = std::stoi(m[1]);
  EXPECT_EQ(Line("panelCofre", "texto1"), "Congratulations!");
  // The prize comes on top of the 100 starting coins, and unlike the chest advert it also writes
  // the pop-up text.
  EXPECT_EQ(Wallet().dinero(), 100 + won);
  EXPECT_EQ(PrefInt("Monedas"), 100 + won);
  EXPECT_EQ(TextOf("coinsAnimacion"), "+" + std::to_string(won));
  EXPECT_EQ(Sprite("ImageChest"), "moneda");
}

// The rows are the two ends of each band: 1 to 50 pays 10, 51 to 70 pays 15, 71 to 95 pays 30, and
// 96 to 99 pays 40. The function is static, so no scene is loaded.
TEST(ChestOddsTest, DrawToCoins) {
  struct Case {
    int r, coins;
  } cases[] = {{1, 10}, {50, 10}, {51, 15}, {70, 15}, {71, 30}, {95, 30}, {96, 40}, {99, 40}};
  for (const auto& c : cases) EXPECT_EQ(AperturaCofre::MonedasPorSorteo(c.r), c.coins) << c.r;
}

}  // namespace
}  // namespace tav::test
