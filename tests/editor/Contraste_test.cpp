// Every text the editor shows reads against what is drawn behind it (a 4.5:1
// contrast ratio), and every button is at least 48 × 48 px on a 540 × 960
// screen. Drawn with the software renderer: each state of the screen is drawn
// with its texts and without them, the pixels that differ are a text's glyphs,
// and the pixels under them are its backdrop.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "economy/StoreControl.h"
#include "editor/EditorFixture.h"
#include "support/ScreenCheck.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {


class ContrastTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    screen_ = std::make_unique<ScreenCheck>();
    ASSERT_TRUE(screen_->ok()) << SDL_GetError();
    Frames(1);
  }
  void TearDown() override {
    screen_.reset();
    EditorTest::TearDown();
  }
  // Every changed pixel counts as a glyph's (the editor's texts are judged
  // strictly), only texts and buttons inside `within` when given.
  void CheckTexts(const char* state, const GameObject* within = nullptr) {
    SCOPED_TRACE(state);
    screen_->CheckTexts(within, 1);
  }
  void CheckTargets(const char* state, const GameObject* within = nullptr) {
    SCOPED_TRACE(state);
    screen_->CheckTargets(within);
  }

  std::unique_ptr<ScreenCheck> screen_;
};

TEST_F(ContrastTest, EveryShownTextReadsAgainstItsBackdrop) {
  CheckTexts("first screen");
  Open("cabelloFrente");
  CheckTexts("a category open");
  Press("btnColor");
  Press("btnPicker");
  CheckTexts("the colour picker");
  Press("btnCerrarPicker");
  Open("letras");
  CheckTexts("the text-label panel");
}

TEST_F(ContrastTest, EveryButtonIsAFingerWide) {
  CheckTargets("first screen");
  Open("cabelloFrente");
  CheckTargets("a category open");
  Press("btnColor");
  CheckTargets("the swatches");
  Press("btnPicker");
  CheckTargets("the colour picker");
  Press("btnCerrarPicker");
  Open("letras");
  CheckTargets("the text-label panel");
}

// The menu, the dialogs, the load list and the biography form.
TEST_F(ContrastTest, LibraryPanelsReadAndAreFingerWide) {
  Press("btnOcultar");
  CheckTexts("the biography display", Obj("bio"));
  Press("btnMenu");
  CheckTexts("the menu", Obj("panelMenu"));
  CheckTargets("the menu", Obj("panelMenu"));
  cj->cambioMenu("save");
  Frames(20);
  CheckTexts("the save question", Obj("panelConfirmar"));
  CheckTargets("the save question", Obj("panelConfirmar"));
  cj->cerrarPanel();
  ASSERT_TRUE(ManejadorDatos::Instance().guardar(Personaje(), "Ana"));
  cj->cambioMenu("load");
  Frames(20);
  CheckTexts("the load list", Obj("infoGuardar"));
  CheckTargets("the load list", Obj("infoGuardar"));
  cj->cerrarPanel();
  cj->cambioMenu("Bio");
  Frames(20);
  CheckTexts("the biography form", Obj("infoBio"));
  CheckTargets("the biography form", Obj("infoBio"));
}

// The shop's two tabs and the outcome of a saved picture.
TEST_F(ContrastTest, TheShopAndTheCaptureOutcomeRead) {
  cj->mostrarTienda();
  Frames(20);
  CheckTexts("the shop's chest", Obj("tienda"));
  Obj("tienda")->GetComponent<StoreControl>()->cambiarPantalla("items");
  Frames(20);
  CheckTexts("the shop's items", Obj("tienda"));
  cj->cerrar();
  Frames(20);
  // The outcome panel as a finished capture fills it.
  GameObject* info = Scene::Current().FindIncludingInactive("infoGuardado");
  ASSERT_NE(info, nullptr);
  info->SetActive(true);
  info->FindChild("texto1")->GetComponent<Text>()->text = "CHARACTER SAVED!";
  info->FindChild("texto2")->GetComponent<Text>()->text = "Your character has been saved sucessfully";
  Frames(5);
  CheckTexts("a saved character", Obj("infoGuardado"));
}

TEST_F(ContrastTest, ALongLabelStaysOnOneLineInsideItsBoxAndTheField) {
  Open("letras");
  auto* field = Obj("InputDragText")->GetComponent<InputField>();
  ASSERT_TRUE(EventSystem::current()->SetText(*field, "Mika かわいい ★ my best OC"));
  ASSERT_TRUE(EventSystem::current()->Choose(*Obj("DropSize")->GetComponent<Dropdown>(), 2));
  Press("btnAgregarTexto");
  Frames(2);
  GameObject* label = Obj("ObjetosDrag")->child(Obj("ObjetosDrag")->childCount() - 1);
  GameObject* texto = label->FindChild("Texto");
  Text* t = texto->GetComponent<Text>();
  EXPECT_EQ(t->fontSize, 40) << "the chosen size, which the save records, is kept";
  const Vec2 one = screen_->renderer().MeasureText(t->text, t->style(), 0);
  EXPECT_FALSE(t->wrap);
  EXPECT_GE(texto->transform().size().x, one.x);
  EXPECT_GE(texto->transform().size().y, one.y);
  const SDL_Rect r = ScreenCheck::ScreenRect(texto);
  EXPECT_LE(r.w, 1024 / 2) << "wider than the character field";
}

}  // namespace
}  // namespace tav::test
