// The premium catalogue: generation from the resource folder, prices, the
// items available from the start, the stored catalogue and the start-up
// split.
#include "catalog/CatalogoCompra.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"

namespace {

// Premium set sizes at least as large as the start table needs, and a hat
// set larger than its 60 free items.
const std::map<std::string, int> kSizes = {
    {"piel", 3},    {"boca", 8},    {"ojos", 2},           {"cejas", 4},        {"cachetes", 1}, {"nariz", 2},
    {"orejas", 22}, {"cuernos", 5}, {"cabelloFrente", 14}, {"cabelloAtras", 2}, {"colitas", 13}, {"camiseta", 75},
    {"alas", 2},    {"fondo", 3},   {"gorro", 64},         {"lentes", 2},       {"collar", 16},  {"manos", 18}};

class CatalogoTest : public tav::test::StoreTest {
 protected:
  // Builds the premium resource folder from kSizes, 256 items in all, before each test.
  void SetUp() override {
    StoreTest::SetUp();
    tav::test::MakePremiumResources(dir_ / "res", kSizes);
  }
  ManejadorDatos& m = ManejadorDatos::Instance();
};

// Compares the generated list item by item with the categories in catalogue order and the indices
// from 0 up, then checks that the first read left its serialized form in the store.
TEST_F(CatalogoTest, FirstReadGeneratesInCategoryOrderAndStoresIt) {
  EXPECT_FALSE(store().HasKey("itemsCompra"));
  auto items = m.obtenerItemsCompra();
  ASSERT_TRUE(items) << items.error();
  int total = 0;
  for (const auto& [c, n] : kSizes) total += n;
  ASSERT_EQ(items->size(), static_cast<size_t>(total));

  size_t at = 0;
  for (std::string_view cat : CatalogoCompra::Categorias()) {
    // at() throws for a category that kSizes lacks, so a new category must be given a size there.
    int n = kSizes.at(std::string(cat));
    for (int i = 0; i < n; ++i, ++at) {
      const ItemIndividual& item = (*items)[at];
      ASSERT_EQ(item.Nombre(), std::string(cat) + "Compra_" + std::to_string(i));
      EXPECT_EQ(item.Categoria(), std::optional<std::string>(std::string(cat)));
      EXPECT_EQ(item.Indice(), i);
    }
  }
  EXPECT_EQ(store().GetString("itemsCompra"), std::optional<std::string>(*Helper::Serialize(*items)));

  auto again = m.obtenerItemsCompra();
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *items);
}

TEST_F(CatalogoTest, PricesAndStartAvailability) {
  auto items = m.obtenerItemsCompra().value();
  std::unordered_set<std::string> available;
  for (const ItemIndividual& item : items) {
    const std::string& cat = *item.Categoria();
    EXPECT_EQ(item.Precio(), cat == "gorro" || cat == "camiseta" ? 100 : 200) << *item.Nombre();
    if (item.Disponible()) available.insert(*item.Nombre());
  }
  EXPECT_EQ(available.size(), 207u);
  for (const char* name :
       {"gorroCompra_24", "gorroCompra_59", "bocaCompra_5", "orejasCompra_20", "camisetaCompra_73", "lentesCompra_0",
        "collarCompra_15", "manosCompra_17", "colitasCompra_12", "cabelloFrenteCompra_12"})
    EXPECT_TRUE(available.count(name)) << name;
  for (const char* name :
       {"gorroCompra_60", "gorroCompra_63", "bocaCompra_6", "orejasCompra_21", "camisetaCompra_74", "lentesCompra_1",
        "collarCompra_14", "cabelloFrenteCompra_13", "cuernosCompra_0", "pielCompra_0", "alasCompra_0"})
    EXPECT_FALSE(available.count(name)) << name;
}

// With 2 gorro and 3 collar sprites the catalogue has 2 + 3 = 5 items; free names such as
// gorroCompra_24, which have no sprite here, must add nothing.
TEST_F(CatalogoTest, StartTableNamesTheResourceFolderLacksGiveNoItem) {
  tav::test::MakePremiumResources(dir_ / "small", {{"gorro", 2}, {"collar", 3}});
  auto items = m.obtenerItemsCompra().value();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].Nombre(), std::optional<std::string>("gorroCompra_0"));
  EXPECT_EQ(items[4].Nombre(), std::optional<std::string>("collarCompra_2"));
  EXPECT_FALSE(items[4].Disponible());
}

TEST_F(CatalogoTest, BuyingALockedItemChangesOnlyThatItem) {
  auto before = m.obtenerItemsCompra().value();
  // The search item carries a name alone, which is enough because equality looks at nothing else.
  auto locked = std::find(before.begin(), before.end(), ItemIndividual("cejasCompra_2"));
  ASSERT_NE(locked, before.end());
  ASSERT_FALSE(locked->Disponible());
  ASSERT_TRUE(m.actualizarItemCompra("cejasCompra_2", true));
  auto after = m.obtenerItemsCompra().value();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    bool target = after[i].Nombre() == std::optional<std::string>("cejasCompra_2");
    EXPECT_EQ(after[i].Disponible(), target ? true : before[i].Disponible()) << *after[i].Nombre();
    EXPECT_EQ(after[i].Precio(), before[i].Precio());
  }
  std::string stored = *store().GetString("itemsCompra");
  // An unknown name counts as success, yet the stored text must stay the same byte for byte.
  ASSERT_TRUE(m.actualizarItemCompra("noSuchItem_1", true));
  EXPECT_EQ(store().GetString("itemsCompra"), std::optional<std::string>(stored));
}

// No read comes first, so the update itself has to generate the catalogue before it can set the
// flag.
TEST_F(CatalogoTest, UpdateOnAFreshStoreGeneratesFirst) {
  ASSERT_TRUE(m.actualizarItemCompra("cuernosCompra_4", true));
  auto items = m.obtenerItemsCompra().value();
  auto it = std::find(items.begin(), items.end(), ItemIndividual("cuernosCompra_4"));
  ASSERT_NE(it, items.end());
  EXPECT_TRUE(it->Disponible());
}

// Once stored, the catalogue wins over the folder: raising the alas sprites from 2 to 9 leaves the
// count at 256.
TEST_F(CatalogoTest, StoredCatalogueIsNeverExtendedByNewSprites) {
  auto first = m.obtenerItemsCompra().value();
  auto bigger = kSizes;
  bigger["alas"] = 9;
  tav::test::MakePremiumResources(dir_ / "res2", bigger);
  EXPECT_EQ(m.obtenerItemsCompra().value().size(), first.size());
}

// An empty result is returned but not stored. Storing it would freeze the catalogue at nothing,
// because a stored one is not extended, and the 2 sprites added later would stay out.
TEST_F(CatalogoTest, NoPremiumSetsAtAllIsNotStored) {
  tav::Resources::SetRoot(dir_ / "empty");
  tav::Resources::ClearCache();
  EXPECT_TRUE(m.obtenerItemsCompra().value().empty());
  EXPECT_FALSE(store().HasKey("itemsCompra"));
  tav::test::MakePremiumResources(dir_ / "later", {{"alas", 2}});
  EXPECT_EQ(m.obtenerItemsCompra().value().size(), 2u);
}

TEST_F(CatalogoTest, StartUpSplitFollowsTheFlagInCatalogueOrder) {
  auto catalogo = m.obtenerItemsCompra().value();
  // Both lists start with a leftover entry, so Dividir has to clear them; otherwise the sizes
  // would add up to 258 instead of 256.
  std::vector<ItemIndividual> owned{ItemIndividual("stale")}, locked{ItemIndividual("stale")};
  CatalogoCompra::Dividir(catalogo, owned, locked);
  EXPECT_EQ(owned.size() + locked.size(), catalogo.size());
  EXPECT_EQ(owned.size(), 207u);
  size_t o = 0, l = 0;
  for (const ItemIndividual& item : catalogo) {
    // Each list has its own cursor, so the split must keep catalogue order within both; at()
    // throws if one runs short.
    const ItemIndividual& placed = item.Disponible() ? owned.at(o++) : locked.at(l++);
    EXPECT_EQ(placed.Nombre(), item.Nombre());
    EXPECT_EQ(placed.Disponible(), item.Disponible());
  }
}

TEST(ItemIndividual, EqualityAndHashUseTheNameAlone) {
  // a and b differ in every field but the name, a and c in the name alone, so the set below keeps
  // 2 of the 3.
  ItemIndividual a(1, "gorroCompra_3", "gorro", 100, false);
  ItemIndividual b(9, "gorroCompra_3", "alas", 5, true);
  ItemIndividual c(1, "gorroCompra_4", "gorro", 100, false);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(std::hash<ItemIndividual>{}(a), std::hash<ItemIndividual>{}(b));
  std::unordered_set<ItemIndividual> set{a, b, c};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_NE(ItemIndividual("x"), ItemIndividual());
}

}  // namespace
