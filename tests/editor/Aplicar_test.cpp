// Applying a part: ponerItem by sprite name, and the item buttons of the
// panels (CambiarItem) with the eye-white and dress rules.
#include "editor/EditorFixture.h"
#include "editor/OpcionSeleccionada.h"

namespace tav::test {
namespace {

using ApplyTest = EditorTest;

// Each case puts one sprite on one slot, then reads that slot and the eye whites. For the eyes the
// whites take the same variant and number: ojos_7 brings sclera_7, ojosCompra_2 brings
// scleraCompra_2. Any other key must leave them alone.
TEST_F(ApplyTest, PonerItemShowsTheNamedSpriteAndEyeWhitesFollowTheEyes) {
  struct Case {
    const char* key;
    const char* name;
    const char* slotSprite;
    const char* scleraSprite;  // nullptr: the eye whites are not touched
  } cases[] = {
      {"ojos", "ojos_0", "ojos_0", "sclera_0"},
      {"ojos", "ojos_7", "ojos_7", "sclera_7"},
      {"ojos", "ojosCompra_2", "ojosCompra_2", "scleraCompra_2"},
      {"cuernos", "mascara", "mascara", nullptr},
      {"cabelloFrente", "cabelloFrenteCompra_3", "cabelloFrenteCompra_3", nullptr},
      {"boca", "boca_29", "boca_29", nullptr},
      {"boca", "boca_999", "", nullptr},  // no such sprite: the slot shows none
  };
  for (const auto& c : cases) {
    // No case expects sclera_11, so starting from it tells "not touched" apart from "set again to
    // the usual sprite".
    Slot::SetSprite(Obj("sclera"), Resources::LoadSprite("Sprites/sclera/sclera_11"));
    cj->ponerItem(c.key, c.name);
    EXPECT_EQ(SpriteOf(c.key), c.slotSprite) << c.name;
    EXPECT_EQ(SpriteOf("sclera"), c.scleraSprite ? c.scleraSprite : "sclera_11") << c.name;
  }
}

TEST_F(ApplyTest, ItemButtonsApplyTheirSpriteOnly) {
  // Tint, position and flip all get unusual values before the press, so a button that reset one of
  // them while changing the sprite would be caught below.
  Slot::SetColor(Obj("boca"), {0.2f, 0.4f, 0.6f, 1});
  Obj("boca")->transform().SetLocalPosition({0, 3, 0});
  Obj("boca")->transform().SetLocalRotation(Slot::kGirado);
  Open("boca");
  Press("boca_12");
  EXPECT_EQ(SpriteOf("boca"), "boca_12");
  EXPECT_EQ(TintOf("boca"), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(PosOf("boca"), Vec3(0, 3, 0));
  EXPECT_TRUE(Slot::Girado(Obj("boca")));
  EXPECT_FALSE(cj->personaje->Elementos().value().size()) << "the record waits for a capture";
}

// The rule works one way only. The dress goes on first and must empty the shirt slot; the shirt
// then goes on with the dress still worn, which must survive.
TEST_F(ApplyTest, DressTakesTheShirtOffButAShirtLeavesTheDress) {
  Open("vestido");
  Press("vestido_2");
  EXPECT_EQ(SpriteOf("vestido"), "vestido_2");
  EXPECT_EQ(SpriteOf("camiseta"), "mascara");
  Open("camiseta");
  Press("camiseta_4");
  EXPECT_EQ(SpriteOf("camiseta"), "camiseta_4");
  EXPECT_EQ(SpriteOf("vestido"), "vestido_2");
}

// An emptied slot holds the sprite "mascara". That differs from the empty name a slot reports
// after a sprite that could not be found.
TEST_F(ApplyTest, NoneButtonsEmptyTheSlot) {
  for (const char* key : {"cejas", "cabelloFrente", "sostener"}) {
    Open(key);
    Press(std::string(key) + "_none");
    EXPECT_EQ(SpriteOf(key), "mascara") << key;
  }
}

TEST_F(ApplyTest, PressingTheWornPetOrExtraAgainTakesItOffOtherPartsStayOn) {
  struct Case {
    const char* key;
    bool toggles;
  } cases[] = {{"animal", true}, {"extra", true}, {"boca", false}};
  for (const Case& c : cases) {
    const std::string item = std::string(c.key) + "_1";
    Open(c.key);
    Press(item);
    EXPECT_EQ(SpriteOf(c.key), item) << c.key;
    // The second press is the one that tells the cases apart: animal and extra go back to
    // "mascara", while boca keeps boca_1.
    Press(item);
    EXPECT_EQ(SpriteOf(c.key), c.toggles ? "mascara" : item) << c.key;
    Press(item);
    EXPECT_EQ(SpriteOf(c.key), item) << c.key << " put on again";
  }
}

TEST_F(ApplyTest, PremiumButtonsPassTheirVariant) {
  // Premium eyes are bought in the shop: own one as a purchase would.
  auto eyes = std::make_shared<ItemIndividual>(4, "ojosCompra_4", "ojos", 200, true);
  // The purchase is added before the ojos panel is opened, so the item is already owned when its
  // button is pressed.
  cj->itemsCompra.push_back(eyes);
  std::shared_ptr<ItemIndividual> hair;
  // Takes the first owned front hair, whatever its index; the button name is then built from that
  // index, so the test doesn't depend on a fixed number.
  for (auto& i : cj->itemsCompra)
    if (!hair && i->Categoria() == "cabelloFrente") hair = i;
  ASSERT_TRUE(hair) << "the start catalogue owns premium front hair";
  Open("ojos");
  Press("ojosCompra_" + std::to_string(eyes->Indice()));
  EXPECT_EQ(SpriteOf("ojos"), "ojosCompra_" + std::to_string(eyes->Indice()));
  EXPECT_EQ(SpriteOf("sclera"), "scleraCompra_" + std::to_string(eyes->Indice()));

  Open("cabelloFrente");
  const std::string name = "cabelloFrenteCompra_" + std::to_string(hair->Indice());
  Press(name);
  EXPECT_EQ(SpriteOf("cabelloFrente"), name);
  // The same button with the plain key would read the index from the wrong
  // place: logged, slot left alone.
  cj->ponerItem("cabelloFrente", "cabelloFrente_1");
  // CambiarItem works on the selected object, so selecting the premium button by hand and passing
  // the plain key creates the mismatch. The slot was given cabelloFrente_1 just before, so any
  // change would show.
  EventSystem::current()->SetSelectedGameObject(Obj(name));
  cj->CambiarItem("cabelloFrente");
  EXPECT_EQ(SpriteOf("cabelloFrente"), "cabelloFrente_1");
  EXPECT_TRUE(Log::Contains("malformed button name"));
}

// This component joins the category and the selected object's name into a sprite path. The same
// selection therefore works for boca but finds nothing for ojos, and that slot ends up without a
// sprite.
TEST_F(ApplyTest, OpcionSeleccionadaLoadsTheSpriteNamedLikeTheSelection) {
  // A bare object with no button is enough here, as only its name is used.
  GameObject* b = Scene::Current().CreateObject("boca_4", Obj("Canvas"));
  EventSystem::current()->SetSelectedGameObject(b);
  auto* op = Obj("ControlJuego")->GetComponent<OpcionSeleccionada>();
  ASSERT_NE(op, nullptr);
  op->CambiarItem("boca");
  EXPECT_EQ(SpriteOf("boca"), "boca_4");
  op->CambiarItem("ojos");  // "Sprites/ojos/boca_4" is no sprite
  EXPECT_EQ(SpriteOf("ojos"), "");
  EXPECT_EQ(SpriteOf("sclera"), "sclera_0") << "no eye-white rule";
}

}  // namespace
}  // namespace tav::test
