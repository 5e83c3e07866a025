// Colouring: the swatches and the picker (hue strip, saturation/brightness
// square, preview, receiver), driven by taps and pointer drags.
#include <algorithm>

#include "editor/ColorIndicator.h"
#include "editor/Draggable.h"
#include "editor/EditorFixture.h"
#include "editor/ExampleColorReceiver.h"
#include "editor/TinteEditor.h"
#include "history/Historial.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/InputField.h"
#include "stage/HSBColor.h"

namespace tav::test {
namespace {

class ColorTest : public EditorTest {
 protected:
  // Opens the picker over category `key` and lets it start.
  void OpenPicker(const std::string& key) {
    Open(key);
    Press("btnColor");
    Press("btnPicker");
    Frames(1);
  }
  static Vec2 ScreenOf(Vec3 world) { return Screen::CanvasToScreen({world.x, world.y}); }
  static Bounds BoundsOf(const std::string& widget) { return Obj(widget)->GetComponent<BoxCollider>()->bounds(); }
  // A press at `from`, moves through `path`, then the release; one frame each.
  static void Drag(Vec3 from, std::vector<Vec3> path, bool release = true) {
    auto frame = [](TouchPhase ph, Vec3 p) {
      Input::BeginFrame();
      Input::TouchEvent(0, ph, ScreenOf(p));
      Frames(1);
    };
    frame(TouchPhase::Began, from);
    for (Vec3 p : path) {
      frame(TouchPhase::Moved, p);
      frame(TouchPhase::Stationary, p);  // a frame without movement: the fixed step catches up
    }
    if (release) frame(TouchPhase::Ended, path.empty() ? from : path.back());
  }
  static HSBColor Picked() { return Obj("ColorIndicator")->GetComponent<ColorIndicator>()->color; }
};

TEST_F(ColorTest, SwatchTintsTheOpenPartAndTheEyesTogetherWithTheirWhites) {
  const Color white = TintOf("sclera");
  Open("cabelloFrente");
  Press("btnColor");
  Press("swatch6");
  const Color swatch = Obj("swatch6")->GetComponent<Image>()->color;
  EXPECT_EQ(TintOf("cabelloFrente"), swatch);
  EXPECT_EQ(TintOf("sclera"), white);
  Open("ojos");
  Press("swatch9");
  EXPECT_EQ(TintOf("ojos"), Obj("swatch9")->GetComponent<Image>()->color);
  EXPECT_EQ(TintOf("sclera"), TintOf("ojos"));
  // No open category (text-label panel shown): nothing is tinted.
  Open("letras");
  const Color before = TintOf("ojos");
  Obj("panelColores")->SetActive(true);
  Press("swatch2");
  EXPECT_EQ(TintOf("ojos"), before);
}

TEST_F(ColorTest, PickerStartsFromThePreviewColourAndPlacesBothThumbs) {
  OpenPicker("cabelloAtras");
  const Color preview = Obj("ColorIndicator")->GetComponent<Image>()->color;
  const HSBColor c = Picked();
  EXPECT_NEAR(c.h, HSBColor::FromColor(preview).h, 1e-4);
  const Bounds hue = BoundsOf("HuePicker"), sb = BoundsOf("SBPicker");
  EXPECT_NEAR(Obj("thumbHue")->transform().position().x, (1 - c.h) * hue.size.x + hue.min().x, 1e-2);
  EXPECT_NEAR(Obj("thumbSB")->transform().position().x, (1 - c.s) * sb.size.x + sb.min().x, 1e-2);
  EXPECT_NEAR(Obj("thumbSB")->transform().position().y, (1 - c.b) * sb.size.x + sb.min().y, 1e-2);
  EXPECT_EQ(Obj("SBPicker")->GetComponent<Image>()->color, HSBColor::ToColor({c.h, 1, 1}));
}

TEST_F(ColorTest, ApplyBeforeAnyDragGivesThePreviewColourNeverAnInvisibleTint) {
  OpenPicker("cabelloFrente");
  const Color preview = Obj("ColorIndicator")->GetComponent<Image>()->color;
  Press("btnAplicarColor");
  const Color tint = TintOf("cabelloFrente");
  EXPECT_GT(tint.a, 0.0f);
  EXPECT_NEAR(tint.r, preview.r, 1e-3);
  EXPECT_NEAR(tint.g, preview.g, 1e-3);
  EXPECT_NEAR(tint.b, preview.b, 1e-3);
}

TEST_F(ColorTest, DraggingTheSquareTintsOnlyTheOpenPartLiveWithOpaqueColours) {
  OpenPicker("ojos");
  const Color white = TintOf("sclera");
  const Bounds sb = BoundsOf("SBPicker");
  const Vec3 c = sb.center;
  // A quarter in from the minimum corner: saturation and brightness 0.75.
  Drag(c, {c + Vec3(-sb.size.x * 0.25f, -sb.size.y * 0.25f, 0)}, false);
  HSBColor picked = Picked();
  EXPECT_NEAR(picked.s, 0.75f, 0.01f);
  EXPECT_NEAR(picked.b, 0.75f, 0.01f);
  Color tint = TintOf("ojos");
  EXPECT_EQ(tint, picked.ToColor()) << "live while dragging";
  EXPECT_EQ(tint.a, 255.0f);
  EXPECT_EQ(TintOf("sclera"), white) << "the picker tints only the eyes";
  // Past the corner the thumb stays on the bounds: full saturation and brightness.
  Drag(c, {c - Vec3(sb.size.x, sb.size.y, 0)});
  EXPECT_NEAR(Picked().s, 1, 1e-4);
  EXPECT_NEAR(Picked().b, 1, 1e-4);
  EXPECT_NEAR(Obj("thumbSB")->transform().position().x, sb.min().x, 1e-2);
  EXPECT_NEAR(Obj("thumbSB")->transform().position().y, sb.min().y, 1e-2);
}

TEST_F(ColorTest, HueRunsFromOneAtTheLeftToZeroAtTheRightAndTheStripMovesOnlySideways) {
  OpenPicker("cejas");
  const Bounds hue = BoundsOf("HuePicker");
  const float thumbY = Obj("thumbHue")->transform().position().y;
  struct Case {
    const char* what;
    float x;  // pointer, as a fraction of the strip from its left edge
    float hue;
  } cases[] = {{"left edge", 0, 1}, {"past the right edge", 1.5f, 0}, {"a quarter", 0.25f, 0.75f}};
  for (const auto& c : cases) {
    Drag(hue.center, {Vec3(hue.min().x + c.x * hue.size.x, hue.center.y + 200, 0)});
    EXPECT_NEAR(Picked().h, c.hue, 1e-3) << c.what;
    EXPECT_NEAR(Obj("thumbHue")->transform().position().y, thumbY, 1e-4) << c.what;
    EXPECT_EQ(Obj("SBPicker")->GetComponent<Image>()->color, HSBColor::ToColor({Picked().h, 1, 1})) << c.what;
  }
}

TEST_F(ColorTest, AQuickTapPicksThePlaceTapped) {
  // A mouse click or a finger tap often presses and releases within one frame.
  OpenPicker("cejas");
  auto tap = [](Vec3 p) {
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Began, ScreenOf(p));
    Input::TouchEvent(0, TouchPhase::Ended, ScreenOf(p));
    Frames(2);
  };
  const Bounds hue = BoundsOf("HuePicker");
  tap(Vec3(hue.min().x + 0.25f * hue.size.x, hue.center.y, 0));
  EXPECT_NEAR(Picked().h, 0.75f, 1e-3) << "hue strip";
  const Bounds sb = BoundsOf("SBPicker");
  tap(sb.center + Vec3(-sb.size.x * 0.25f, -sb.size.y * 0.25f, 0));
  EXPECT_NEAR(Picked().s, 0.75f, 0.01f) << "square";
  EXPECT_NEAR(Picked().b, 0.75f, 0.01f) << "square";
  EXPECT_EQ(TintOf("cejas"), Picked().ToColor());
  EXPECT_FALSE(Obj("SBPicker")->GetComponent<Draggable>()->dragging) << "the tap ended the drag";
}

TEST_F(ColorTest, PressStartingOutsideTheWidgetDoesNotDrag) {
  OpenPicker("cabelloFrente");
  const HSBColor before = Picked();
  const Color tint = TintOf("cabelloFrente");
  const Bounds sb = BoundsOf("SBPicker");
  Drag(sb.center + Vec3(0, sb.size.y, 0), {sb.center, sb.center - Vec3(50, 50, 0)});
  EXPECT_EQ(Picked(), before);
  EXPECT_EQ(TintOf("cabelloFrente"), tint);
  EXPECT_FALSE(Obj("SBPicker")->GetComponent<Draggable>()->dragging);
}

TEST_F(ColorTest, ApplyPutsTheLastPickedColourOnTheCategoryOpenNow) {
  OpenPicker("cabelloFrente");
  const Bounds sb = BoundsOf("SBPicker");
  Drag(sb.center, {sb.center + Vec3(10, 30, 0)});
  const Color picked = Obj("selectorColor")->GetComponent<ExampleColorReceiver>()->color;
  EXPECT_EQ(TintOf("cabelloFrente"), picked);
  // With the text-label panel shown a pick tints nothing, but is kept. (The
  // picker closes with the colour button; it is shown again here to reach
  // the receiver with no open category.)
  Open("letras");
  EXPECT_FALSE(Obj("selectorColor")->activeSelf());
  Obj("selectorColor")->SetActive(true);
  Frames(1);
  const Color hair = TintOf("cabelloFrente");
  Drag(sb.center, {sb.center - Vec3(40, 0, 0)});
  const Color kept = Obj("selectorColor")->GetComponent<ExampleColorReceiver>()->color;
  EXPECT_NE(kept, picked);
  EXPECT_EQ(TintOf("cabelloFrente"), hair);
  Open("colitas");
  Press("btnAplicarColor");
  EXPECT_EQ(TintOf("colitas"), kept);
  EXPECT_FALSE(Obj("selectorColor")->activeSelf()) << "Apply closes the picker";
}

TEST_F(ColorTest, ThePickerOpensOnThePartsOwnColourAndItsHexFieldFollowsThePick) {
  Open("cabelloFrente");
  Press("btnColor");
  Press("swatch4");
  const Color tint = TintOf("cabelloFrente");
  Press("btnPicker");
  Frames(1);
  const Color preview = Obj("ColorIndicator")->GetComponent<Image>()->color;
  EXPECT_NEAR(preview.r, tint.r, 1e-3);
  EXPECT_NEAR(preview.g, tint.g, 1e-3);
  EXPECT_NEAR(preview.b, tint.b, 1e-3);
  auto hex = [] { return Obj("InputHex")->GetComponent<InputField>()->text(); };
  EXPECT_EQ(hex(), ExampleColorReceiver::Hex(tint));
  EXPECT_EQ(hex().size(), 7u) << "an opaque colour reads #RRGGBB";
  const Bounds sb = BoundsOf("SBPicker");
  Drag(sb.center, {sb.center + Vec3(-60, 40, 0)});
  EXPECT_EQ(hex(), ExampleColorReceiver::Hex(TintOf("cabelloFrente")));
  EXPECT_NE(hex(), ExampleColorReceiver::Hex(tint));
}

TEST_F(ColorTest, ApplyWithNothingChangedAddsNoStepAndNoRecentColour) {
  Open("cabelloFrente");
  Press("btnColor");
  Press("swatch4");
  Frames(2);
  const size_t pasos = Historial::Instance()->historia().pasos();
  const auto recientes = TinteEditor::Instance()->recientes();
  Press("btnPicker");
  Frames(1);
  Press("btnAplicarColor");
  Frames(2);
  EXPECT_FALSE(Obj("selectorColor")->activeSelf());
  EXPECT_EQ(Historial::Instance()->historia().pasos(), pasos);
  EXPECT_EQ(TinteEditor::Instance()->recientes(), recientes);
  // A colour already among the recent ones, even with other float bits
  // (as read back from the store), stays one swatch.
  const Color picked(0.5f, 0.3f, 0.7f, 1);
  TinteEditor::Aplicado(nullptr, picked);
  Frames(1);
  const size_t n = TinteEditor::Instance()->recientes().size();
  const Color otra = *TinteEditor::LeerHex(TinteEditor::ComoHex(picked));
  ASSERT_NE(otra, picked);
  TinteEditor::Aplicado(nullptr, otra);
  Frames(1);
  EXPECT_EQ(TinteEditor::Instance()->recientes().size(), n);
}

TEST_F(ColorTest, ColourToolsCloseWithTheColourButtonAndStayShutUntilItIsPressedAgain) {
  // Each tool left open over cabelloFrente; opening a category that cannot be
  // coloured (or the text-label panel) hides btnColor and takes them along, so
  // they neither cover its panel nor tint a part that has no colour button.
  struct Case {
    const char* next;
    bool closes;
  } cases[] = {{"camiseta", true}, {"broche", true}, {"fondo", true}, {"letras", true}, {"cejas", false}};
  const char* tools[] = {"panelColores", "selectorColor", "infoColor"};
  for (const Case& c : cases) {
    Open("cabelloFrente");
    if (!Obj("panelColores")->activeSelf()) Press("btnColor");
    Press("btnPicker");
    if (!Obj("infoColor")->activeSelf()) Press("btnInfoColor");
    for (const char* t : tools) ASSERT_TRUE(Obj(t)->activeSelf()) << t;
    Open(c.next);
    for (const char* t : tools) EXPECT_EQ(Obj(t)->activeSelf(), !c.closes) << t << " after opening " << c.next;
    Button* swatch = Obj("swatch6")->GetComponent<Button>();
    EXPECT_EQ(EventSystem::current()->Press(*swatch), !c.closes) << "a swatch reachable after opening " << c.next;
    Frames(1);
  }
  // Hiding the whole main panel (the menu) keeps the tools as they were.
  Open("cabelloFrente");
  ASSERT_TRUE(Obj("panelColores")->activeSelf());
  Obj("PanelPrincipal")->SetActive(false);
  Obj("PanelPrincipal")->SetActive(true);
  EXPECT_TRUE(Obj("panelColores")->activeSelf());
}

// World rectangle of a UI object (the UI tree has no rotation).
struct Caja {
  Vec2 min, max;
  Vec2 centro() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};
Caja CajaDe(const GameObject* go) {
  const Transform& t = go->transform();
  const Affine w = t.WorldMatrix();
  const Vec3 a = w.Apply({t.RectMin().x, t.RectMin().y, 0});
  const Vec3 b = w.Apply({t.RectMin().x + t.size().x, t.RectMin().y + t.size().y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
bool SeCruzan(const Caja& a, const Caja& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool Contiene(const Caja& fuera, const Caja& dentro) {
  return fuera.min.x <= dentro.min.x && fuera.min.y <= dentro.min.y && dentro.max.x <= fuera.max.x &&
         dentro.max.y <= fuera.max.y;
}

TEST_F(ColorTest, SwatchRowLeavesTheFirstRowOfTheOpenPanelInSightAndWithinReach) {
  for (const char* key : {"cabelloFrente", "cejas"}) {  // the second panel is built while the row is shown
    SCOPED_TRACE(key);
    Open(key);
    if (!Obj("panelColores")->activeSelf()) Press("btnColor");
    ASSERT_TRUE(Obj("panelColores")->activeInHierarchy());
    Frames(1);
    const Caja fila = CajaDe(Obj("panelColores"));
    GameObject* contenido = Scene::Current().Find("PANEL" + std::string(key));
    ASSERT_NE(contenido, nullptr);
    const Caja vista = CajaDe(contenido->parent());  // the viewport, which clips the entries
    ASSERT_GE(contenido->childCount(), 5u);
    for (size_t i = 0; i < 5; ++i) {  // the first row: the none entry and the first sprites
      GameObject* boton = contenido->child(i)->child(0);
      SCOPED_TRACE(boton->name());
      const Caja caja = CajaDe(boton);
      EXPECT_FALSE(SeCruzan(caja, fila)) << "covered by the swatch row";
      EXPECT_TRUE(Contiene(vista, caja)) << "clipped by the viewport";
      EXPECT_EQ(EventSystem::current()->Raycast(caja.centro()).selectable, boton->GetComponent<Button>())
          << "a tap at its centre reaches something else";
    }
  }
  // Real taps on the first row choose the item under the finger.
  GameObject* contenido = Scene::Current().Find("PANELcejas");
  const Caja ninguno = CajaDe(contenido->child(0)->child(0));
  const Caja primero = CajaDe(contenido->child(1)->child(0));
  Drag({ninguno.centro().x, ninguno.centro().y, 0}, {});
  EXPECT_EQ(SpriteOf("cejas"), "mascara");
  Drag({primero.centro().x, primero.centro().y, 0}, {});
  EXPECT_EQ(SpriteOf("cejas"), Slot::SpriteName(contenido->child(1)->child(0)));
  EXPECT_NE(SpriteOf("cejas"), "mascara");
}

// The colour hint is read while the user goes on: it covers none of the
// category buttons and takes no tap meant for them.
TEST_F(ColorTest, TheColourHintLeavesTheCategoryStripWithinReach) {
  Open("cabelloFrente");
  Press("btnColor");
  Press("btnInfoColor");
  ASSERT_TRUE(Obj("infoColor")->activeInHierarchy());
  Frames(1);
  const Caja hint = CajaDe(Obj("infoColor"));
  for (const char* key : {"cabelloFrente", "cabelloAtras", "colitas", "ojos", "cejas"}) {
    SCOPED_TRACE(key);
    GameObject* boton = Obj(std::string("Btn") + key);
    ASSERT_NE(boton, nullptr);
    const Caja caja = CajaDe(boton);
    EXPECT_FALSE(SeCruzan(caja, hint)) << "covered by the hint";
    EXPECT_EQ(EventSystem::current()->Raycast(caja.centro()).selectable, boton->GetComponent<Button>());
  }
}

TEST_F(ColorTest, ClosingTheSwatchRowGivesTheOpenPanelItsFullHeightBack) {
  Open("cabelloFrente");
  GameObject* panel = Obj("ScrollRectOpcionescabelloFrente");
  GameObject* contenido = Obj("PANELcabelloFrente");
  const Caja antes = CajaDe(panel), vistaAntes = CajaDe(contenido->parent());
  const float arriba = CajaDe(contenido).max.y;
  for (int vez = 0; vez < 3; ++vez) {
    Press("btnColor");
    ASSERT_TRUE(Obj("panelColores")->activeSelf());
    EXPECT_LT(CajaDe(panel).max.y, CajaDe(Obj("panelColores")).min.y);
    EXPECT_FLOAT_EQ(CajaDe(panel).min.y, antes.min.y);
    Press("btnColor");
    ASSERT_FALSE(Obj("panelColores")->activeSelf());
    EXPECT_EQ(CajaDe(panel).min, antes.min);
    EXPECT_EQ(CajaDe(panel).max, antes.max);
    EXPECT_EQ(CajaDe(contenido->parent()).max, vistaAntes.max);
    EXPECT_FLOAT_EQ(CajaDe(contenido).max.y, arriba);
  }
}

}  // namespace
}  // namespace tav::test
