// Keyboard focus: areas walked with Next/Previous, moves by direction inside
// an area, a shown dialog keeping the focus, presses, and where the focus
// goes when its control disappears, and a ring that follows the control's
// shape.
#include "platform/ui/KeyboardFocus.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "support/RecordingDrawContext.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

std::string Boton(const std::string& name, int x, int y, const std::string& extra = "") {
  return "<object name=\"" + name + "\" pos=\"" + std::to_string(x) + "," + std::to_string(y) +
         ",0\" size=\"100,100\"><Image/><Button " + extra +
         "><onClick target=\"Sink\" component=\"Recorder\" method=\"Say\" string=\"" + name + "\"/></Button></object>";
}

// A bar of three (a tab strip: moving presses), an empty area, a 2x2 grid
// with a disabled third column and a drop-down under it, and a dialog over
// them, hidden at first.
std::string Escena() {
  return R"(<object name="Sink"><Recorder/></object>
    <object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="Bar" pos="0,600,0" size="1000,120">)" +
         Boton("A1", -300, 0) + Boton("A2", 0, 0) + Boton("A3", 300, 0) + R"(</object>
      <object name="Empty" pos="0,400,0" size="100,100"/>
      <object name="Grid" pos="0,0,0" size="600,400">)" +
         Boton("G00", -200, 100) + Boton("G01", 0, 100) + Boton("G02", 200, 100, "interactable=\"false\"") +
         Boton("G10", -200, -100) + Boton("G11", 0, -100) + R"(</object>
      <object name="Drop" pos="0,-300,0" size="200,60"><Image/><Dropdown options="one|two|three" value="1"/></object>
      <object name="Dialog" pos="0,-600,0" size="600,300" active="false">)" +
         Boton("D1", -150, 0) + Boton("D2", 150, 0) + R"(</object>
      <object name="Ring" pos="0,0,0" size="10,10">
        <KeyboardFocus>
          <region roots="Bar" pressOnMove="true" wrap="true"/>
          <region roots="Empty"/>
          <region roots="Grid Drop" start="true"/>
          <region roots="Dialog" dialog="true"/>
        </KeyboardFocus>
      </object>
    </object>)";
}

class KeyboardFocusTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load(Escena());
    kf = KeyboardFocus::Instance();
    ASSERT_NE(kf, nullptr);
    Journal().clear();
  }
  std::string Focused() const { return kf->focused() ? kf->focused()->name() : ""; }
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (const std::string& j : Journal())
      if (j.rfind("Sink:Say:", 0) == 0) out.push_back(j.substr(9));
    return out;
  }
  KeyboardFocus* kf = nullptr;
};

TEST_F(KeyboardFocusTest, NextAndPreviousWalkTheAreasAndComeBackToWhereTheFocusWas) {
  EXPECT_FALSE(kf->shown());
  kf->Next();
  EXPECT_TRUE(kf->shown());
  EXPECT_EQ(Focused(), "G00") << "the first key only shows the ring, on the start area";
  kf->Move(KeyboardFocus::kRight);
  kf->Next();
  EXPECT_EQ(Focused(), "A1") << "past the last area back to the first; the empty one and the dialog are skipped";
  kf->Next();
  EXPECT_EQ(Focused(), "G01") << "an area is entered where its focus was left";
  kf->Previous();
  kf->Previous();
  EXPECT_EQ(Focused(), "G01");
  EXPECT_TRUE(Said().empty()) << "walking the areas presses nothing";
}

TEST_F(KeyboardFocusTest, MovesGoToTheNearestControlInTheirDirection) {
  kf->Move(KeyboardFocus::kDown);
  ASSERT_EQ(Focused(), "G00");
  struct Paso {
    int dir;
    const char* to;
  };
  const Paso pasos[] = {
      {KeyboardFocus::kRight, "G01"},
      {KeyboardFocus::kRight, "G01"},  // the disabled one is passed over; nothing beyond
      {KeyboardFocus::kDown, "G11"},
      {KeyboardFocus::kLeft, "G10"},
      {KeyboardFocus::kLeft, "G10"},  // the grid does not wrap
      {KeyboardFocus::kUp, "G00"},
  };
  for (const Paso& p : pasos) {
    kf->Move(p.dir);
    EXPECT_EQ(Focused(), p.to) << "after a move in direction " << p.dir;
  }
  EXPECT_TRUE(Said().empty()) << "moving in the grid presses nothing";

  // The strip presses what the focus moves onto, and wraps.
  kf->Next();
  ASSERT_EQ(Focused(), "A1");
  kf->Move(KeyboardFocus::kLeft);
  EXPECT_EQ(Focused(), "A3");
  kf->Move(KeyboardFocus::kRight);
  EXPECT_EQ(Said(), (std::vector<std::string>{"A3", "A1"}));
}

TEST_F(KeyboardFocusTest, AShownDialogKeepsTheFocusUntilItCloses) {
  kf->Next();
  kf->Move(KeyboardFocus::kDown);
  ASSERT_EQ(Focused(), "G10");
  Obj("Dialog")->SetActive(true);
  Step();
  EXPECT_EQ(Focused(), "D1") << "the focus goes into a dialog as it opens";
  const char* walk[] = {"D2", "D1", "D2"};
  for (const char* to : walk) {
    kf->Next();
    EXPECT_EQ(Focused(), to);
  }
  kf->Move(KeyboardFocus::kUp);
  EXPECT_EQ(Focused(), "D2") << "no move leaves the dialog";
  kf->Activate();
  EXPECT_EQ(Said(), (std::vector<std::string>{"D2"}));
  Obj("Dialog")->SetActive(false);
  Step();
  EXPECT_EQ(Focused(), "G10") << "back where it was before the dialog";
}

TEST_F(KeyboardFocusTest, WhenTheFocusedControlGoesTheFocusStaysInItsArea) {
  kf->Activate();
  EXPECT_TRUE(Said().empty()) << "the first key only shows the ring";
  kf->Move(KeyboardFocus::kRight);
  ASSERT_EQ(Focused(), "G01");
  Obj("G01")->SetActive(false);
  Step();
  EXPECT_EQ(Focused(), "G00");
  kf->Activate();
  EXPECT_EQ(Said(), (std::vector<std::string>{"G00"}));
  kf->Hide();
  EXPECT_FALSE(kf->shown());
  kf->Activate();
  EXPECT_EQ(Said().size(), 1u) << "with the ring hidden a press only shows it again";
}

TEST_F(KeyboardFocusTest, APointerPressPutsTheRingAwayAndTheKeysGoOnFromThere) {
  kf->Next();
  ASSERT_EQ(Focused(), "G00");
  Touch(TouchPhase::Began, {540, 860});  // on G11
  EXPECT_FALSE(kf->shown());
  Touch(TouchPhase::Ended, {540, 860});
  ASSERT_EQ(Said(), (std::vector<std::string>{"G11"}));
  kf->Next();
  EXPECT_TRUE(kf->shown());
  EXPECT_EQ(Focused(), "G11");
}

TEST_F(KeyboardFocusTest, AnOpenDropDownListHoldsTheFocusUntilAnOptionIsChosen) {
  kf->Next();
  kf->Move(KeyboardFocus::kDown);
  kf->Move(KeyboardFocus::kDown);
  ASSERT_EQ(Focused(), "Drop");
  kf->Activate();
  Step();
  auto* drop = Obj("Drop")->GetComponent<Dropdown>();
  ASSERT_TRUE(drop->isExpanded());
  EXPECT_EQ(Focused(), "Item 1: two") << "the chosen option first";
  kf->Next();
  EXPECT_EQ(Focused(), "Item 2: three");
  kf->Next();
  EXPECT_EQ(Focused(), "Item 0: one") << "round the options, never the blocker behind them";
  kf->Move(KeyboardFocus::kDown);
  EXPECT_EQ(Focused(), "Item 1: two");
  kf->Move(KeyboardFocus::kDown);
  kf->Activate();
  Step();
  EXPECT_FALSE(drop->isExpanded());
  EXPECT_EQ(drop->value(), 2);
  EXPECT_EQ(Focused(), "Drop") << "back on the drop-down";
  kf->Move(KeyboardFocus::kUp);
  EXPECT_EQ(Focused(), "G11") << "straight above";
}

// The ring around a round button is round: its box's corners stay clear
// while the ring's band passes above, below and beside the button; a square
// button's ring fills the corners.
TEST_F(UiTest, TheRingFollowsARoundButtonsShape) {
  Load(R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="Round" pos="-200,0,0" size="100,100"><Image sprite="UI/botonRedondo"/><Button/></object>
      <object name="Square" pos="200,0,0" size="100,100"><Image/><Button/></object>
      <object name="Ring" pos="0,0,0" size="10,10">
        <KeyboardFocus width="8" roundSprites="UI/botonRedondo"><region roots="Round Square"/></KeyboardFocus>
      </object>
    </object>)");
  KeyboardFocus* kf = KeyboardFocus::Instance();
  ASSERT_NE(kf, nullptr);
  auto drawn = [&](Vec2 p) {
    RecordingDrawContext rec;
    kf->Draw(rec);
    for (const auto& c : rec.calls)
      if (c.kind == RecordingDrawContext::Call::Rect && p.x >= c.min.x && p.x <= c.min.x + c.size.x && p.y >= c.min.y &&
          p.y <= c.min.y + c.size.y)
        return true;
    return false;
  };
  struct Caso {
    const char* control;
    float cx;  // the control's centre on the canvas (y 960)
    bool redondo;
  };
  for (const Caso c : {Caso{"Round", 340, true}, Caso{"Square", 740, false}}) {
    SCOPED_TRACE(c.control);
    kf->Next();
    while (kf->focused() && kf->focused()->name() != c.control) kf->Move(KeyboardFocus::kRight);
    ASSERT_TRUE(kf->shown());
    ASSERT_EQ(kf->focused()->name(), c.control);
    // The dark band lies 3.2 to 11.2 units outside the 100-unit box.
    for (const Vec2 d : {Vec2{0, 57}, Vec2{0, -57}, Vec2{57, 0}, Vec2{-57, 0}})
      EXPECT_TRUE(drawn({c.cx + d.x, 960 + d.y})) << "band at " << d.x << "," << d.y;
    EXPECT_EQ(drawn({c.cx + 55, 960 + 55}), !c.redondo) << "the box's corner";
    EXPECT_FALSE(drawn({c.cx, 960})) << "over the button itself";
  }
}

}  // namespace
}  // namespace tav::test
