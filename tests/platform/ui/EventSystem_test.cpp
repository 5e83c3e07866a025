#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

// Two overlapping buttons in the middle of the canvas: "Top" is later in
// scene order, so it is drawn over "Under". Their overlap is around world
// (560, 960); only "Under" covers (440, 960).
std::string Overlapping(const std::string& topAttrs, const std::string& topButton = "",
                        const std::string& topImage = "") {
  return R"(<object name="Sink"><Recorder/></object>
    <object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="Under" pos="0,0,0" size="200,200">
        <Image/>
        <Button><onClick target="Sink" component="Recorder" method="Say" string="Under"/></Button>
      </object>
      <object name="Top" pos="100,0,0" size="200,200" )" +
         topAttrs + R"(>
        <Image )" +
         topImage + R"(/>
        <Button )" +
         topButton + R"(><onClick target="Sink" component="Recorder" method="Say" string="Top"/></Button>
      </object>
    </object>)";
}

constexpr Vec2 kOverlap{560, 960};
constexpr Vec2 kUnderOnly{440, 960};

TEST_F(UiTest, TapOnOverlappingButtonsClicksTheTopOneAndSelectsIt) {
  Load(Overlapping(""));
  Tap(kOverlap);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Top"}));
  EXPECT_EQ(Selected(), "Top");
  Tap(kUnderOnly);
  EXPECT_EQ(Journal().back(), "Sink:Say:Under");
  EXPECT_EQ(Selected(), "Under");
}

struct PassThroughCase {
  const char* label;
  std::string topAttrs, topButton, topImage;
};

TEST_F(UiTest, TopButtonThatCannotBeHitLetsThePressThrough) {
  const PassThroughCase cases[] = {
      {"inactive", R"(active="false")", "", ""},
      {"not interactable", "", R"(interactable="false")", ""},
      {"image not a raycast target", "", "", R"(raycastTarget="false")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    scene().Clear(true);
    Journal().clear();
    Load(Overlapping(c.topAttrs, c.topButton, c.topImage));
    Tap(kOverlap);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Under"}));
    EXPECT_EQ(Selected(), "Under");
  }
}

TEST_F(UiTest, PlainImageOnTopBlocksThePressAndClearsTheSelection) {
  Load(Overlapping(""));
  Tap(kOverlap);
  ASSERT_EQ(Selected(), "Top");
  GameObject* cover = scene().CreateObject("Cover", Obj("Canvas"));
  cover->transform().SetSize({1080, 1920});
  cover->AddComponent<Image>();
  Tap(kOverlap);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Selected(), "none");
}

TEST_F(UiTest, ImageOfADisabledButtonStillBlocks) {
  Load(Overlapping("", R"(enabled="false")"));
  Tap(kOverlap);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Selected(), "none");
}

TEST_F(UiTest, ReleaseAwayFromThePressedButtonIsNoClick) {
  Load(Overlapping(""));
  Touch(TouchPhase::Began, kUnderOnly);
  Touch(TouchPhase::Moved, {900, 300});
  Touch(TouchPhase::Ended, {900, 300});
  EXPECT_TRUE(Journal().empty());
  // A release back over the same button after wandering off still clicks.
  Touch(TouchPhase::Began, kUnderOnly);
  Touch(TouchPhase::Moved, {900, 300});
  Touch(TouchPhase::Ended, kUnderOnly + Vec2{10, 0});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Under"}));
}

TEST_F(UiTest, CanceledTouchIsNoClick) {
  Load(Overlapping(""));
  Touch(TouchPhase::Began, kOverlap);
  Touch(TouchPhase::Canceled, kOverlap);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(UiTest, PressedLookWhileHeldAndDisabledLook) {
  Load(Overlapping(""));
  auto* img = Obj("Top")->GetComponent<Image>();
  auto* btn = Obj("Top")->GetComponent<Button>();
  Touch(TouchPhase::Began, kOverlap);
  EXPECT_EQ(img->stateTint, btn->pressedColor);
  EXPECT_EQ(img->drawnColor(), img->color * btn->pressedColor);
  EXPECT_EQ(img->color, Color::White()) << "the look must not be written into the image's own colour";
  Touch(TouchPhase::Ended, kOverlap);
  EXPECT_EQ(img->stateTint, btn->normalColor);
  btn->interactable = false;
  Step();
  EXPECT_EQ(img->stateTint, btn->disabledColor);
}

TEST_F(UiTest, AMouseOverAButtonShowsItsHoverLookAFingerDoesNot) {
  Load(Overlapping(""));
  auto* img = Obj("Top")->GetComponent<Image>();
  auto* btn = Obj("Top")->GetComponent<Button>();
  auto hover = [&](Vec2 canvas) {
    Input::BeginFrame();
    Input::HoverPointer(Screen::CanvasToScreen(canvas));
    scene().Frame(1.0f / 60);
  };
  hover(kOverlap + Vec2(2, 0));
  hover(kOverlap);
  EXPECT_TRUE(btn->isHovered());
  EXPECT_EQ(img->stateTint, btn->highlightedColor);
  hover({5, 5});  // off the button
  EXPECT_FALSE(btn->isHovered());
  EXPECT_EQ(img->stateTint, btn->normalColor);
  // A tap shows the pressed look and, the finger gone, no hover.
  Touch(TouchPhase::Began, kOverlap);
  EXPECT_EQ(img->stateTint, btn->pressedColor);
  Touch(TouchPhase::Ended, kOverlap);
  Step();
  EXPECT_EQ(img->stateTint, btn->normalColor);
}

TEST_F(UiTest, TapsAreReadInScreenPixelsOnALetterboxedScreen) {
  Load(Overlapping(""));
  Screen::SetSize(540, 1200);  // scale 0.5, bars above and below
  Tap(kUnderOnly);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Under"}));
  // The same screen pixel that is (440, 960) on a full-size screen now lies
  // far to the left of both buttons.
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Began, {440, 960});
  scene().Frame(1.0f / 60);
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Ended, {440, 960});
  scene().Frame(1.0f / 60);
  EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(UiTest, ScriptedPressSelectsAndRunsBoundThenRuntimeCalls) {
  Load(Overlapping(""));
  auto* under = Obj("Under")->GetComponent<Button>();
  under->onClick.AddListener([] { Journal().push_back("listener"); });
  ASSERT_TRUE(es().Press(*under));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Under", "listener"}));
  EXPECT_EQ(Selected(), "Under");

  under->onClick.RemoveAllListeners();
  Journal().clear();
  ASSERT_TRUE(es().PressObject(Obj("Under")));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Say:Under"})) << "the scene-bound call stays";

  Journal().clear();
  under->interactable = false;
  EXPECT_FALSE(es().Press(*under));
  Obj("Top")->SetActive(false);
  EXPECT_FALSE(es().PressObject(Obj("Top")));
  EXPECT_FALSE(es().PressObject(Obj("Sink")));
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Selected(), "Under");
  EXPECT_TRUE(Log::Contains("not interactable"));
}

TEST_F(UiTest, HandlerSeesThePressedButtonAsSelected) {
  Load(Overlapping(""));
  std::string seen;
  Obj("Top")->GetComponent<Button>()->onClick.AddListener(
      [&] { seen = EventSystem::current()->currentSelectedGameObject()->name(); });
  es().SetSelectedGameObject(Obj("Under"));
  Tap(kOverlap);
  EXPECT_EQ(seen, "Top");
}

// A scroll view whose viewport clips; the content holds a column of buttons.
std::string ScrollScene() {
  std::string items;
  for (int i = 0; i < 8; ++i)
    items += "<object name=\"item" + std::to_string(i) + "\" pos=\"0," + std::to_string(-100 - 200 * i) +
             ",0\" size=\"400,180\"><Image/><Button><onClick target=\"Sink\" component=\"Recorder\" method=\"Count\" "
             "int=\"" +
             std::to_string(i) + "\"/></Button></object>";
  return R"(<object name="Sink"><Recorder/></object>
    <object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="View" pos="0,0,0" size="600,600">
        <Image color="1,1,1,0.2"/><RectMask2D/>
        <ScrollRect content="Content" inertia="false"/>
        <object name="Content" pos="0,300,0" size="600,1600" pivot="0.5,1">)" +
         items + R"(</object>
      </object>
    </object>)";
}

TEST_F(UiTest, DragInScrollViewScrollsAndDoesNotPressTheButtonUnderIt) {
  Load(ScrollScene());
  // item0 is centred at world y = 960 + 300 - 100 = 1160.
  const Vec3 before = Obj("Content")->transform().localPosition();
  Drag({540, 1160}, {540, 1460});
  const Vec3 after = Obj("Content")->transform().localPosition();
  EXPECT_NEAR(after.y - before.y, 300, 1);
  EXPECT_TRUE(Journal().empty()) << "the drag must cancel the button's press";
  EXPECT_FALSE(Obj("item0")->GetComponent<Button>()->isPressed());

  // A small wobble under the threshold is still a tap.
  Touch(TouchPhase::Began, {540, 1200});
  Touch(TouchPhase::Moved, {545, 1208});
  Touch(TouchPhase::Ended, {545, 1208});
  ASSERT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Journal()[0], "Sink:Count:1") << "content moved up by 300: item1 now spans 1170…1350";
}

TEST_F(UiTest, ButtonScrolledOutOfTheViewportCannotBeHit) {
  Load(ScrollScene());
  // item5 sits at world y = 1260 - 1100 = 160, below the viewport (660…1260)
  // but inside the canvas: the mask must stop the press.
  Tap({540, 160});
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Selected(), "none");
  Tap({540, 1160});
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Count:0"}));
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

TEST_F(SceneTest, FirstButtonBringsAnEventSystemSoRealTapsWork) {
  ASSERT_EQ(EventSystem::current(), nullptr);
  GameObject* b = scene().CreateObject("btn");
  b->transform().SetLocalPosition({540, 960, 0});
  b->AddComponent<Image>();
  int clicks = 0;
  b->AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  ASSERT_NE(EventSystem::current(), nullptr);
  EXPECT_EQ(EventSystem::current()->gameObject()->name(), "EventSystem");
  scene().CreateObject("btn2")->AddComponent<Button>();
  EXPECT_EQ(scene().roots().size(), 3u) << "only one is made";
  for (TouchPhase p : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::BeginFrame();
    Input::TouchEvent(0, p, Screen::CanvasToScreen({540, 960}));
    Frames(1);
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tav::test
