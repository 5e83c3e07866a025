// The item shop on the real Editor scene: opening it, its tabs, paging over
// test catalogues of 30, 26 and 400 locked items, and buying.
#include <algorithm>

#include "economy/EconomyFixture.h"
#include "economy/TiendaItems.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

// The tests change the lists in `cj` directly. The panels do not follow by themselves: they show
// the old page until cargarPagina, a paging button or a purchase draws it again.
class ShopTest : public EconomyTest {
 protected:
  // A locked list of n test items: distinct names, prices 1000 + k, real
  // premium hat pictures.
  void Locked(int n) {
    cj->itemNoComprados.clear();
    // The picture index repeats after 64 items, but name and price stay distinct, so a price
    // identifies its item.
    for (int k = 0; k < n; ++k)
      cj->itemNoComprados.push_back(
          std::make_shared<ItemIndividual>(k % 64, "prueba_" + std::to_string(k), "gorro", 1000 + k, false));
  }
  static GameObject* Panel(int j) { return Obj("panelItem" + std::to_string(j)); }
  static std::string Price(int j) {
    // Each item panel has its own child called btnComprar, so the search starts from the panel and
    // not from the scene.
    return EncontrarObjetoInactivo::EncontrarObjeto(Panel(j), "btnComprar")->GetComponent<Text>()->text;
  }
  // Which test items the page on screen shows: the prices of the shown panels
  // less 1000, -1 for a hidden panel.
  static std::vector<int> Page() {
    std::vector<int> out;
    // Works only on a list made by Locked, where item k costs 1000 + k: a price of 1025 gives 25.
    for (int j = 0; j < 25; ++j) out.push_back(Panel(j)->activeSelf() ? std::stoi(Price(j)) - 1000 : -1);
    return out;
  }
  // Expected(25, 5) is 25 to 29 followed by twenty times -1. The count must not exceed the 25
  // panels.
  static std::vector<int> Expected(int first, int count) {
    std::vector<int> out(25, -1);
    for (int j = 0; j < count; ++j) out[static_cast<size_t>(j)] = first + j;
    return out;
  }
  void OpenItemsTab() {
    Press("btnTienda");
    Press("btnTabItems");
  }
  Button& Confirm() {
    // Looked up inside its panel, which also works while the panel is hidden.
    return *EncontrarObjetoInactivo::EncontrarObjeto(Obj("panelConfirmar"), "btnConfirmar")->GetComponent<Button>();
  }
  void PressConfirm() {
    ASSERT_TRUE(EventSystem::current()->Press(Confirm()));
    Frames(1);
  }
  // Goes by name and not by pointer, so it still works after a restart has built new item objects.
  bool IsLocked(const std::string& nombre) const {
    return std::any_of(cj->itemNoComprados.begin(), cj->itemNoComprados.end(),
                       [&](const auto& i) { return i->Nombre() == nombre; });
  }
};

TEST_F(ShopTest, OpensOnTheChestTabWithTheFirstPageFilled) {
  Press("btnTienda");
  EXPECT_TRUE(Shown("tienda"));
  EXPECT_FALSE(Obj("campoPersonaje")->activeSelf());
  EXPECT_TRUE(Shown("cofre"));
  EXPECT_FALSE(Shown("items"));
  EXPECT_FALSE(Shown("btnsItems"));
  EXPECT_TRUE(Log::Contains("Items"));
  // The start-up fill: panel j shows locked item j, its price and picture.
  ASSERT_GE(cj->itemNoComprados.size(), 25u);
  for (int j = 0; j < 25; ++j) {
    const ItemIndividual& item = *cj->itemNoComprados[static_cast<size_t>(j)];
    EXPECT_EQ(Price(j), std::to_string(item.Precio())) << j;
    Image* img = EncontrarObjetoInactivo::EncontrarObjeto(Panel(j), "imgItem")->GetComponent<Image>();
    ASSERT_NE(img->sprite, nullptr) << j;
    EXPECT_EQ(img->sprite->name, *item.Categoria() + "Compra_" + std::to_string(item.Indice()));
  }
}

TEST_F(ShopTest, TabsMoveTheScrollBarAndShowTheArrowsOnlyWithTheItems) {
  Press("btnTienda");
  // Both tabs share this one scroll bar. The visible tab's view holds it and the other view gives
  // it up, so one bar never drives two lists.
  auto* bar = Obj("scrollbarT")->GetComponent<Scrollbar>();
  Press("btnTabItems");
  EXPECT_TRUE(Shown("items"));
  EXPECT_FALSE(Shown("cofre"));
  EXPECT_TRUE(Shown("btnsItems"));
  EXPECT_EQ(Obj("items")->GetComponent<ScrollRect>()->verticalScrollbar(), bar);
  EXPECT_EQ(Obj("cofre")->GetComponent<ScrollRect>()->verticalScrollbar(), nullptr);
  Press("btnTabCofre");
  EXPECT_FALSE(Shown("items"));
  EXPECT_TRUE(Shown("cofre"));
  EXPECT_FALSE(Shown("btnsItems"));
  EXPECT_EQ(Obj("cofre")->GetComponent<ScrollRect>()->verticalScrollbar(), bar);
  // Any other value only clicks.
  StoreControl::Instance()->cambiarPantalla("Items");
  EXPECT_TRUE(Shown("cofre"));
  EXPECT_FALSE(Shown("btnsItems"));
}

TEST_F(ShopTest, PagingOverThirtyLockedItems) {
  Locked(30);
  OpenItemsTab();
  cj->cargarPagina(0);
  EXPECT_EQ(Page(), Expected(0, 25));
  Press("btnIzquierda");
  EXPECT_EQ(cj->pestañaActiva, 0);
  EXPECT_EQ(Page(), Expected(0, 25));
  Press("btnDerecha");
  EXPECT_EQ(cj->pestañaActiva, 1);
  EXPECT_EQ(Page(), Expected(25, 5));
  // Past the last non-empty page the shop steps back to it.
  Press("btnDerecha");
  EXPECT_EQ(cj->pestañaActiva, 1);
  EXPECT_EQ(Page(), Expected(25, 5));
  Press("btnIzquierda");
  EXPECT_EQ(Page(), Expected(0, 25));
  // A panel asks to buy the item it shows now.
  Wallet().AddCurrency(5000);
  Press("panelItem3");
  EXPECT_TRUE(Shown("panelConfirmar"));
}

TEST_F(ShopTest, TheOpenTabIsDrawnAsOpen) {
  auto look = [&](const char* tab) {
    const auto* img = Obj(tab)->GetComponent<Image>();
    return img && img->sprite ? img->sprite->name : std::string("none");
  };
  auto words = [&](const char* tab) { return Obj(tab)->FindChild("texto")->GetComponent<Text>()->color; };
  Press("btnTienda");
  const std::string abierta = look("btnTabCofre"), cerrada = look("btnTabItems");
  ASSERT_NE(abierta, cerrada) << "the chest pane opens first and its tab looks open";
  const Color colorAbierta = words("btnTabCofre");
  Press("btnTabItems");
  EXPECT_EQ(look("btnTabItems"), abierta);
  EXPECT_EQ(look("btnTabCofre"), cerrada);
  EXPECT_EQ(words("btnTabItems"), colorAbierta);
  Press("btnTabCofre");
  EXPECT_EQ(look("btnTabCofre"), abierta);
  EXPECT_EQ(look("btnTabItems"), cerrada);
}

TEST_F(ShopTest, FourHundredLockedItemsReachOnlyFifteenPages) {
  Locked(400);
  OpenItemsTab();
  for (int i = 0; i < 14; ++i) Press("btnDerecha");
  EXPECT_EQ(cj->pestañaActiva, 14);
  // 400 items would fill 16 pages, but the page index stops at 14. Page 14 shows items 350 to 374,
  // so items 375 to 399 can't be reached by paging until earlier items leave the list.
  EXPECT_EQ(Page(), Expected(350, 25));
  Press("btnDerecha");
  EXPECT_EQ(cj->pestañaActiva, 14);
  EXPECT_EQ(Page(), Expected(350, 25));
}

TEST_F(ShopTest, BuyingTheOnlyItemOfTheLastPageStepsBack) {
  auto real = cj->itemNoComprados;
  ASSERT_GE(real.size(), 26u);
  // 26 items put exactly one on the second page, so buying it leaves that page empty.
  cj->itemNoComprados.assign(real.begin(), real.begin() + 26);
  std::string last = *cj->itemNoComprados.back()->Nombre();
  // The real items have their own prices, so the balance is raised to 1100 to keep the purchase
  // from failing for lack of coins.
  Wallet().AddCurrency(1000);
  OpenItemsTab();
  Press("btnDerecha");
  ASSERT_EQ(cj->pestañaActiva, 1);
  Press("panelItem0");
  PressConfirm();
  EXPECT_FALSE(IsLocked(last));
  // With 25 items left, page 1 has nothing to show; the shop must step back and redraw instead of
  // leaving an empty page.
  EXPECT_EQ(cj->pestañaActiva, 0);
  for (int j = 0; j < 25; ++j) EXPECT_TRUE(Panel(j)->activeSelf()) << j;
  EXPECT_EQ(Price(0), std::to_string(cj->itemNoComprados[0]->Precio()));
}

TEST_F(ShopTest, BuyWithExactlyEnoughCoinsThenWithOneCoinShort) {
  // The first locked hat costs 100.
  auto hat = *std::find_if(cj->itemNoComprados.begin(), cj->itemNoComprados.end(),
                           [](const auto& i) { return i->Categoria() == "gorro"; });
  const std::string nombre = *hat->Nombre();
  ASSERT_EQ(hat->Precio(), 100);
  cj->itemNoComprados.erase(std::find(cj->itemNoComprados.begin(), cj->itemNoComprados.end(), hat));
  cj->itemNoComprados.insert(cj->itemNoComprados.begin(), hat);
  cj->cargarPagina(0);
  ASSERT_TRUE(Wallet().RemoveCurrency(1));  // 99 coins
  OpenItemsTab();

  // One coin short: the panel says so instead of asking.
  Press("panelItem0");
  EXPECT_FALSE(Shown("panelConfirmar"));
  EXPECT_TRUE(Shown("panelConfirmacion"));
  EXPECT_EQ(Line("panelConfirmacion", "texto1"), "NOT ENOUGH COINS");
  const std::string nombreVisible = "Hat " + std::to_string(hat->Indice() + 1);
  EXPECT_EQ(Line("panelConfirmacion", "texto2"),
            nombreVisible + " costs 100 coins; you have 99. Watch an advert or open the daily chest for more.");
  Press("btnCerrarConfirmacion");
  Frames(60);

  // With enough the question names the item and its price; coins spent
  // elsewhere before the confirm still leave it locked.
  Wallet().AddCurrency(1);
  Press("panelItem0");
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_FALSE(Obj("inputNombre")->activeSelf());
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "BUY THIS ITEM?");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), nombreVisible + " for 100 coins: this action can not be undone");
  ASSERT_TRUE(Wallet().RemoveCurrency(1));
  PressConfirm();
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "You don't have enough coins to buy this item.");
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_TRUE(IsLocked(nombre));
  EXPECT_EQ(Wallet().dinero(), 99);
  EXPECT_EQ(PrefInt("Monedas"), 99);

  // One more coin and the same confirm button buys the same hat.
  Wallet().AddCurrency(1);
  Log::Clear();
  PressConfirm();
  EXPECT_EQ(Wallet().dinero(), 0);
  EXPECT_EQ(PrefInt("Monedas"), 0);
  EXPECT_FALSE(Shown("panelConfirmar"));
  EXPECT_FALSE(IsLocked(nombre));
  EXPECT_EQ(cj->itemsCompra.back(), hat);
  EXPECT_TRUE(Log::Contains("you bought the itemgorro"));
  EXPECT_NE(Price(0), "") << "the page is drawn again";

  // The hat's category panel offers it; after a restart it is owned and not in the shop.
  Press("btnCerrarTienda");
  EXPECT_FALSE(Shown("tienda"));
  EXPECT_TRUE(Shown("campoPersonaje"));
  Open("gorro");
  auto entries = Entries("gorro");
  EXPECT_NE(std::find(entries.begin(), entries.end(), "panel" + nombre), entries.end());
  Restart();
  EXPECT_FALSE(IsLocked(nombre));
  EXPECT_TRUE(std::any_of(cj->itemsCompra.begin(), cj->itemsCompra.end(),
                          [&](const auto& i) { return i->Nombre() == nombre; }));
  EXPECT_EQ(TextOf("txtMonedas"), "0");
}

TEST_F(ShopTest, AskingForASecondItemRebindsTheConfirmButton) {
  Locked(3);
  OpenItemsTab();
  cj->cargarPagina(0);
  Wallet().AddCurrency(5000);
  Press("panelItem0");
  Press("panelItem1");
  EXPECT_EQ(Confirm().onClick.listenerCount(), 1u);
  PressConfirm();
  ASSERT_EQ(cj->itemNoComprados.size(), 2u);
  EXPECT_EQ(*cj->itemNoComprados[0]->Nombre(), "prueba_0");
  EXPECT_EQ(*cj->itemNoComprados[1]->Nombre(), "prueba_2");
  EXPECT_EQ(Wallet().dinero(), 5100 - 1001);
  EXPECT_EQ(Page(), (std::vector<int>{0,  2,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                      -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ShopTest, PanelOfAnItemTheChestUnlockedOnlyLogs) {
  Locked(2);
  OpenItemsTab();
  cj->cargarPagina(0);
  // The chest takes prueba_0 while its panel stays on the page.
  cj->itemsCompra.push_back(cj->itemNoComprados.front());
  cj->itemNoComprados.erase(cj->itemNoComprados.begin());
  Log::Clear();
  Press("panelItem0");
  EXPECT_TRUE(Log::Contains("the item does not exist"));
  EXPECT_FALSE(Shown("panelConfirmar"));
  cj->comprar("");
  EXPECT_FALSE(Shown("panelConfirmar"));
}

TEST_F(ShopTest, ConfirmingAnItemUnlockedMeanwhileChargesNothing) {
  Locked(2);
  OpenItemsTab();
  cj->cargarPagina(0);
  Wallet().AddCurrency(1000);
  Press("panelItem0");
  cj->itemsCompra.push_back(cj->itemNoComprados.front());
  cj->itemNoComprados.erase(cj->itemNoComprados.begin());
  PressConfirm();
  EXPECT_EQ(Wallet().dinero(), 1100);
  EXPECT_EQ(std::count(cj->itemsCompra.begin(), cj->itemsCompra.end(), cj->itemsCompra.back()), 1);
  EXPECT_FALSE(Shown("panelConfirmar"));
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

TEST_F(ShopTest, APurchaseThatCannotBeStoredCostsNothing) {
  auto item = cj->itemNoComprados.front();
  Wallet().AddCurrency(500);
  // The stored catalogue becomes unreadable after start-up: the data layer
  // refuses to write the item over it.
  ASSERT_TRUE(PreferenceStore::Current().SetString("itemsCompra", "not a catalogue"));
  // Called directly with the name, so the test needs neither the open shop nor a drawn page.
  cj->comprar(*item->Nombre());
  PressConfirm();
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "The item could not be saved. Your coins were not spent.");
  EXPECT_TRUE(Shown("panelConfirmar"));
  // A failed save keeps everything as it was: the item stays locked, and the balance stays at 100
  // + 500 in memory, in the store and on the label.
  EXPECT_TRUE(IsLocked(*item->Nombre()));
  EXPECT_EQ(Wallet().dinero(), 600);
  EXPECT_EQ(PrefInt("Monedas"), 600);
  EXPECT_EQ(TextOf("txtMonedas"), "600");
  // The unreadable text must survive, as writing a new catalogue over it would lose whatever it
  // held.
  EXPECT_EQ(PrefText("itemsCompra"), "not a catalogue");
}

}  // namespace
}  // namespace tav::test
