#include "catalog/Categorias.h"

#include <gtest/gtest.h>

namespace {

TEST(Categorias, ColourableAndUnmovableKeysAreSubstringTests) {
  struct Case {
    const char* key;
    bool colour;
    bool noPosition;
  } cases[] = {
      {"cola", true, false},    {"piel", true, false},    {"ojos", true, false},      {"cejas", true, false},
      {"sclera", false, false}, {"pupila", false, false}, {"boca", false, false},     {"fondo", false, true},
      {"broche", false, true},  {"letras", false, true},  {"sostener", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Categorias::EsColoreable(c.key), c.colour) << c.key;
    EXPECT_EQ(Categorias::SinPosicion(c.key), c.noPosition) << c.key;
  }
}

TEST(Categorias, SlotListAndCatalogueOrder) {
  EXPECT_EQ(Categorias::kSlots.front(), "piel");
  EXPECT_EQ(Categorias::kSlots[12], "fondo");
  EXPECT_EQ(Categorias::kSlots.back(), "manos");
  // The catalogue puts wings before background, unlike the slot list.
  EXPECT_EQ(Categorias::kCatalogo[12], "alas");
  EXPECT_EQ(Categorias::kCatalogo[13], "fondo");
  int movable = 0;
  // Counts the slots that have a position, so adding a movable slot also means raising the 20
  // below.
  for (auto k : Categorias::kSlots) movable += Categorias::SinPosicion(k) ? 0 : 1;
  EXPECT_EQ(movable, 20);
}

TEST(Categorias, NamesAndIndices) {
  EXPECT_EQ(Categorias::QuitarCompra("cabelloFrenteCompra"), "cabelloFrente");
  EXPECT_EQ(Categorias::QuitarCompra("CompraXCompra"), "X");
  EXPECT_EQ(Categorias::NombreSprite("boca", false, 29), "boca_29");
  EXPECT_EQ(Categorias::NombreSprite("gorro", true, 24), "gorroCompra_24");
  EXPECT_EQ(Categorias::RutaConjunto("ojos", true), "Sprites/ojos/ojosCompra");
  struct Case {
    const char* name;
    size_t prefix;
    std::optional<int> index;
  } cases[] = {
      {"cejas_15", 6, 15},         {"cabelloFrenteCompra_3", 20, 3}, {"cabelloFrenteCompra_3", 14, std::nullopt},
      {"cejas_", 6, std::nullopt}, {"cejas_1x", 6, std::nullopt},    {"cejas_-1", 6, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Categorias::LeerIndice(c.name, c.prefix), c.index) << c.name;
}

}  // namespace
