// A closed eye (drawn as a smiling arc, without whites) shows no pupil,
// however it comes on: picked, rolled, loaded or brought back by an undo.
// The pupil keeps its sprite meanwhile, so it is saved and shows again with
// open eyes. Judged on the drawn screen: the pupil's pixels are those that
// change when the pupil slot's picture is taken away.
#include "editor/EditorCheckFixture.h"

namespace tav::test {
namespace {

class ClosedEyesTest : public EditorCheckTest {
 protected:
  void TearDown() override {
    RandomSource::OverrideDefaultSeed(false);
    EditorCheckTest::TearDown();
  }
  // How many screen pixels the pupils account for now.
  size_t PupilPixels() {
    Image* img = Obj("pupila")->GetComponent<Image>();
    const std::vector<uint32_t> with = screen_->Draw();
    const SpritePtr kept = img->sprite;
    img->sprite = nullptr;
    const std::vector<uint32_t> without = screen_->Draw();
    img->sprite = kept;
    size_t n = 0;
    for (size_t i = 0; i < with.size(); ++i) n += with[i] != without[i];
    return n;
  }
  static bool Closed(const std::string& eyes) { return eyes == "ojos_4" || eyes == "ojosCompra_10"; }
};

TEST_F(ClosedEyesTest, ShowNoPupilHoweverTheyComeOnAndTheKeptPupilReturnsWithOpenEyes) {
  struct Caso {
    const char* way;
    std::function<void(ClosedEyesTest&, ControlJuego&)> closeEyes;
  };
  const std::vector<Caso> casos = {
      {"picked in the panel",
       [](ClosedEyesTest&, ControlJuego&) {
         Open("ojos");
         Press("ojos_4");
       }},
      {"premium, put by name", [](ClosedEyesTest&, ControlJuego& c) { c.ponerItem("ojos", "ojosCompra_10"); }},
      {"random roll",
       [](ClosedEyesTest&, ControlJuego&) {
         uint32_t seed = 0;
         while (RandomSource(seed).Range(0, 4) != 4) ++seed;
         RandomSource::OverrideDefaultSeed(true, seed);
         Press("btnRandom");
         RandomSource::OverrideDefaultSeed(false);
       }},
      {"surprise roll",
       [](ClosedEyesTest&, ControlJuego&) {
         for (uint32_t seed = 0; seed < 400 && !Closed(SpriteOf("ojos")); ++seed) {
           RandomSource::OverrideDefaultSeed(true, seed);
           Press("btnSorpresa");
         }
         RandomSource::OverrideDefaultSeed(false);
       }},
      {"loaded",
       [](ClosedEyesTest&, ControlJuego& c) {
         c.ponerItem("ojos", "ojos_4");
         c.ponerItem("pupila", "pupila_3");
         c.construirPersonaje();
         const Personaje guardado = c.personajeRef().Clone();
         Press("btnReset");
         c.SetPersonaje(std::make_shared<Personaje>(guardado));
         c.colocarPersonaje(guardado);
       }},
      {"undone",
       [](ClosedEyesTest&, ControlJuego&) {
         Open("ojos");
         Press("ojos_4");
         Press("ojos_1");
         Press("btnDeshacer");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.way);
    cj->ponerItem("ojos", "ojos_0");
    cj->ponerItem("pupila", "pupila_3");
    Slot::SetColor(Obj("ojos"), Color(0.3f, 0.5f, 0.9f, 1));
    Frames(1);
    ASSERT_GT(PupilPixels(), 500u) << "open eyes show their pupils";

    c.closeEyes(*this, *cj);
    Frames(1);
    ASSERT_TRUE(Closed(SpriteOf("ojos"))) << SpriteOf("ojos");
    EXPECT_EQ(PupilPixels(), 0u) << "a pupil shows over closed eyes";
    const std::string pupil = SpriteOf("pupila");
    EXPECT_NE(pupil, "mascara") << "the pupil choice is kept, only hidden";

    cj->ponerItem("ojos", "ojos_2");
    Frames(1);
    EXPECT_EQ(SpriteOf("pupila"), pupil);
    EXPECT_GT(PupilPixels(), 500u) << "the kept pupil shows again with open eyes";
    Frames(1);
  }
}

TEST_F(ClosedEyesTest, SaveKeepsThePupilOfClosedEyesAndTheirEmptyWhites) {
  cj->ponerItem("ojos", "ojosCompra_10");
  cj->ponerItem("pupila", "pupila_5");
  cj->construirPersonaje();
  std::map<std::string, std::string> saved;
  for (const Elemento& e : *cj->personajeRef().Elementos()) saved[e.Categoria().value_or("")] = e.Nombre().value_or("");
  EXPECT_EQ(saved["ojos"], "ojosCompra_10");
  // The test puts on no whites itself: they follow the eyes by suffix, so ojosCompra_10 brings
  // scleraCompra_10.
  EXPECT_EQ(saved["sclera"], "scleraCompra_10");
  EXPECT_EQ(saved["pupila"], "pupila_5");
}

}  // namespace
}  // namespace tav::test
