#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Scrollbar.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

// Two 600-high views side by side, each with 1800-high content (range 1200),
// and one scroll bar 600 high that starts attached to the left view.
const char* kViews = R"(
  <object name="Canvas" pos="540,960,0" size="1080,1920">
    <object name="Left" pos="-250,0,0" size="400,600">
      <Image/><RectMask2D/>
      <ScrollRect content="Left/Content" verticalScrollbar="Bar" inertia="false"/>
      <object name="Content" pos="0,300,0" size="400,1800" pivot="0.5,1"><Image/></object>
    </object>
    <object name="Right" pos="250,0,0" size="400,600">
      <Image/><RectMask2D/>
      <ScrollRect content="Right/Content" inertia="false"/>
      <object name="Content" pos="0,300,0" size="400,1800" pivot="0.5,1"><Image/></object>
    </object>
    <object name="Bar" pos="500,0,0" size="40,600">
      <Image/><Scrollbar handle="Bar/Handle"/>
      <object name="Handle" size="40,100"><Image/></object>
    </object>
  </object>)";

class ScrollTest : public UiTest {
 protected:
  // Lookups are dereferenced directly, so the scene must be loaded and the named object must carry
  // the component.
  ScrollRect& view(const char* name) { return *Obj(name)->GetComponent<ScrollRect>(); }
  Scrollbar& bar() { return *Obj("Bar")->GetComponent<Scrollbar>(); }
  // Both views have a child called Content, hence the path with the view's name.
  float ContentY(const char* view) { return Obj(std::string(view) + "/Content")->transform().localPosition().y; }
  void Wheel(Vec2 at, float steps) {
    Input::BeginFrame();
    // The pointer is placed, without a press, before the frame runs, because the wheel acts on the
    // view beneath it.
    Input::TouchEvent(0, TouchPhase::Moved, Screen::CanvasToScreen(at));
    Input::AddScroll(steps);
    scene().Frame(1.0f / 60);
  }
};

TEST_F(ScrollTest, WheelScrollsTheViewUnderThePointerAndStopsAtTheEnds) {
  Load(kViews);
  EXPECT_FLOAT_EQ(view("Left").verticalNormalizedPosition(), 1);
  // The left view's centre is at 540 - 250 = 290. Two steps give 120, so one step is 60 units; the
  // 100 steps further down would be 6000 and stop at the range of 1200.
  Wheel({290, 960}, 2);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300 + 120);
  EXPECT_FLOAT_EQ(ContentY("Right"), 300) << "only the view under the pointer moves";
  Wheel({290, 960}, 100);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300 + 1200);
  EXPECT_FLOAT_EQ(view("Left").verticalNormalizedPosition(), 0);
  Wheel({290, 960}, -100);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300);
}

TEST_F(ScrollTest, DragPastTheEndStretchesLessThanThePointerThenSpringsBack) {
  Load(kViews);
  Drag({290, 960}, {290, 660});  // pulls the top of the content down by 300
  const float overshoot = 300 - ContentY("Left");
  EXPECT_GT(overshoot, 0);
  EXPECT_LT(overshoot, 300 - 20) << "rubber band: less than the pointer's travel";
  EXPECT_GT(view("Left").OutOfRange().y, 0);
  // The spring back works although inertia is off.
  Frames(60);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300);
  EXPECT_FLOAT_EQ(view("Left").OutOfRange().y, 0);
}

TEST_F(ScrollTest, ClampedViewNeverLeavesItsRange) {
  Load(kViews);
  // With elastic off, the same drag that stretched the view in the test above leaves no offset.
  view("Left").elastic = false;
  Drag({290, 960}, {290, 660});
  EXPECT_FLOAT_EQ(ContentY("Left"), 300);
}

TEST_F(ScrollTest, InertiaKeepsTheContentMovingAfterRelease) {
  Load(kViews);
  view("Left").inertia = true;
  // Dragging up moves into the range, so what follows the release is inertia and not the spring.
  Drag({290, 700}, {290, 1000}, 5);
  const float released = ContentY("Left");
  Frames(10);
  const float later = ContentY("Left");
  EXPECT_GT(later, released);
  Frames(300);
  // The comparison allows a few ULPs around zero, so a speed that merely became small would fail.
  EXPECT_FLOAT_EQ(view("Left").velocity().y, 0) << "it comes to rest";
  EXPECT_LE(ContentY("Left"), 300 + 1200 + 0.5f);
}

TEST_F(ScrollTest, ScrollbarFollowsTheContentAndMovesIt) {
  Load(kViews);
  EXPECT_EQ(bar().linkedScrollRect(), &view("Left"));
  EXPECT_FLOAT_EQ(bar().size(), 600.0f / 1800);
  EXPECT_FLOAT_EQ(bar().value(), 1);
  view("Left").SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(bar().value(), 0.25f);
  // A position of 0.25 leaves three quarters of the range above the view: 0.75 × 1200 = 900.
  EXPECT_FLOAT_EQ(ContentY("Left"), 300 + 900);
  // The handle is 200 high in a 600 track: bottom edge at -300 + 400 × 0.25.
  const Transform& h = Obj("Handle")->transform();
  EXPECT_FLOAT_EQ(h.size().y, 200);
  EXPECT_FLOAT_EQ(h.localPosition().y, -300 + 100 + 100);

  std::vector<float> values;
  bar().onValueChanged.AddListener([&](const float& v) { values.push_back(v); });
  bar().SetValue(0.75f);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300 + 300);
  // One entry shows that the view's reaction to the bar does not come back as a second event.
  EXPECT_EQ(values, (std::vector<float>{0.75f}));
  // Dragging the handle up by 200 of the 400-unit track adds 0.5.
  bar().SetValue(0.25f);
  // At 0.25 the handle's centre is 100 below the bar's, so the press lands in the middle of the
  // handle.
  Drag({1040, 960 - 100}, {1040, 960 + 100});
  EXPECT_NEAR(bar().value(), 0.75f, 1e-4);
  EXPECT_NEAR(ContentY("Left"), 300 + 300, 1e-2);
}

TEST_F(ScrollTest, ReassignedScrollbarDrivesOnlyItsNewView) {
  Load(kViews);
  // A bar serves one view at a time: linking it to the right view also clears the left view's
  // reference.
  view("Right").SetVerticalScrollbar(&bar());
  EXPECT_EQ(view("Left").verticalScrollbar(), nullptr);
  EXPECT_EQ(bar().linkedScrollRect(), &view("Right"));
  bar().SetValue(0);
  EXPECT_FLOAT_EQ(ContentY("Right"), 300 + 1200);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300);
  view("Left").SetVerticalNormalizedPosition(0.5f);
  Step();
  EXPECT_FLOAT_EQ(bar().value(), 0) << "the old view no longer writes the bar";
}

TEST_F(ScrollTest, ShortContentStaysAtTheTop) {
  Load(kViews);
  // Content of 200 in a view of 600 leaves no range to scroll; the normalized position is then
  // reported as 1.
  Obj("Left/Content")->transform().SetSize({400, 200});
  Drag({290, 960}, {290, 1200});
  Frames(60);
  EXPECT_FLOAT_EQ(ContentY("Left"), 300);
  EXPECT_FLOAT_EQ(view("Left").verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, AnAutoHidingBarShowsOnlyWhileItsViewHasSomethingToScroll) {
  Load(kViews);
  bar().autoHide = true;
  Frames(1);
  EXPECT_TRUE(Obj("Bar")->activeSelf()) << "1800 of content in a 600 view";
  Obj("Left/Content")->transform().SetSize({400, 600});
  Frames(1);
  EXPECT_FALSE(Obj("Bar")->activeSelf()) << "the content fits";
  // Moved to a view with more to scroll, it shows again.
  view("Right").SetVerticalScrollbar(&bar());
  EXPECT_TRUE(Obj("Bar")->activeSelf());
}

}  // namespace
}  // namespace tav::test
