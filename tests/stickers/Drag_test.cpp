// Dragging stickers and labels with touch 0, the bin and the delete switch,
// on the editor scene.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "stage/Slot.h"
#include "stickers/DragButton.h"
#include "stickers/DragScript.h"
#include "stickers/StickersTestSupport.h"

namespace tav::test {
namespace {

class DragTest : public StickerSceneTest {
 protected:
  // Stickers rebuilt at world points, in scene order (each collider keeps
  // the template's size).
  std::vector<GameObject*> StickersAt(std::initializer_list<Vec2> points) {
    Personaje::ListaObjetos lista;
    int i = 0;
    for (Vec2 p : points) lista.push_back(std::make_shared<ObjetoDragable>(p.x, p.y, "broche_" + std::to_string(i++)));
    cj_->colocarObjetoDragrable(lista);
    Frames(1);  // Start finds the bin
    std::vector<GameObject*> out;
    for (size_t k = 0; k < capa_->childCount(); ++k) out.push_back(capa_->child(k));
    return out;
  }
  GameObject* StickerAt(Vec2 at) { return StickersAt({at}).at(0); }
  void LabelsAt(std::initializer_list<Vec2> points) {
    Personaje::ListaObjetos lista;
    for (Vec2 p : points)
      lista.push_back(std::make_shared<ObjetoDragableLetra>(p.x, p.y, "textoDrag1", "pixel", "hi", 40));
    cj_->colocarObjetoDragrable(lista);
    Frames(1);
  }
  bool BinShown() { return Bin()->activeInHierarchy(); }
};

TEST_F(DragTest, GrabbingShowsTheBinUntilTheFingerLifts) {
  GameObject* st = StickerAt({540, 1300});
  Touch(TouchPhase::Began, {560, 1290});
  EXPECT_TRUE(BinShown());
  EXPECT_TRUE(st->GetComponent<DragScript>()->moveAllowed);
  Hold(5);  // the finger never moves
  EXPECT_TRUE(BinShown());
  // The grab point is (20, -10) away from the sticker's centre. A sticker that snapped to the
  // finger would now be at (560, 1290).
  EXPECT_EQ(XY(st), Vec2(540, 1300));
  Touch(TouchPhase::Ended, {560, 1290});
  EXPECT_FALSE(BinShown());
  EXPECT_FALSE(st->GetComponent<DragScript>()->moveAllowed);
}

TEST_F(DragTest, StickerFollowsTheFingerWithTheGrabOffsetAndStaysInFront) {
  GameObject* st = StickerAt({540, 1300});
  DragTo({560, 1290}, {760, 1490});
  // The grab offset is (560 - 540, 1290 - 1300) = (20, -10), so a finger at (760, 1490) puts the
  // sticker at (740, 1500). DragTo's quarter steps are exact in float, which allows an exact
  // comparison.
  EXPECT_EQ(XY(st), Vec2(740, 1500));
  EXPECT_FLOAT_EQ(st->transform().localPosition().z, -1);
  Touch(TouchPhase::Ended, {760, 1490});
  EXPECT_EQ(XY(st), Vec2(740, 1500));
}

TEST_F(DragTest, TouchesThatDoNotBeginOnAStickerMoveNothing) {
  GameObject* st = StickerAt({540, 1300});
  struct Case {
    const char* what;
    Vec2 from, to;
  } cases[] = {
      {"empty space", {900, 1800}, {600, 1300}},
      {"the character, beside the sticker", {300, 1000}, {540, 1300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragTo(c.from, c.to);
    EXPECT_FALSE(BinShown());
    EXPECT_EQ(XY(st), Vec2(540, 1300));  // sliding onto the sticker does not pick it up
    // Lifting the finger frees touch 0, so the second case begins with a real new touch and not in
    // the middle of the first.
    Touch(TouchPhase::Ended, c.to);
  }
}

TEST_F(DragTest, OnlyTheTopMostOfOverlappingStickersIsGrabbed) {
  auto st = StickersAt({{540, 1300}, {580, 1300}});
  GameObject* under = st[0];
  GameObject* over = st[1];
  // x = 560 is 20 units from both centres, so the touch falls on both stickers. The later child is
  // the one in front; it keeps its offset of -20 in x and moves only in y, from 1300 to 1500.
  DragTo({560, 1300}, {560, 1500});
  EXPECT_EQ(XY(under), Vec2(540, 1300));
  EXPECT_EQ(XY(over), Vec2(580, 1500));
}

TEST_F(DragTest, ASecondFingerIsIgnored) {
  GameObject* st = StickerAt({540, 1300});
  // Touch 0 rests on empty space while a second finger drags over the sticker.
  Step({{0, TouchPhase::Began, {900, 1800}}});
  Step({{1, TouchPhase::Began, {540, 1300}}});
  Step({{1, TouchPhase::Moved, {700, 1400}}});
  EXPECT_FALSE(BinShown());
  EXPECT_EQ(XY(st), Vec2(540, 1300));
  // Both fingers lift here so that touch 0 can begin again on the sticker below.
  Step({{1, TouchPhase::Ended, {700, 1400}}, {0, TouchPhase::Ended, {900, 1800}}});

  // Touch 0 drags the sticker; a second finger moving elsewhere changes nothing.
  Step({{0, TouchPhase::Began, {540, 1300}}});
  Step({{1, TouchPhase::Began, {100, 400}}});
  Step({{1, TouchPhase::Moved, {200, 300}}});
  EXPECT_EQ(XY(st), Vec2(540, 1300));
  // Both fingers move in the same frame. The sticker was grabbed at its centre, so with a zero
  // offset it must land exactly on touch 0's point, (600, 1350).
  Step({{0, TouchPhase::Moved, {600, 1350}}, {1, TouchPhase::Moved, {300, 300}}});
  EXPECT_EQ(XY(st), Vec2(600, 1350));
}

TEST_F(DragTest, ACancelledTouchLeavesTheStickerGrabbedForTheNextTouch) {
  GameObject* st = StickerAt({540, 1300});
  Touch(TouchPhase::Began, {560, 1300});  // offset (20, 0)
  Touch(TouchPhase::Canceled, {560, 1300});
  // Cancelling does not release the grab: only Ended clears it and hides the bin, as the rest of
  // the test shows.
  Hold(2);
  EXPECT_TRUE(BinShown());
  // The next touch begins far away, yet its moves drag the sticker.
  Touch(TouchPhase::Began, {200, 1700});
  Touch(TouchPhase::Moved, {220, 1650});
  // The offset of (20, 0) from the first grab is still in force: 220 - 20 = 200, and y follows the
  // finger to 1650. The place where the second touch began plays no part.
  EXPECT_EQ(XY(st), Vec2(200, 1650));
  Touch(TouchPhase::Ended, {220, 1650});
  EXPECT_FALSE(BinShown());
  Touch(TouchPhase::Began, {900, 1800});
  Touch(TouchPhase::Moved, {880, 1780});
  // After a proper Ended, the same kind of faraway touch moves nothing.
  EXPECT_EQ(XY(st), Vec2(200, 1650));
}

TEST_F(DragTest, StickerDroppedOnTheBinIsDeletedBeforeTheFingerLifts) {
  GameObject* st = StickerAt({540, 1300});
  // The Ref becomes false once the object is destroyed. The raw pointer cannot show that and must
  // not be used after the drop.
  Ref<GameObject> ref(st);
  const Vec2 bin = XY(Bin());
  DragTo({540, 1300}, bin, 6);
  // Contacts are found in the fixed step, which not every frame has.
  for (int i = 0; i < 3 && ref; ++i) Hold(1);
  EXPECT_FALSE(ref) << "still there with the finger down";
  EXPECT_FALSE(BinShown());
  EXPECT_TRUE(cj_->buttonClick->isPlaying());  // the click, from a source that stays active
  // The finger lifts after its sticker has gone, so the release has to cope with having nothing to
  // drop.
  Touch(TouchPhase::Ended, bin);
  EXPECT_FALSE(BinShown());
}

TEST_F(DragTest, StickerStoppedShortOfTheBinStays) {
  GameObject* st = StickerAt({540, 1300});
  Ref<GameObject> ref(st);
  DragTo({540, 1300}, {540, 1100}, 4);
  // These frames give the fixed step time to report a contact, as in the deletion test. Without
  // them the sticker might survive merely because no contact had been looked for yet.
  Hold(3);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(BinShown());
}

TEST_F(DragTest, OfLabelsSharingANameOnlyThePressedOneMoves) {
  LabelsAt({{300, 1400}, {700, 1200}});
  ASSERT_EQ(capa_->childCount(), 2u);
  GameObject* a = capa_->child(0);
  GameObject* b = capa_->child(1);
  ASSERT_EQ(a->name(), b->name());
  DragTo({300, 1400}, {350, 1300});
  // Selection is by object and not by name, which is what keeps the namesake still.
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), a);
  EXPECT_EQ(XY(a), Vec2(350, 1300));
  EXPECT_EQ(XY(b), Vec2(700, 1200));
  EXPECT_FALSE(b->GetComponent<DragButton>()->moveAllowed);
  Touch(TouchPhase::Ended, {350, 1300});
  EXPECT_FALSE(a->GetComponent<DragButton>()->moveAllowed);
}

TEST_F(DragTest, OneTouchGrabsOnlyTheTopMostOfAnOverlappingStickerAndLabel) {
  // Later children are drawn over earlier ones: the label first, then the
  // sticker, and the other way round.
  for (bool stickerOnTop : {true, false}) {
    SCOPED_TRACE(stickerOnTop ? "sticker on top" : "label on top");
    auto sticker = std::make_shared<ObjetoDragable>(540.0f, 1300.0f, "broche_0");
    auto label = std::make_shared<ObjetoDragableLetra>(540.0f, 1300.0f, "textoDrag1", "pixel", "hi", 40);
    Personaje::ListaObjetos lista;
    if (stickerOnTop)
      lista = {label, sticker};
    else
      lista = {sticker, label};
    cj_->colocarObjetoDragrable(lista);
    Frames(1);
    GameObject* st = capa_->child(stickerOnTop ? 1 : 0);
    GameObject* lb = capa_->child(stickerOnTop ? 0 : 1);
    DragTo({545, 1295}, {645, 1395});
    EXPECT_EQ(st->GetComponent<DragScript>()->moveAllowed, stickerOnTop);
    EXPECT_EQ(lb->GetComponent<DragButton>()->moveAllowed, !stickerOnTop);
    EXPECT_EQ(XY(st), stickerOnTop ? Vec2(640, 1400) : Vec2(540, 1300));
    EXPECT_EQ(XY(lb), stickerOnTop ? Vec2(540, 1300) : Vec2(640, 1400));
    EXPECT_EQ(BinShown(), stickerOnTop);
    Touch(TouchPhase::Ended, {645, 1395});
  }
}

TEST_F(DragTest, TheDeleteSwitchDecidesWhetherPressingALabelDeletesIt) {
  LabelsAt({{300, 1400}, {700, 1200}});
  GameObject* first = capa_->child(0);
  GameObject* second = capa_->child(1);
  Ref<GameObject> r1(first), r2(second);
  auto* es = EventSystem::current();
  auto* toggle = scene().Find("tgDelete")->GetComponent<Toggle>();

  ASSERT_TRUE(es->SetToggle(*toggle, false));
  ASSERT_TRUE(es->PressObject(second));
  EXPECT_TRUE(r1 && r2);
  EXPECT_EQ(es->currentSelectedGameObject(), second);  // only selected

  // On: the pressed label goes, never its namesake.
  ASSERT_TRUE(es->SetToggle(*toggle, true));
  // The second label is pressed first on purpose: a deletion that searched by the shared name
  // could take the first one and still look right if that had been the one pressed.
  ASSERT_TRUE(es->PressObject(second));
  Frames(1);
  EXPECT_TRUE(r1);
  EXPECT_FALSE(r2);
  ASSERT_TRUE(es->PressObject(first));
  Frames(1);
  EXPECT_FALSE(r1);
}

TEST_F(DragTest, WithoutTheDeleteSwitchALabelIsKept) {
  LabelsAt({{300, 1400}});
  Ref<GameObject> label(capa_->child(0));
  scene().Find("tgDelete")->SetActive(false);
  // Delete is called directly while the tgDelete object is inactive, so no press or selection
  // comes before it.
  label->GetComponent<DragButton>()->Delete();
  Frames(1);
  EXPECT_TRUE(label);
}

// The character field masks the sticker layer: x 28-1052, y 158-1182 from
// the top of the 1080 x 1920 screen, so world y 738-1762.
constexpr float kCampoIzq = 28, kCampoDer = 1052, kCampoAbajo = 738, kCampoArriba = 1762;

// The world rectangle of a sticker's picture (its untrimmed frame).
struct Caja {
  float izq, der, abajo, arriba;
};
// Transforms two opposite corners of the sprite bounds into world space. Taking min and max keeps
// the edges in order even if a negative scale mirrors the picture. Two corners are enough only
// while the sticker is not rotated.
Caja CajaDe(const GameObject* st) {
  const auto* sr = st->GetComponent<SpriteRenderer>();
  const Affine w = st->transform().WorldMatrix();
  Vec3 a = w.Apply({sr->boundsMin().x, sr->boundsMin().y, 0});
  Vec3 b = w.Apply({sr->boundsMin().x + sr->boundsSize().x, sr->boundsMin().y + sr->boundsSize().y, 0});
  return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

TEST_F(DragTest, StickerLetGoOutsideTheFieldComesBackWhollyInSightAndOneInsideStays) {
  // Which edge the picture must end on after the pull-back (0: it stays put).
  enum Borde { Ninguno = 0, Abajo = 1, Arriba = 2, Izq = 4, Der = 8 };
  struct Case {
    const char* where;
    Vec2 release;
    // A bit mask of Borde values, so a corner can name two edges: Arriba | Izq is 2 | 4 = 6.
    int bordes;
  } cases[] = {
      {"over the category panel", {700, 400}, Abajo},
      {"over the top bar", {300, 1850}, Arriba},
      {"past the top-left corner", {10, 1850}, Arriba | Izq},
      {"past the right edge", {1075, 1000}, Der},
      {"inside", {100, 1700}, Ninguno},
      {"on the bottom-right corner", {kCampoDer, kCampoAbajo}, Ninguno},
      {"on the left edge", {kCampoIzq, 1200}, Ninguno},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    GameObject* st = StickerAt({540, 1300});
    Ref<GameObject> ref(st);
    DragTo({540, 1300}, c.release);
    EXPECT_EQ(XY(st), c.release);  // while held it follows the finger
    Touch(TouchPhase::Ended, c.release);
    ASSERT_TRUE(ref);
    const Vec2 p = XY(st);
    // What decides is the sticker's position, not its picture, and the edges count as inside.
    // Released at x = 28, exactly on the left edge, the sticker stays although part of the picture
    // hangs out; at x = 1075, past 1052, it is pulled back until the whole picture fits.
    if (c.bordes == Ninguno) {
      EXPECT_EQ(p, c.release);
    } else {
      Caja k = CajaDe(st);
      EXPECT_GE(k.izq, kCampoIzq - 0.01f);
      EXPECT_LE(k.der, kCampoDer + 0.01f);
      EXPECT_GE(k.abajo, kCampoAbajo - 0.01f);
      EXPECT_LE(k.arriba, kCampoArriba + 0.01f);
      // It rests against the edge it crossed, and keeps the other coordinate.
      if (c.bordes & Abajo) {
        EXPECT_NEAR(k.abajo, kCampoAbajo, 0.01f);
      }
      if (c.bordes & Arriba) {
        EXPECT_NEAR(k.arriba, kCampoArriba, 0.01f);
      }
      if (c.bordes & Izq) {
        EXPECT_NEAR(k.izq, kCampoIzq, 0.01f);
      }
      if (c.bordes & Der) {
        EXPECT_NEAR(k.der, kCampoDer, 0.01f);
      }
      // With no side edge crossed, x must be untouched: a release at (700, 400) comes back at x =
      // 700 with only y raised.
      if (!(c.bordes & (Izq | Der))) {
        EXPECT_FLOAT_EQ(p.x, c.release.x);
      }
      if (!(c.bordes & (Abajo | Arriba))) {
        EXPECT_FLOAT_EQ(p.y, c.release.y);
      }
    }
    EXPECT_FLOAT_EQ(st->transform().localPosition().z, -1);
    EXPECT_FALSE(st->GetComponent<DragScript>()->moveAllowed);
    EXPECT_FALSE(BinShown());
    // Clears the sticker, and the frame after it completes the removal before the next case.
    scene().Destroy(st);
    Frames(1);
  }
}

TEST_F(DragTest, TapOnAnItemWhereAStickerWasLetGoPressesTheItemNotTheSticker) {
  GameObject* bar = scene().Find("BtncabelloFrente");
  ASSERT_TRUE(EventSystem::current()->Press(*bar->GetComponent<Button>()));
  Frames(1);
  GameObject* content = scene().Find("PANELcabelloFrente");
  ASSERT_NE(content, nullptr);
  ASSERT_GE(content->childCount(), 3u);
  GameObject* item = content->child(2)->child(0);
  const Vec2 at = XY(item);
  // Guards the setup: were the item inside the field, the sticker would stay on top of it and the
  // tap would rightly hit the sticker.
  ASSERT_LT(at.y, kCampoAbajo);  // the panel lies below the field

  GameObject* st = StickerAt({540, 1300});
  DragTo({540, 1300}, at);
  Touch(TouchPhase::Ended, at);
  // Where the pull-back left the sticker; the tap on the item must not change it.
  const Vec2 left = XY(st);

  Touch(TouchPhase::Began, at);
  EXPECT_FALSE(BinShown());
  EXPECT_FALSE(st->GetComponent<DragScript>()->moveAllowed);
  Touch(TouchPhase::Ended, at);
  // The character's slot now shows the item's sprite, which proves the tap reached the item.
  EXPECT_EQ(Slot::SpriteName(scene().Find("cabelloFrente")), Slot::SpriteName(item));
  EXPECT_EQ(XY(st), left);
}

TEST_F(DragTest, LabelReleasedOutsideTheFieldComesBackInsideAndAnInsideOneStays) {
  LabelsAt({{300, 1400}});
  GameObject* label = capa_->child(0);
  DragTo({300, 1400}, {350, 1200});
  Touch(TouchPhase::Ended, {350, 1200});
  EXPECT_EQ(XY(label), Vec2(350, 1200));
  DragTo({350, 1200}, {500, 300});
  EXPECT_EQ(XY(label), Vec2(500, 300));
  Touch(TouchPhase::Ended, {500, 300});
  // Back in the field, its whole rectangle resting on the bottom edge.
  const Vec2 back = XY(label);
  EXPECT_FLOAT_EQ(back.x, 500);
  const Transform& t = label->transform();
  // A label is measured by its transform's rectangle, where a sticker is measured by its sprite
  // bounds.
  const float bottom = t.WorldMatrix().Apply({t.RectMin().x, t.RectMin().y, 0}).y;
  EXPECT_NEAR(bottom, kCampoAbajo, 0.01f);
  // The label's position lies above its bottom edge, so resting on the field's edge leaves y
  // greater than 738.
  EXPECT_GT(back.y, kCampoAbajo);
  EXPECT_FLOAT_EQ(label->transform().localPosition().z, -1);
  // Back in sight, it can be grabbed again.
  DragTo(back, {600, 1000});
  EXPECT_EQ(XY(label), Vec2(600, 1000));
}

}  // namespace
}  // namespace tav::test
