// The keymap: which binding of a pressed key acts (the topmost shown panel
// first, then the unscoped ones), text entry, modifiers, and the help list
// written from the real editor scene's bindings.
#include "keys/Teclado.h"

#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Text.h"
#include "support/TestComponents.h"

namespace tav::test {
namespace {

constexpr const char* kEscena = R"(<scene name="Teclas">
  <object name="rec"><Recorder/></object>
  <object name="teclado">
    <Teclado>
      <tecla chord="escape" anyMods="true" enTexto="true" ayuda="close" target="rec" component="Recorder" method="Say" string="global"/>
      <tecla chord="escape" anyMods="true" enTexto="true" cuando="abajo" target="rec" component="Recorder" method="Say" string="abajo"/>
      <tecla chord="escape" anyMods="true" enTexto="true" cuando="arriba" target="rec" component="Recorder" method="Say" string="arriba"/>
      <tecla chord="escape" anyMods="true" enTexto="true" cuando="oculto" target="rec" component="Recorder" method="Say" string="oculto"/>
      <tecla chord="r" ayuda="roll" target="rec" component="Recorder" method="Say" string="r"/>
      <tecla chord="r" cuando="arriba"/>
      <tecla chord="ctrl+z" ayuda="undo" target="rec" component="Recorder" method="Say" string="undo"/>
      <tecla chord="ctrl+shift+z" ayuda="redo" target="rec" component="Recorder" method="Say" string="redo"/>
      <tecla chord="ctrl+y" ayuda="redo" target="rec" component="Recorder" method="Say" string="redo"/>
    </Teclado>
  </object>
  <object name="abajo"/>
  <object name="oculto" active="false"/>
  <object name="arriba"/>
</scene>)";

class TecladoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    SceneLoadResult r = SceneLoader::LoadString(Scene::Current(), kEscena, "teclas");
    ASSERT_TRUE(r.ok) << r.error;
    Scene::Current().Frame(1.0f / 60);
  }
  void TearDown() override { Scene::Current().Clear(true); }

  // The Say calls one frame with these key presses makes.
  static std::vector<std::string> Pulsar(std::vector<std::pair<Key, unsigned>> teclas, bool escribiendo = false) {
    Journal().clear();
    Input::BeginFrame();
    Input::SetTextEntryWanted(escribiendo);
    for (auto [k, mods] : teclas) Input::AddKey(k, mods);
    Scene::Current().Frame(1.0f / 60);
    Input::SetTextEntryWanted(false);
    std::vector<std::string> dichos;
    for (const std::string& j : Journal())
      if (j.rfind("rec:Say:", 0) == 0) dichos.push_back(j.substr(8));
    return dichos;
  }
  static void Mostrar(const char* nombre, bool si) { Scene::Current().FindIncludingInactive(nombre)->SetActive(si); }
  using V = std::vector<std::string>;
};

TEST_F(TecladoTest, TheTopmostShownPanelHasTheFirstSayThenTheUnscopedBindings) {
  EXPECT_EQ(Pulsar({{Key::Escape, kModNone}}), V{"arriba"}) << "drawn last, so on top";
  Mostrar("arriba", false);
  EXPECT_EQ(Pulsar({{Key::Escape, kModShift}}), V{"abajo"}) << "a hidden panel has no say";
  Mostrar("abajo", false);
  EXPECT_EQ(Pulsar({{Key::Escape, kModNone}}), V{"global"});
  Mostrar("arriba", true);
  EXPECT_EQ(Pulsar({{Key::R, kModNone}}), V{}) << "a binding without an action takes the key";
  Mostrar("arriba", false);
  EXPECT_EQ(Pulsar({{Key::R, kModNone}}), V{"r"});
}

TEST_F(TecladoTest, ModifiersAndTypingDecideWhichChordsAct) {
  EXPECT_EQ(Pulsar({{Key::R, kModShift}}), V{}) << "r is bound without modifiers";
  EXPECT_EQ(Pulsar({{Key::Z, kModCtrl}, {Key::Z, kModCtrl | kModShift}}), (V{"undo", "redo"}))
      << "two chords of one key in a frame each act";
  EXPECT_EQ(Pulsar({{Key::Y, kModCtrl}}), V{"redo"});
  EXPECT_EQ(Pulsar({{Key::R, kModNone}}, true), V{}) << "typing never rolls";
  EXPECT_EQ(Pulsar({{Key::Escape, kModNone}}, true), V{"arriba"}) << "bindings marked enTexto act while typing";
}

TEST(TecladoScene, ABadChordOrCallFailsTheSceneLoad) {
  ResetEngine();
  struct Caso {
    const char* tecla;
    const char* error;
  };
  const Caso casos[] = {
      {R"(<tecla chord="ctrl+nada" target="rec" component="Recorder" method="Ping"/>)", "ctrl+nada"},
      {R"(<tecla chord="f1" target="rec" component="Recorder" method="NoSuch"/>)", "NoSuch"},
      {R"(<tecla chord="f1" target="rec" component="Recorder" method="Say" int="1"/>)", "wrong type"},
  };
  for (const Caso& c : casos) {
    const std::string xml = std::string(R"(<scene name="Mal"><object name="rec"><Recorder/></object>)") +
                            "<object name=\"t\"><Teclado>" + c.tecla + "</Teclado></object></scene>";
    SceneLoadResult r = SceneLoader::LoadString(Scene::Current(), xml, "mal");
    EXPECT_FALSE(r.ok) << c.tecla;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    Scene::Current().Clear(true);
  }
}

class TecladoEditorTest : public EditorTest {};

TEST_F(TecladoEditorTest, TheHelpListIsWrittenFromTheEditorsBindings) {
  GameObject* texto = Obj("textoAyuda");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->GetComponent<Text>()->text,
            "Ctrl+Z  undo\nCtrl+Shift+Z, Ctrl+Y  redo\nR  random character\nF  flip the open part\n"
            "Up, Down  move the open part\nTab, Shift+Tab  next, previous area\n"
            "Left, Right, Up, Down  move the mark\nEnter, Space  press the marked button\n"
            "Delete  remove the sticker you hold\nCtrl+S  save\nEsc  close\nF1, ?  this list\n\n"
            "Right-click or hold a category\nto lock it for the random buttons.");
}

TEST_F(TecladoEditorTest, EscapeClosesTheHelpOverTheMenuAndLeavesTheMenu) {
  Press("btnMenu");
  ASSERT_TRUE(Obj("panelMenu")->activeInHierarchy());
  Input::BeginFrame();
  Input::AddKey(Key::F1);
  Frames(1);
  ASSERT_TRUE(Obj("panelAyuda")->activeSelf());
  Input::BeginFrame();
  Input::AddKey(Key::Escape);
  Frames(1);
  EXPECT_FALSE(Obj("panelAyuda")->activeSelf());
  EXPECT_TRUE(Obj("panelMenu")->activeInHierarchy()) << "the menu under the help keeps the key for the next press";
  Input::BeginFrame();
  Input::AddKey(Key::Escape);
  Frames(1);
  Input::BeginFrame();
  Frames(60);
  EXPECT_FALSE(Obj("panelMenu")->activeInHierarchy());
}

TEST_F(TecladoEditorTest, EscapeClosesTheColourPickerAndKeepsTheSwatches) {
  Open("cabelloFrente");
  Press("btnColor");
  Press("btnPicker");
  Frames(1);
  ASSERT_TRUE(Obj("selectorColor")->activeInHierarchy());
  Input::BeginFrame();
  Input::AddKey(Key::Escape);
  Frames(1);
  Input::BeginFrame();
  Frames(60);
  EXPECT_FALSE(Obj("selectorColor")->activeInHierarchy());
  EXPECT_TRUE(Obj("panelColores")->activeInHierarchy()) << "one press closes the topmost panel only";
}

}  // namespace
}  // namespace tav::test
