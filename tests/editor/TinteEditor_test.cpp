// Colours that follow the user: the linked hair switch, the recent colours
// and the typed colour.
#include "editor/TinteEditor.h"

#include "editor/EditorFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace tav::test {
namespace {

class TinteEditorTest : public EditorTest {
 protected:
  static void Alternar(const std::string& name) {
    ASSERT_TRUE(EventSystem::current()->PressObject(Obj(name)));
    Frames(1);
  }
  // Shows the swatches unless they already are.
  static void Colores() {
    if (!Obj("panelColores")->activeInHierarchy()) Press("btnColor");
  }
  Color SwatchColor(const std::string& name) { return Obj(name)->GetComponent<Image>()->color; }
  void Reiniciar() {
    Scene::Current().Clear(true);
    ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
    Frames(2);
    cj = ControlJuego::Find();
  }
};

TEST_F(TinteEditorTest, TheSwitchTintsAllHairTogetherAndIsOffByDefault) {
  const Color atras = TintOf("cabelloAtras"), cejas = TintOf("cejas");
  Open("cabelloFrente");
  Colores();
  Press("swatch9");
  EXPECT_EQ(TintOf("cabelloAtras"), atras) << "off by default";
  EXPECT_EQ(TintOf("cejas"), cejas);

  Alternar("tgMismoColorPelo");
  Press("swatch4");
  for (const char* k : {"cabelloFrente", "cabelloAtras", "colitas", "cejas"})
    EXPECT_EQ(TintOf(k), SwatchColor("swatch4")) << k;
  // Parts that are not hair never follow.
  const Color piel = TintOf("piel");
  Open("piel");
  Colores();
  Press("swatch6");
  EXPECT_EQ(TintOf("cabelloFrente"), SwatchColor("swatch4"));
  EXPECT_NE(TintOf("piel"), piel);

  Reiniciar();
  EXPECT_TRUE(Obj("tgMismoColorPelo")->GetComponent<Toggle>()->isOn()) << "remembered";
}

// The hair switch is offered only with the swatches of a hair part; over
// skin, eyes or a label it would promise what it does not do.
TEST_F(TinteEditorTest, TheHairSwitchShowsOnlyOverHairParts) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"cabelloFrente", true}, {"piel", false},   {"colitas", true},      {"ojos", false},
      {"cejas", true},         {"letras", false}, {"cabelloAtras", true},
  };
  for (const auto& [key, shown] : cases) {
    SCOPED_TRACE(key);
    Open(key);
    Colores();
    ASSERT_TRUE(Obj("panelColores")->activeInHierarchy());
    EXPECT_EQ(Obj("tgMismoColorPelo")->activeInHierarchy(), shown);
  }
}

TEST_F(TinteEditorTest, RecentColoursKeepTheLastEightNewestFirstAcrossARestart) {
  Open("cabelloFrente");
  Colores();
  EXPECT_FALSE(Obj("swatchReciente0")->activeSelf());
  for (int i = 0; i < 10; ++i) Press("swatch" + std::to_string(i));
  Press("swatch3");  // again: it moves to the front, no duplicate
  Frames(1);
  const std::vector<int> esperado = {3, 9, 8, 7, 6, 5, 4, 2};
  for (size_t k = 0; k < esperado.size(); ++k) {
    SCOPED_TRACE(k);
    const std::string sw = "swatchReciente" + std::to_string(k);
    EXPECT_TRUE(Obj(sw)->activeSelf());
    EXPECT_EQ(SwatchColor(sw), SwatchColor("swatch" + std::to_string(esperado[k])));
  }
  // A recent swatch tints like any other.
  Open("cejas");
  Colores();
  Press("swatchReciente4");
  EXPECT_EQ(TintOf("cejas"), SwatchColor("swatch6"));

  Reiniciar();
  Frames(1);
  EXPECT_EQ(SwatchColor("swatchReciente0"), SwatchColor("swatch6"));
  EXPECT_TRUE(Obj("swatchReciente7")->activeSelf());
}

TEST_F(TinteEditorTest, ATypedColourTintsTheOpenPartAndBadTextChangesNothing) {
  struct Caso {
    const char* texto;
    std::optional<Color> color;
  } casos[] = {{"#336699", Color(0.2f, 0.4f, 0.6f, 1)},
               {"ff0000", Color(1, 0, 0, 1)},
               {"#00FF0080", Color(0, 1, 0, 128.0f / 255.0f)},
               {"#12345", std::nullopt},
               {"zzzzzz", std::nullopt},
               {"", std::nullopt}};
  Open("cabelloFrente");
  Colores();
  Press("btnPicker");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(TinteEditor::LeerHex(c.texto), c.color);
    const Color antes = TintOf("cabelloFrente");
    ASSERT_TRUE(EventSystem::current()->SetText(*Obj("InputHex")->GetComponent<InputField>(), c.texto));
    Frames(1);
    EXPECT_EQ(TintOf("cabelloFrente"), c.color.value_or(antes));
  }
  EXPECT_EQ(TinteEditor::LeerHex(" #336699 "), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(TinteEditor::ComoHex(Color(0.2f, 0.4f, 0.6f, 1)), "#336699FF");
}

TEST_F(TinteEditorTest, ATypedColourBecomesThePickersOwnSoApplyKeepsIt) {
  Open("cabelloFrente");
  Colores();
  Press("btnPicker");
  Frames(1);
  ASSERT_TRUE(EventSystem::current()->SetText(*Obj("InputHex")->GetComponent<InputField>(), "#336699"));
  Frames(1);
  const Color typed(0.2f, 0.4f, 0.6f, 1);
  const Color preview = Obj("ColorIndicator")->GetComponent<Image>()->color;
  EXPECT_NEAR(preview.r, typed.r, 1e-3);
  EXPECT_NEAR(preview.g, typed.g, 1e-3);
  EXPECT_NEAR(preview.b, typed.b, 1e-3);
  Press("btnAplicarColor");
  const Color tint = TintOf("cabelloFrente");
  EXPECT_NEAR(tint.r, typed.r, 1e-3) << "Apply must not bring back the colour shown before the typing";
  EXPECT_NEAR(tint.g, typed.g, 1e-3);
  EXPECT_NEAR(tint.b, typed.b, 1e-3);
}

}  // namespace
}  // namespace tav::test
