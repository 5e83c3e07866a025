// The editor driven by keys alone: areas, a window keeping the focus, the
// item grid walked with arrows and pressed with Enter.
#include "editor/EditorFixture.h"
#include "platform/ui/KeyboardFocus.h"

namespace tav::test {
namespace {

class FocoTest : public EditorTest {
 protected:
  static void Tecla(Key k, unsigned mods = kModNone) {
    Input::BeginFrame();
    Input::AddKey(k, mods);
    Frames(1);
    Input::BeginFrame();  // the key is let go
  }
  static GameObject* Foco() { return KeyboardFocus::Instance()->focused(); }
  static bool Dentro(const char* panel) {
    GameObject* f = Foco();
    return f && f->IsDescendantOf(Obj(panel));
  }
};

TEST_F(FocoTest, TheMenuOpensWithEnterKeepsTheFocusAndGivesItBackOnEscape) {
  Tecla(Key::Tab);
  ASSERT_TRUE(Dentro("contenidoCategorias")) << "the focus starts on the category bar";
  Tecla(Key::Tab, kModShift);
  ASSERT_TRUE(Dentro("barraSuperior"));
  GameObject* antes = Foco();
  ASSERT_EQ(antes->name(), "btnMenu");
  Tecla(Key::Enter);
  Frames(30);
  ASSERT_TRUE(Obj("panelMenu")->activeInHierarchy());
  for (int i = 0; i < 12; ++i) {
    Tecla(i % 3 == 2 ? Key::Down : Key::Tab);
    EXPECT_TRUE(Dentro("panelMenu")) << "press " << i << " left the menu for " << (Foco() ? Foco()->name() : "nothing");
  }
  Tecla(Key::Escape);
  Frames(60);
  EXPECT_FALSE(Obj("panelMenu")->activeInHierarchy());
  EXPECT_EQ(Foco(), antes);
}

TEST_F(FocoTest, ArrowsWalkTheItemGridAndEnterPutsTheItemOn) {
  Open("cabelloFrente");
  const std::string antes = SpriteOf("cabelloFrente");
  Tecla(Key::Tab);
  ASSERT_EQ(Foco()->name(), "BtncabelloFrente") << "the ring shows on the open category";
  Tecla(Key::Tab);
  Tecla(Key::Tab);
  ASSERT_TRUE(Dentro("PanelOpciones")) << (Foco() ? Foco()->name() : "nothing");
  GameObject* primero = Foco();
  const float y = primero->transform().position().y;
  Tecla(Key::Right);
  Tecla(Key::Right);
  EXPECT_NE(Foco(), primero);
  EXPECT_FLOAT_EQ(Foco()->transform().position().y, y) << "Right stays on the row";
  Tecla(Key::Down);
  EXPECT_LT(Foco()->transform().position().y, y) << "Down goes to the row below";
  Tecla(Key::Space);
  Frames(2);
  EXPECT_NE(SpriteOf("cabelloFrente"), antes);
}

}  // namespace
}  // namespace tav::test
