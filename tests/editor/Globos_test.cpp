// Tooltips of the icon-only buttons under a resting mouse, and the hint
// plate telling what a press did.
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "editor/Globo.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tav::test {
namespace {

class GlobosTest : public EditorTest {
 protected:
  static std::string TextoDe(const char* plato) {
    GameObject* t = Obj(plato)->FindChild("texto");
    return t ? t->GetComponent<Text>()->text : "";
  }
  static void Flotar(Vec2 canvas) {
    Input::BeginFrame();
    Input::HoverPointer(Screen::CanvasToScreen(canvas));
    Frames(1);
  }
  static Vec2 Centro(const char* n) {
    const Vec3 p = Obj(n)->transform().position();
    return {p.x, p.y};
  }
};

TEST_F(GlobosTest, EveryIconOnlyToolNamesItselfUnderARestingMouse) {
  Open("cabelloFrente");  // shows flip, colour and the position buttons
  struct Case {
    const char* boton;
    const char* texto;
  } cases[] = {{"btnGirar", "Flip"},
               {"btnPosicionInicial", "Centre"},
               {"btnReset", "Reset character"},
               {"btnDeshacer", "Undo (Ctrl+Z)"},
               {"btnRehacer", "Redo (Ctrl+Y)"},
               {"tgBloquear", "Lock for Random"},
               {"btnArriba", "Move up"},
               {"btnPantallaCompleta", "Full screen"}};
  Flotar({10, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boton);
    ASSERT_TRUE(Obj(c.boton)->activeInHierarchy());
    Flotar(Centro(c.boton));
    ASSERT_TRUE(Obj("globoAyuda")->activeSelf());
    EXPECT_EQ(TextoDe("globoAyuda"), c.texto);
    EXPECT_GT(Obj("globoAyuda")->transform().position().y, Centro(c.boton).y) << "above the button";
  }
  // Off the buttons it goes; a press (a finger) shows none until the mouse moves.
  Flotar({540, 1250});
  EXPECT_FALSE(Obj("globoAyuda")->activeSelf());
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Began, Screen::CanvasToScreen(Centro("btnReset")));
  Frames(1);
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Ended, Screen::CanvasToScreen(Centro("btnReset")));
  Frames(1);
  Input::BeginFrame();
  Frames(1);
  EXPECT_FALSE(Obj("globoAyuda")->activeSelf());
}

TEST_F(GlobosTest, PressesTellWhatTheyDidForAMoment) {
  Open("cabelloFrente");
  struct Case {
    const char* boton;
    const char* dicho;
  } cases[] = {{"btnGirar", "Flipped"},
               {"btnPosicionInicial", "Back in its place"},
               {"btnReset", "Reset — Ctrl+Z to undo"},
               {"btnDeshacer", "Undone"},
               {"btnRehacer", "Redone"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boton);
    Press(c.boton);
    ASSERT_TRUE(Obj("avisoAccion")->activeSelf());
    EXPECT_EQ(TextoDe("avisoAccion"), c.dicho);
  }
  // The lock says which way it went.
  Obj("tgBloquear")->GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_EQ(TextoDe("avisoAccion"), "Locked for Random");
  Obj("tgBloquear")->GetComponent<Toggle>()->SetIsOn(false);
  EXPECT_EQ(TextoDe("avisoAccion"), "Unlocked for Random");
  // Gone after two and a half seconds.
  Frames(140);
  EXPECT_TRUE(Obj("avisoAccion")->activeSelf());
  Frames(20);
  EXPECT_FALSE(Obj("avisoAccion")->activeSelf());
}

}  // namespace
}  // namespace tav::test
