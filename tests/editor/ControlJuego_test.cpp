// Start-up of the editor controller on the real Editor scene, and its
// behaviour on a scene that lacks slots.
#include "editor/ControlJuego.h"

#include <fstream>

#include "catalog/Categorias.h"
#include "editor/EditorFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

using EditorStartTest = EditorTest;

// pInicial is keyed by slot name and holds local positions. The 22 categories minus broche and
// fondo give the 20 entries, and since nothing has moved yet each one must equal its slot's
// present position exactly.
TEST_F(EditorStartTest, StartPositionsAreTheTwentyMovableSlotsAsBuilt) {
  auto& p = ControlJuego::pInicial();
  EXPECT_EQ(p.size(), 20u);
  EXPECT_EQ(p.count("broche"), 0u);
  EXPECT_EQ(p.count("fondo"), 0u);
  for (const auto& key : cj->categorias) {
    if (key == "broche" || key == "fondo") continue;
    ASSERT_EQ(p.count(key), 1u) << key;
    EXPECT_EQ(p.at(key), PosOf(key)) << key;
  }
  EXPECT_EQ(cj->categorias.size(), 22u);
  EXPECT_EQ(cj->categorias.front(), "piel");
  EXPECT_EQ(cj->categorias.back(), "manos");
}

// The slot is moved to (0, 7, 0) after the first start, so a second start that picked up the moved
// slot would show that value here instead of (0, 0, 0).
TEST_F(EditorStartTest, SecondStartRebuildsTheSameEntriesFromTheSceneAsBuilt) {
  // Move a slot, then start the editor again: the new scene's positions are read.
  Obj("boca")->transform().SetLocalPosition({0, 7, 0});
  // cj still holds the controller found in SetUp, so the checks after this load go through the
  // static pInicial and fresh lookups by name.
  ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
  Frames(1);
  EXPECT_EQ(ControlJuego::pInicial().size(), 20u);
  EXPECT_EQ(ControlJuego::pInicial().at("boca"), PosOf("boca"));
  EXPECT_EQ(PosOf("boca"), Vec3(0, 0, 0));
}

// With a fresh store both lists must be non-empty, because the loops below would pass without
// checking anything on an empty list.
TEST_F(EditorStartTest, CatalogueIsSplitIntoOwnedAndLocked) {
  ControlJuego* c = ControlJuego::Find();
  EXPECT_FALSE(c->itemsCompra.empty());
  EXPECT_FALSE(c->itemNoComprados.empty());
  for (auto& i : c->itemsCompra) EXPECT_TRUE(i->Disponible());
  for (auto& i : c->itemNoComprados) EXPECT_FALSE(i->Disponible());
  EXPECT_NE(c->personaje, nullptr);
  // has_value() is tested first, so a missing list fails the expectation instead of being
  // dereferenced. The character must start with lists that are present but empty.
  EXPECT_TRUE(c->personaje->Elementos().has_value() && c->personaje->Elementos()->empty());
  EXPECT_TRUE(c->personaje->ObjetosD().has_value() && c->personaje->ObjetosD()->empty());
}

TEST_F(EditorStartTest, ObtenerSpriteKeepsCompraInTheNameAndDropsItFromTheFolder) {
  struct Case {
    const char* tema;
    int indice;
    const char* sprite;  // nullptr: no sprite
  } cases[] = {
      {"cabelloFrenteCompra", 3, "cabelloFrenteCompra_3"},
      {"boca", 29, "boca_29"},
      {"boca", 999, nullptr},
      {"nadaDeEsto", 0, nullptr},
  };
  // An index past the end of a set (boca, 999) and an unknown set both have to give a null sprite.
  for (const auto& c : cases) {
    SpritePtr s = cj->obtenerSprite(c.tema, c.indice);
    if (!c.sprite) {
      EXPECT_EQ(s, nullptr) << c.tema << " " << c.indice;
      continue;
    }
    ASSERT_NE(s, nullptr) << c.tema << " " << c.indice;
    EXPECT_EQ(s->name, c.sprite);
    // The same picture the set shows in panels.
    std::string key = Categorias::QuitarCompra(c.tema);
    // For cabelloFrenteCompra the path is Sprites/cabelloFrente/cabelloFrenteCompra: the suffix
    // goes from the folder but stays in the set's name, and entry 3 is the sprite expected above.
    auto set = Resources::LoadSpriteSet("Sprites/" + key + "/" + c.tema);
    // Must be an ASSERT: the next line indexes the set, and a short set would be read out of
    // bounds.
    ASSERT_GT(set.size(), static_cast<size_t>(c.indice));
    EXPECT_EQ(set[static_cast<size_t>(c.indice)], s);
  }
}

// A scene with the controller but only two slots: start-up and every
// handler that meets a missing slot logs and goes on.
TEST(EditorMissingSlots, StartUpAndHandlersLogAndGoOn) {
  TempDir dir;
  Scene::Current().Clear(true);
  Time::SetVirtual(true);
  Log::Clear();
  ASSERT_TRUE(PreferenceStore::Open(dir.path()));
  SceneLoadResult r = SceneLoader::LoadString(Scene::Current(), R"(<scene name="Mini">
      <object name="ControlJuego"><ControlJuego campoPersonaje="campoPersonaje"/></object>
      <object name="campoPersonaje">
        <object name="piel"><Image/></object>
        <object name="ojos"><Image/></object>
      </object>
    </scene>)",
                                              "mini");
  ASSERT_TRUE(r.ok) << r.error;
  Scene::Current().Frame(1.0f / 60);
  ControlJuego* c = ControlJuego::Find();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(ControlJuego::pInicial().size(), 2u);
  EXPECT_TRUE(Log::Contains("no slot named boca"));

  Log::Clear();
  c->ponerItem("ojos", "ojos_1");  // the eye whites are missing
  EXPECT_EQ(Slot::SpriteName(Scene::Current().Find("ojos")), "ojos_1");
  EXPECT_TRUE(Log::Contains("no slot named sclera"));
  c->ponerItem("gorro", "gorro_1");
  c->CambiarItem("gorro");
  c->generadorRandom();
  EXPECT_TRUE(Log::Contains("no slot named gorro"));

  struct Bad {
    const char* key;
    const char* name;
  } bad[] = {{"piel", "piel_"}, {"piel", "piel_x2"}, {"piel", "pielCompra_-1"}, {"piel", "pi"}};
  for (const auto& b : bad) {
    Log::Clear();
    Slot::SetSprite(Scene::Current().Find("piel"), Resources::LoadSprite("Sprites/piel/piel_2"));
    c->ponerItem(b.key, b.name);
    EXPECT_TRUE(Log::Contains("malformed")) << b.name;
    EXPECT_EQ(Slot::SpriteName(Scene::Current().Find("piel")), "piel_2") << b.name << ": the slot is left alone";
  }
  Scene::Current().Clear(true);
  PreferenceStore::CloseCurrent();
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

// Bad stored data is told to the user in the hint line, and nothing stored
// is replaced.
TEST(EditorDataProblems, DamagedStoreAndUnreadableCatalogueAreShownNotOverwritten) {
  struct Case {
    const char* what;
    bool damageStore;
    bool badCatalogue;
    const char* message;
  } cases[] = {
      {"damaged store", true, false, "could not be read and was kept as"},
      {"bad catalogue", false, true, "premium items could not be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    Scene::Current().Clear(true);
    Time::SetVirtual(true);
    if (c.damageStore) {
      // The stream is a temporary, so the text is flushed and the file closed at the end of this
      // statement, before the store opens it.
      std::ofstream(dir.path() + "/" + PreferenceStore::kFileName) << "this is not a database, just some text";
    }
    // Opening has to succeed even over the damaged file; the problem is reported later through the
    // hint line.
    ASSERT_TRUE(PreferenceStore::Open(dir.path()));
    if (c.badCatalogue) {
      // Stored before the scene is loaded, because the catalogue is read when the editor starts.
      ASSERT_TRUE(PreferenceStore::Current().SetString("itemsCompra", "<ArrayOfItemIndividual><oops"));
    }
    ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
    Scene::Current().Frame(1.0f / 60);
    auto* hint = Scene::Current().FindIncludingInactive("pistaCategorias")->GetComponent<Text>();
    EXPECT_NE(hint->text.find(c.message), std::string::npos) << hint->text;
    if (c.badCatalogue) {
      // The unreadable text must still be there word for word, while the controller runs with an
      // empty list.
      EXPECT_EQ(PreferenceStore::Current().GetString("itemsCompra"), "<ArrayOfItemIndividual><oops");
      EXPECT_TRUE(ControlJuego::Find()->itemsCompra.empty());
    }
    Scene::Current().Clear(true);
    PreferenceStore::CloseCurrent();
  }
}

}  // namespace
}  // namespace tav::test
