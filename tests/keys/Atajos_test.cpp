// The editor's keyboard shortcuts, their silence while a field is typed in,
// and the editor driven by keys alone (focus areas, the menu keeping the
// focus, the item grid walked with arrows).
#include "editor/EditorFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus.h"

namespace tav::test {
namespace {

class AtajosTest : public EditorTest {
 protected:
  static void Tecla(Key k, unsigned mods = kModNone) {
    Input::BeginFrame();
    Input::AddKey(k, mods);
    Frames(1);
  }
  static GameObject* Foco() { return KeyboardFocus::Instance()->focused(); }
  static bool Dentro(const char* panel) {
    GameObject* f = Foco();
    return f && f->IsDescendantOf(Obj(panel));
  }
};

TEST_F(AtajosTest, KeysRollFlipMoveAndWalkTheCategories) {
  Open("cabelloFrente");
  Tecla(Key::F);
  EXPECT_TRUE(Slot::Girado(Obj("cabelloFrente")));
  const Vec3 p = PosOf("cabelloFrente");
  Tecla(Key::Up);
  Tecla(Key::Up);
  Tecla(Key::Down);
  EXPECT_EQ(PosOf("cabelloFrente").y, p.y + 1);

  // The first arrow shows the focus ring on the open category; then Right
  // opens the next category of the bar, Left the one before.
  Tecla(Key::Right);
  EXPECT_EQ(ControlJuego::CategoriaAbierta(), "cabelloFrente");
  Tecla(Key::Right);
  EXPECT_EQ(ControlJuego::CategoriaAbierta(), "cabelloAtras");
  Tecla(Key::Left);
  Tecla(Key::Left);
  EXPECT_NE(ControlJuego::CategoriaAbierta(), "cabelloAtras");
  EXPECT_NE(ControlJuego::CategoriaAbierta(), "cabelloFrente");
  // With the ring shown Up and Down move the mark, not the part.
  const Vec3 q = PosOf("cabelloFrente");
  Tecla(Key::Up);
  EXPECT_EQ(PosOf("cabelloFrente").y, q.y);

  RandomSource::OverrideDefaultSeed(true, 3);
  Tecla(Key::R);
  EXPECT_EQ(SpriteOf("boca"), "boca_" + std::to_string(RandomSource(3).Range(0, 4)));

  EXPECT_FALSE(Obj("panelAyuda")->activeSelf());
  Tecla(Key::F1);
  EXPECT_TRUE(Obj("panelAyuda")->activeSelf());
  Tecla(Key::Question);
  EXPECT_FALSE(Obj("panelAyuda")->activeSelf());
}

TEST_F(AtajosTest, ArrowsScrollTheBarSoTheChosenCategoryIsInSight) {
  // Over the whole bar forwards, then back past the first: every category
  // opened by key lies inside the bar's visible part.
  const Transform& vista = Obj("vistaCategorias")->transform();
  auto dentro = [&](const std::string& key) {
    const Transform& b = Obj("Btn" + key)->transform();
    const Affine w = b.WorldMatrix();
    const Vec3 a = w.Apply({b.RectMin().x, 0, 0}), z = w.Apply({b.RectMin().x + b.size().x, 0, 0});
    const Affine v = vista.WorldMatrix();
    const Vec3 va = v.Apply({vista.RectMin().x, 0, 0}), vz = v.Apply({vista.RectMin().x + vista.size().x, 0, 0});
    return a.x >= va.x - 0.5f && z.x <= vz.x + 0.5f;
  };
  const size_t n = Obj("contenidoCategorias")->childCount();
  ASSERT_GT(n, 8u) << "more categories than the bar shows at once";
  Tecla(Key::Right);  // the first arrow shows the focus on the bar
  for (size_t i = 0; i < n + 2; ++i) {
    Tecla(Key::Right);
    Frames(1);
    const std::string abierta = ControlJuego::CategoriaAbierta().empty() ? "letras" : ControlJuego::CategoriaAbierta();
    EXPECT_TRUE(dentro(abierta)) << abierta << " after " << i + 1 << " Right presses";
  }
  for (int i = 0; i < 4; ++i) {
    Tecla(Key::Left);
    Frames(1);
    const std::string abierta = ControlJuego::CategoriaAbierta().empty() ? "letras" : ControlJuego::CategoriaAbierta();
    EXPECT_TRUE(dentro(abierta)) << abierta << " after Left";
  }
}

TEST_F(AtajosTest, NothingFiresWhileTextIsTyped) {
  Open("letras");
  ASSERT_TRUE(EventSystem::current()->PressObject(Obj("InputDragText")));
  Frames(1);
  ASSERT_TRUE(Input::textEntryWanted());
  const std::string pelo = SpriteOf("cabelloFrente");
  Tecla(Key::R);
  Tecla(Key::Tab);
  EXPECT_EQ(SpriteOf("cabelloFrente"), pelo);
  EXPECT_TRUE(Obj("ScrollRectOpcionesletras")->activeSelf()) << "Tab did not move on";
}

TEST_F(AtajosTest, DeleteRemovesTheStickerBeingDragged) {
  Open("broche");
  Press("broche_1");
  GameObject* capa = Obj("ObjetosDrag");
  auto vivos = [&] {
    size_t n = 0;
    for (auto& c : capa->children()) n += !c->destroyed();
    return n;
  };
  ASSERT_EQ(vivos(), 1u);
  Tecla(Key::Delete);
  EXPECT_EQ(vivos(), 1u) << "nothing is held";
  Input::BeginFrame();
  const Vec3 donde = capa->child(0)->transform().position();
  Input::TouchEvent(0, TouchPhase::Began, Screen::CanvasToScreen({donde.x, donde.y}));
  Frames(1);
  Tecla(Key::Delete);
  Frames(1);
  EXPECT_EQ(vivos(), 0u);
  EXPECT_FALSE(Obj("borrar")->activeSelf()) << "the bin goes with it";
}

TEST_F(AtajosTest, TheMenuOpensWithEnterKeepsTheFocusAndGivesItBackOnEscape) {
  Tecla(Key::Tab);
  ASSERT_TRUE(Dentro("contenidoCategorias")) << "the focus starts on the category bar";
  Tecla(Key::Tab, kModShift);
  ASSERT_TRUE(Dentro("barraSuperior"));
  GameObject* antes = Foco();
  ASSERT_EQ(antes->name(), "btnMenu");
  Tecla(Key::Enter);
  Input::BeginFrame();
  Frames(30);
  ASSERT_TRUE(Obj("panelMenu")->activeInHierarchy());
  for (int i = 0; i < 12; ++i) {
    Tecla(i % 3 == 2 ? Key::Down : Key::Tab);
    EXPECT_TRUE(Dentro("panelMenu")) << "press " << i << " left the menu for " << (Foco() ? Foco()->name() : "nothing");
  }
  Tecla(Key::Escape);
  Input::BeginFrame();
  Frames(60);
  EXPECT_FALSE(Obj("panelMenu")->activeInHierarchy());
  EXPECT_EQ(Foco(), antes);
}

TEST_F(AtajosTest, ArrowsWalkTheItemGridAndEnterPutsTheItemOn) {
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
  Input::BeginFrame();
  Frames(2);
  EXPECT_NE(SpriteOf("cabelloFrente"), antes);
}

}  // namespace
}  // namespace tav::test
