#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

// PANEL is 500 wide with its top edge at local y = 0 of the canvas (pivot at
// the top centre), as category panels are.
std::string Panel(const std::string& layout, int children, const std::string& childAttrs = "") {
  // Children start at 10 by 10, so a cell-sized child can only have got its size from the layout.
  std::string kids;
  for (int i = 0; i < children; ++i)
    kids += "<object name=\"c" + std::to_string(i) + "\" size=\"10,10\" " + childAttrs + "/>";
  return R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="PANEL" pos="0,0,0" size="500,50" pivot="0.5,1">)" +
         layout + kids + "</object></object>";
}

Vec3 Pos(GameObject* g) { return g->transform().localPosition(); }

TEST_F(UiTest, GridPlacesActiveChildrenRowByRowFromTheTopLeft) {
  Load(Panel(R"(<GridLayoutGroup cellSize="100,80" spacing="10,20" padding="5,0,15,25" constraintCount="3"/>)", 5));
  GameObject* panel = Obj("PANEL");
  // Local space of PANEL: x from -250, top edge at y = 0.
  struct Expect {
    const char* child;
    Vec3 pos;
  };
  // Padding reads left, right, top, bottom. A column step is 100 + 10 and a row step 80 + 20, and
  // positions are cell centres: c1 lands at x -85, y -55, and c3 opens the second row at y -155.
  const Expect expect[] = {
      {"c0", {-250 + 5 + 50, -15 - 40, 0}},
      {"c1", {-250 + 5 + 110 + 50, -15 - 40, 0}},
      {"c2", {-250 + 5 + 220 + 50, -15 - 40, 0}},
      {"c3", {-250 + 5 + 50, -15 - 100 - 40, 0}},
      {"c4", {-250 + 5 + 110 + 50, -15 - 100 - 40, 0}},
  };
  for (const auto& e : expect) {
    SCOPED_TRACE(e.child);
    EXPECT_EQ(Pos(panel->FindChild(e.child)), e.pos);
    EXPECT_EQ(panel->FindChild(e.child)->transform().size(), (Vec2{100, 80}));
  }
  // Two rows: 15 + 80 + 20 + 80 + 25.
  EXPECT_FLOAT_EQ(panel->transform().size().y, 220);
  EXPECT_EQ(Pos(panel), (Vec3{0, 0, 0})) << "top pivot: the top edge stays";

  // Hiding a child closes the gap at the next GUI pass; more children grow the panel.
  panel->FindChild("c1")->SetActive(false);
  // Four children remain active, and four more make eight: three rows of three columns, so 15 +
  // 240 + 40 + 25 = 320 high.
  for (int i = 0; i < 4; ++i) scene().CreateObject("n" + std::to_string(i), panel);
  Step();
  EXPECT_EQ(Pos(panel->FindChild("c2")), (Vec3{-250 + 5 + 110 + 50, -55, 0}));
  EXPECT_FLOAT_EQ(panel->transform().size().y, 15 + 3 * 80 + 2 * 20 + 25);
}

TEST_F(UiTest, GridFillingColumnsKeepsEachColumnWholeWhenAChildIsHidden) {
  // Cells 100 x 80, 10 between columns, 20 between rows; no padding.
  Load(Panel(R"(<GridLayoutGroup cellSize="100,80" spacing="10,20" constraintCount="2" fillColumns="true"/>)", 7));
  GameObject* panel = Obj("PANEL");
  auto at = [](float col, float row) { return Vec3{-250 + col * 110 + 50, -row * 100 - 40, 0}; };
  struct Case {
    const char* hidden;                          // "" for none
    std::vector<std::pair<float, float>> cells;  // column and row of c0..c6 (hidden ones skipped)
    float height;
  };
  const Case cases[] = {
      {"", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}}, 4 * 80 + 3 * 20},
      // The last of the first column hidden: the second column's first child
      // moves up into it, and both columns are three rows.
      {"c3", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, 3 * 80 + 2 * 20},
      {"c6", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, 3 * 80 + 2 * 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("hidden: ") + c.hidden);
    for (int i = 0; i < 7; ++i) panel->FindChild("c" + std::to_string(i))->SetActive(true);
    if (*c.hidden) panel->FindChild(c.hidden)->SetActive(false);
    Step();
    size_t k = 0;
    for (int i = 0; i < 7; ++i) {
      GameObject* child = panel->FindChild("c" + std::to_string(i));
      if (!child->activeSelf()) continue;
      EXPECT_EQ(Pos(child), at(c.cells[k].first, c.cells[k].second)) << child->name();
      ++k;
    }
    EXPECT_FLOAT_EQ(panel->transform().size().y, c.height);
  }
}

TEST_F(UiTest, GridWithoutAColumnCountFitsTheWidthAndKeepsATopEdgeOfACentredPivot) {
  Load(R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="PANEL" pos="0,100,0" size="330,100">
        <GridLayoutGroup cellSize="100,100" spacing="10,10"/>
        <object name="a"/><object name="b"/><object name="c"/><object name="d"/>
      </object></object>)");
  auto* grid = Obj("PANEL")->GetComponent<GridLayoutGroup>();
  // A fourth column would need 430.
  EXPECT_EQ(grid->columns(), 3) << "3 × 100 + 2 × 10 = 320 ≤ 330";
  const Transform& t = Obj("PANEL")->transform();
  EXPECT_FLOAT_EQ(t.size().y, 210);
  // The top edge was at 100 + 50 in the canvas; with the centre pivot the
  // position moves down by half the growth.
  EXPECT_FLOAT_EQ(t.localPosition().y + t.size().y / 2, 150);
  // World position: d is alone in the second row, one step of 100 + 10 below the first, which
  // gives (425, 950).
  EXPECT_EQ(Obj("d")->transform().position(), (Vec3{540 - 165 + 50, 960 + 150 - 110 - 50, 0}));
}

TEST_F(UiTest, VerticalLayoutStacksChildrenByTheirOwnHeights) {
  Load(R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="List" pos="0,0,0" size="400,10" pivot="0,1">
        <VerticalLayoutGroup spacing="10" padding="20,20,5,5"/>
        <object name="a" size="50,100"/><object name="b" size="50,40" pivot="0,0"/>
        <object name="hidden" size="50,500" active="false"/><object name="c" size="50,60"/>
      </object></object>)");
  // Children sit at their pivot: a has a centred one, so half of the inner width 400 - 20 - 20 =
  // 360 is added to the left padding.
  EXPECT_EQ(Pos(Obj("a")), (Vec3{20 + 180, -5 - 50, 0}));
  EXPECT_EQ(Obj("a")->transform().size(), (Vec2{360, 100})) << "width expands to the inner width";
  EXPECT_EQ(Pos(Obj("b")), (Vec3{20, -5 - 110 - 40, 0})) << "pivot at the bottom-left corner";
  // 160 is a and b with a gap after each, 100 + 10 + 40 + 10. The inactive child takes neither
  // height nor gap.
  EXPECT_EQ(Pos(Obj("c")), (Vec3{20 + 180, -5 - 160 - 30, 0}));
  EXPECT_FLOAT_EQ(Obj("List")->transform().size().y, 5 + 100 + 10 + 40 + 10 + 60 + 5);
}

TEST_F(UiTest, LayoutPaddingNeedsFourNumbers) {
  auto r = SceneLoader::LoadString(
      scene(), R"(<scene name="t"><object name="P"><GridLayoutGroup padding="1,2,3"/></object></scene>)", "bad.xml");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("padding"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace tav::test
