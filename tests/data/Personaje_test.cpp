// The record classes: what each constructor sets, and the two kinds of
// sticker in one list.
#include "data/Personaje.h"

#include <gtest/gtest.h>

namespace {

// The tests build records in memory and check which fields are set and which stay empty. Unset
// texts and lists are empty optionals, so a list has to be given before entries can be added.
// Stickers and labels sit in one list through shared pointers to the base type, and EsLetra and
// AsLetra tell them apart; Clone must keep that kind.
TEST(Personaje, EmptyRecordHasNoListsUntilGivenSome) {
  Personaje p;
  EXPECT_FALSE(p.Name() || p.Edad() || p.Gustos() || p.Disgustos() || p.Resumen());
  EXPECT_FALSE(p.ObjetosD().has_value());
  EXPECT_FALSE(p.Elementos().has_value());
  Personaje named("Ana");
  EXPECT_EQ(named.Name(), std::optional<std::string>("Ana"));
  EXPECT_FALSE(named.Edad().has_value());
  EXPECT_FALSE(named.ObjetosD().has_value());
}

TEST(Elemento, EachConstructorSetsOnlyWhatItNames) {
  const Color red{1, 0, 0, 1};
  const Vector3 at{1, 2, 3};
  // Fields a constructor does not take are expected as nullopt, false or a value-initialised color
  // and position.
  struct {
    Elemento e;
    std::optional<std::string> categoria;
    Color color;
    bool rotado;
    Vector3 posicion;
  } cases[] = {
      {Elemento(), std::nullopt, {}, false, {}},
      {Elemento("piel_1"), std::nullopt, {}, false, {}},
      {Elemento("piel_1", red), std::nullopt, red, false, {}},
      {Elemento("piel_1", "piel", true), "piel", {}, true, {}},
      {Elemento("piel_1", red, "piel", true, at), "piel", red, true, at},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.e.Categoria(), c.categoria);
    EXPECT_EQ(c.e.Color(), c.color);
    EXPECT_EQ(c.e.Rotado(), c.rotado);
    EXPECT_EQ(c.e.Posicion(), c.posicion);
  }
}

TEST(ObjetoDragable, LabelsAndStickersShareOneListAndKeepTheirKind) {
  Personaje p;
  // A new record has no list, so one must be set before ObjetosD() is dereferenced.
  p.SetObjetosD(Personaje::ListaObjetos{});
  p.ObjetosD()->push_back(std::make_shared<ObjetoDragable>(1.5f, -2, "broche_2"));
  p.ObjetosD()->push_back(std::make_shared<ObjetoDragableLetra>(3, 4, "texto1", "pixel", "Hola", 48));
  p.ObjetosD()->push_back(std::make_shared<ObjetoDragableLetra>("arial", "x", 12));

  const auto& list = *p.ObjetosD();
  EXPECT_FALSE(list[0]->EsLetra());
  // A plain sticker gives null here, so callers check the kind before using the result.
  EXPECT_EQ(list[0]->AsLetra(), nullptr);
  ASSERT_TRUE(list[1]->EsLetra());
  EXPECT_EQ(list[1]->X(), 3);
  EXPECT_EQ(list[1]->Name(), std::optional<std::string>("texto1"));
  EXPECT_EQ(list[1]->AsLetra()->TipoLetra(), std::optional<std::string>("pixel"));
  EXPECT_EQ(list[1]->AsLetra()->Tamano(), 48);
  // The three-field label constructor leaves the position at (0, 0) and no name.
  EXPECT_EQ(list[2]->X(), 0);
  EXPECT_EQ(list[2]->Y(), 0);
  EXPECT_FALSE(list[2]->Name().has_value());
}

TEST(Personaje, CloneCopiesStickerEntriesIntoNewObjectsOfTheSameKind) {
  Personaje p("Ana");
  p.SetObjetosD(Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(3, 4, "texto1", "pixel", "Hola", 48)});
  // The entries are shared pointers, so copying the list alone would leave both records pointing
  // at one label, and the change below would alter "Hola" in the original too.
  Personaje c = p.Clone();
  (*c.ObjetosD())[0]->AsLetra()->SetTexto("Adiós");
  EXPECT_EQ((*p.ObjetosD())[0]->AsLetra()->Texto(), std::optional<std::string>("Hola"));
  EXPECT_TRUE((*c.ObjetosD())[0]->EsLetra());
}

}  // namespace
