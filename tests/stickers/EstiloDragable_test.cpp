// Sizing and turning stickers and labels (wheel, Shift+wheel, two-finger
// pinch and twist), a label's own colour, and all three kept through a save
// and a rebuild, on the real editor scene.
#include "stickers/EstiloDragable.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/Helper.h"
#include "editor/EditorFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stickers/ColorEtiqueta.h"

namespace tav::test {
namespace {

class AspectoTest : public EditorTest {
 protected:
  GameObject* Capa() { return Obj("ObjetosDrag"); }
  GameObject* Ultimo() { return Capa()->child(Capa()->childCount() - 1); }
  GameObject* NuevoSticker(const std::string& boton = "broche_1") {
    if (ControlJuego::CategoriaAbierta() != "broche") Open("broche");
    Press(boton);
    return Ultimo();
  }
  GameObject* NuevaEtiqueta(const std::string& texto) {
    if (!ColorEtiqueta::PanelAbierto()) Open("letras");
    EXPECT_TRUE(EventSystem::current()->SetText(*Obj("InputDragText")->GetComponent<InputField>(), texto));
    Press("btnAgregarTexto");
    return Ultimo();
  }
  static EstiloDragable* A(GameObject* go) { return go->GetComponent<EstiloDragable>(); }
  static Vec2 XY(GameObject* go) {
    const Vec3 p = go->transform().position();
    return {p.x, p.y};
  }
  static void Rueda(Vec2 canvas, float pasos, unsigned mods = kModNone) {
    Input::BeginFrame();
    Input::HoverPointer(Screen::CanvasToScreen(canvas));
    Input::AddScroll(pasos, mods);
    Frames(1);
  }
  struct Dedo {
    int id;
    TouchPhase fase;
    Vec2 canvas;
  };
  static void Toques(std::initializer_list<Dedo> dedos) {
    Input::BeginFrame();
    for (const Dedo& d : dedos) Input::TouchEvent(d.id, d.fase, Screen::CanvasToScreen(d.canvas));
    Frames(1);
  }
  static Text* TextoDe(GameObject* l) { return l->GetComponentInChildren<Text>(true); }
};

TEST_F(AspectoTest, TheWheelSizesAndShiftWheelTurnsOnlyTheOneUnderThePointer) {
  GameObject* a = NuevoSticker("broche_1");
  GameObject* b = NuevoSticker("broche_2");
  GameObject* l = NuevaEtiqueta("Hi");
  struct Case {
    GameObject* over;
    float pasos;
    unsigned mods;
    float escala, rotacion;  // of `over`, cumulative
  } cases[] = {
      {a, -1, kModNone, 1.1f, 0},   {a, -1, kModNone, 1.21f, 0},  {a, 2, kModNone, 1.21f / 1.21f, 0},
      {a, -2, kModShift, 1, 30},    {a, 13, kModShift, 1, 165},   {b, -100, kModNone, 4, 0},
      {b, 200, kModNone, 0.25f, 0}, {l, -3, kModNone, 1.331f, 0}, {l, -1, kModShift, 1.331f, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over->name() + " " + std::to_string(c.pasos) + (c.mods ? " shift" : ""));
    const float otraEscala = A(c.over == a ? b : a)->escala();
    Rueda(XY(c.over), c.pasos, c.mods);
    EXPECT_NEAR(A(c.over)->escala(), c.escala, 1e-4);
    EXPECT_NEAR(A(c.over)->rotacion(), c.rotacion == 165 ? -165 : c.rotacion, 1e-3) << "turns stay in (-180, 180]";
    EXPECT_EQ(A(c.over == a ? b : a)->escala(), otraEscala) << "the other one keeps its size";
  }
  // The transform shows it: the sticker template's 0.55 times the factor.
  EXPECT_NEAR(b->transform().localScale().x, 0.55f * 0.25f, 1e-6);
  EXPECT_NEAR(l->transform().localScale().x, 1.331f, 1e-4);
  // Over empty sky nothing changes.
  const float antes = A(a)->escala();
  Rueda({100, 1700}, -3);
  EXPECT_EQ(A(a)->escala(), antes);
}

TEST_F(AspectoTest, TwoFingersPinchToSizeAndTwistToTurnWithinTheLimits) {
  GameObject* st = NuevoSticker();
  const Vec2 c = XY(st);
  // First finger on the sticker, second 50 units to its right.
  Toques({{0, TouchPhase::Began, c}});
  Toques({{1, TouchPhase::Began, {c.x + 50, c.y}}});
  // Spread to 100 units: twice the size.
  Toques({{1, TouchPhase::Moved, {c.x + 100, c.y}}});
  EXPECT_NEAR(A(st)->escala(), 2, 1e-3);
  EXPECT_NEAR(A(st)->rotacion(), 0, 1e-3);
  // Swung a quarter turn counter-clockwise (world y up) at the same spread.
  Toques({{1, TouchPhase::Moved, {c.x, c.y + 100}}});
  EXPECT_NEAR(A(st)->rotacion(), 90, 1e-3);
  EXPECT_NEAR(A(st)->escala(), 2, 1e-3);
  // Far apart: held at four times.
  Toques({{1, TouchPhase::Moved, {c.x, c.y + 1000}}});
  EXPECT_FLOAT_EQ(A(st)->escala(), ObjetoDragable::kEscalaMax);
  Toques({{1, TouchPhase::Ended, {c.x, c.y + 1000}}, {0, TouchPhase::Ended, c}});
  // After the lift a lone finger only drags: the size stays.
  const Vec2 c2 = XY(st);
  Toques({{0, TouchPhase::Began, c2}});
  Toques({{0, TouchPhase::Moved, {c2.x + 10, c2.y}}});
  Toques({{0, TouchPhase::Ended, {c2.x + 10, c2.y}}});
  EXPECT_FLOAT_EQ(A(st)->escala(), ObjetoDragable::kEscalaMax);
}

TEST_F(AspectoTest, SizeTurnAndLabelColourSurviveASaveAndARebuild) {
  GameObject* st = NuevoSticker("broche_3");
  GameObject* l = NuevaEtiqueta("Yo");
  const Color plantilla = TextoDe(NuevaEtiqueta("plain"))->color;
  A(st)->Poner(2.5f, -40);
  A(l)->Poner(0.5f, 12);
  A(l)->PonerColor(Color(0.2f, 0.6f, 0.4f, 1));
  cj->agregarObjetoDragrable();
  auto doc = Helper::Serialize(*cj->personaje);
  ASSERT_TRUE(doc) << doc.error();
  auto back = Helper::Deserialize<Personaje>(*doc);
  ASSERT_TRUE(back) << back.error();
  cj->colocarObjetoDragrable(*back->ObjetosD());
  Frames(1);
  ASSERT_EQ(Capa()->childCount(), 3u);
  GameObject* st2 = Capa()->child(0);
  GameObject* l2 = Capa()->child(1);
  GameObject* plain = Capa()->child(2);
  EXPECT_EQ(A(st2)->escala(), 2.5f);
  EXPECT_EQ(A(st2)->rotacion(), -40);
  EXPECT_NEAR(st2->transform().localScale().x, 0.55f * 2.5f, 1e-6);
  EXPECT_NEAR(st2->transform().localEulerAngles().z, 320, 1e-3);
  EXPECT_EQ(A(l2)->escala(), 0.5f);
  EXPECT_EQ(A(l2)->rotacion(), 12);
  EXPECT_EQ(TextoDe(l2)->color, Color(0.2f, 0.6f, 0.4f, 1));
  EXPECT_EQ(A(plain)->color(), std::nullopt);
  EXPECT_EQ(TextoDe(plain)->color, plantilla) << "an uncoloured label keeps the template's colour";
  // Undo brings a size change back like any other change.
  A(st2)->Poner(3, -40);
  Frames(1);
  Press("btnDeshacer");
  EXPECT_EQ(A(Capa()->child(0))->escala(), 2.5f);
}

TEST_F(AspectoTest, WhileTheLabelPanelIsOpenSwatchesTintTheLabelNotAPart) {
  const Color pelo = TintOf("cabelloFrente");
  GameObject* l = NuevaEtiqueta("Hi");
  const Color plantilla = TextoDe(l)->color;
  Press("btnColor");
  Press("swatch3");
  const Color elegido = Obj("swatch3")->GetComponent<Image>()->color;
  ASSERT_NE(elegido, plantilla);
  EXPECT_EQ(TextoDe(l)->color, elegido);
  EXPECT_EQ(TintOf("cabelloFrente"), pelo) << "no part changes";
  EXPECT_FALSE(Obj("panelColores")->activeSelf()) << "the swatches give the label form back";
  // The next label takes the chosen colour; a pressed older label takes the
  // next one.
  GameObject* l2 = NuevaEtiqueta("There");
  EXPECT_EQ(TextoDe(l2)->color, elegido);
  cj->agregarObjetoDragrable();
  const auto& o = *cj->personaje->ObjetosD();
  ASSERT_EQ(o.size(), 2u);
  ASSERT_TRUE(o[1]->AsLetra()->Color());
  EXPECT_EQ(o[1]->AsLetra()->Color()->r, elegido.r);
  // With a part's panel open the swatch goes to the part again.
  Open("cabelloFrente");
  Press("btnColor");
  Press("swatch5");
  EXPECT_EQ(TextoDe(l2)->color, elegido);
  EXPECT_EQ(TintOf("cabelloFrente"), Obj("swatch5")->GetComponent<Image>()->color);
}

}  // namespace
}  // namespace tav::test
