#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/RecordingDrawContext.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

// Tap points follow from this layout: Dropfont is centred at (540, 1360) with its bottom edge at
// 1320, and tgDelete is centred at (540, 560). The caption and the check mark are not raycast
// targets, so they do not take the taps meant for their parents.
const char* kWidgets = R"(
  <object name="Sink"><Recorder/></object>
  <object name="Canvas" pos="540,960,0" size="1080,1920">
    <object name="Dropfont" pos="0,400,0" size="400,80">
      <Image/>
      <Dropdown options="pixel|arial|mono" captionText="Dropfont/Caption" value="1">
        <onValueChanged target="Sink" component="Recorder" method="Ping"/>
      </Dropdown>
      <object name="Caption" size="380,80"><Text raycastTarget="false"/></object>
    </object>
    <object name="Below" pos="0,280,0" size="400,80">
      <Image/><Button><onClick target="Sink" component="Recorder" method="Say" string="Below"/></Button>
    </object>
    <object name="tgDelete" pos="0,-400,0" size="100,100">
      <Image/>
      <Toggle graphic="tgDelete/Check" isOn="false"/>
      <object name="Check" size="80,80"><Image raycastTarget="false"/></object>
    </object>
  </object>)";

TEST_F(UiTest, DropdownOpensAListAndChoosingAnItemSetsTheValue) {
  Load(kWidgets);
  auto& dd = *Obj("Dropfont")->GetComponent<Dropdown>();
  std::vector<int> values;
  dd.onValueChanged.AddListener([&](const int& v) { values.push_back(v); });
  // Options count from 0, so value 1 from the scene shows the second one before anything is
  // tapped.
  EXPECT_EQ(Obj("Caption")->GetComponent<Text>()->text, "arial");

  Tap({540, 1360});
  ASSERT_TRUE(dd.isExpanded());
  GameObject* list = dd.list();
  EXPECT_EQ(list->parent(), Obj("Canvas")) << "the list goes under the top-most ancestor";
  EXPECT_EQ(list->GetSiblingIndex(), Obj("Canvas")->childCount() - 1) << "drawn last, over everything";
  // Item objects are named by index and option text.
  ASSERT_NE(list->FindChild("Item 2: mono"), nullptr);

  // Items stack under the drop-down (80 high each): item 1 covers where the
  // button "Below" is; the list wins because it is drawn on top.
  Tap({540, 1240 - 40});  // item 1 centre: 1320 - 80 - 40
  EXPECT_TRUE(values.empty()) << "item 1 is the current value";
  EXPECT_TRUE(Journal().empty()) << "the button under the open list must not be pressed";
  EXPECT_FALSE(dd.isExpanded());
  // The drop-down reports closed at once, but the list object is looked up after one more step.
  // The pointer taken above must not be used from here on.
  Step();
  EXPECT_EQ(Obj("Dropdown List"), nullptr);

  Tap({540, 1360});
  // Item 0 is centred 40 below the edge at 1320, and item 2 two heights of 80 further down, at
  // 1120.
  Tap({540, 1320 - 40 - 160});  // item 2
  EXPECT_EQ(values, (std::vector<int>{2}));
  // The single Ping shows that the handler wired in the scene ran for the real change and not for
  // the earlier tap on the current value.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Sink:Ping"}));
  EXPECT_EQ(dd.value(), 2);
  EXPECT_EQ(Obj("Caption")->GetComponent<Text>()->text, "mono");
}

TEST_F(UiTest, ADropdownNearTheCanvasBottomOpensUpwardsSoEveryOptionCanBeChosen) {
  // Drop-downs 20-100 and 120-200 above the bottom edge: three 80-high items
  // do not fit under either, so the list stands on top, first option uppermost.
  Load(R"(
    <object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="DropLow" pos="-300,-900,0" size="400,80"><Image/><Dropdown options="20|30|40"/></object>
      <object name="DropSize" pos="300,-800,0" size="400,80"><Image/><Dropdown options="20|30|40"/></object>
    </object>)");
  // Centres are the scene offsets added to (540, 960): DropLow is at 540 - 300 = 240 and 960 - 900
  // = 60. Three items need 240 units, while the gaps below are 20 and 120.
  struct Case {
    const char* name;
    Vec2 centre;  // canvas units, origin lower-left
  } cases[] = {{"DropLow", {240, 60}}, {"DropSize", {840, 160}}};
  for (const Case& c : cases) {
    auto& dd = *Obj(c.name)->GetComponent<Dropdown>();
    Tap(c.centre);
    ASSERT_TRUE(dd.isExpanded()) << c.name;
    const float top = c.centre.y + 40;
    // Child 0 of the list is the blocker, so option i is child i + 1.
    auto itemY = [&](size_t i) { return dd.list()->child(i + 1)->transform().position().y; };  // after the blocker
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_GE(itemY(i) - 40, top - 1) << c.name << " item " << i << " above the drop-down";
      EXPECT_LE(itemY(i) + 40, 1920) << c.name << " item " << i << " on the canvas";
    }
    EXPECT_GT(itemY(0), itemY(1)) << "options keep their order, first uppermost";
    EXPECT_GT(itemY(1), itemY(2));
    // Order is kept while the list opens upwards, so the last option is nearest: for DropLow the
    // top edge is 100 and the item centres are 300, 220 and 140.
    Tap({c.centre.x, top + 40});  // the last option, just above the drop-down
    EXPECT_EQ(dd.value(), 2) << c.name;
    EXPECT_FALSE(dd.isExpanded());
  }
}

TEST_F(UiTest, AFramedDropdownListIsOutlinedAllRoundAndStillChosenThrough) {
  Load(kWidgets);
  auto& dd = *Obj("Dropfont")->GetComponent<Dropdown>();
  Tap({540, 1360});
  ASSERT_TRUE(dd.isExpanded());
  EXPECT_EQ(dd.list()->FindChild("Frame"), nullptr) << "no outline unless asked";
  Tap({540, 560});

  dd.frameColor = Color{0.4f, 0.3f, 0.5f, 1};
  Tap({540, 1360});
  ASSERT_TRUE(dd.isExpanded());
  GameObject* frame = dd.list()->FindChild("Frame");
  ASSERT_NE(frame, nullptr);
  // The list covers x 340..740 and y 1080..1320 (three 80-high items under
  // the drop-down): every edge has a bar lying along it.
  struct Edge {
    const char* name;
    std::function<bool(Vec2, Vec2)> along;  // bar's lower-left, upper-right
  } edges[] = {
      {"top", [](Vec2 a, Vec2 b) { return b.y == 1320 && a.y < 1320 && a.x <= 340 && b.x >= 740; }},
      {"bottom", [](Vec2 a, Vec2 b) { return a.y == 1080 && b.y > 1080 && a.x <= 340 && b.x >= 740; }},
      {"left", [](Vec2 a, Vec2 b) { return a.x == 340 && b.x > 340 && a.y <= 1080 && b.y >= 1320; }},
      {"right", [](Vec2 a, Vec2 b) { return b.x == 740 && a.x < 740 && a.y <= 1080 && b.y >= 1320; }},
  };
  for (const Edge& e : edges) {
    bool found = false;
    for (size_t i = 0; i < frame->childCount(); ++i) {
      const Transform& t = frame->child(i)->transform();
      const Vec2 c{t.position().x, t.position().y}, half{t.size().x / 2, t.size().y / 2};
      found = found || e.along({c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y});
    }
    EXPECT_TRUE(found) << "no bar along the " << e.name << " edge";
  }
  // The words start clear of the outline, in one column with the marked one's.
  dd.selectedColor = Color{1, 0.8f, 0.9f, 1};
  Tap({540, 560});
  Tap({540, 1360});
  std::vector<float> lefts;
  scene().Walk([&](GameObject* g) {
    if (g->name() == "Item Label") lefts.push_back(g->transform().position().x - g->transform().size().x / 2);
    return true;
  });
  ASSERT_EQ(lefts.size(), 3u);
  for (float left : lefts) {
    EXPECT_FLOAT_EQ(left, lefts[0]);
    EXPECT_GE(left, 340 + dd.frameWidth + 8);
  }
  // A press on an item's edge, under the outline, still chooses it.
  Tap({342, 1320 - 80 - 80 - 2});
  EXPECT_EQ(dd.value(), 2);
  EXPECT_FALSE(dd.isExpanded());
}

TEST_F(UiTest, DropdownListClosesOnAPressOutsideWithoutPressingWhatIsThere) {
  Load(kWidgets);
  auto& dd = *Obj("Dropfont")->GetComponent<Dropdown>();
  Tap({540, 1360});
  ASSERT_TRUE(dd.isExpanded());
  // The press is used up by closing the list, so a second tap would be needed to reach the toggle.
  Tap({540, 560});  // over the toggle, but the blocker covers it
  EXPECT_FALSE(dd.isExpanded());
  EXPECT_FALSE(Obj("tgDelete")->GetComponent<Toggle>()->isOn());
}

TEST_F(UiTest, ScriptedChooseClampsAndFiresOnlyOnChange) {
  Load(kWidgets);
  auto& dd = *Obj("Dropfont")->GetComponent<Dropdown>();
  std::vector<int> values;
  dd.onValueChanged.AddListener([&](const int& v) { values.push_back(v); });
  // Starting from 1, the first call changes the value; the repeat succeeds without an event, and 9
  // is clamped to the last index, 2.
  EXPECT_TRUE(es().Choose(dd, 0));
  EXPECT_TRUE(es().Choose(dd, 0));
  EXPECT_TRUE(es().Choose(dd, 9));
  EXPECT_EQ(values, (std::vector<int>{0, 2}));
  // The value was 2, which the new two-option list does not have; the caption falls to the first
  // option.
  dd.ClearOptions();
  dd.AddOptions({"a", "b"});
  EXPECT_EQ(Obj("Caption")->GetComponent<Text>()->text, "a");
}

TEST_F(UiTest, DropdownOptionsAreListedAndShownInTheirOwnFonts) {
  Load(kWidgets);
  auto& dd = *Obj("Dropfont")->GetComponent<Dropdown>();
  // A font list shorter than the options is allowed: the third item falls back to the caption's
  // own font.
  dd.optionFonts = {"fuentes/pixel", "fuentes/arial"};  // none for the third option
  Tap({540, 1360});
  ASSERT_TRUE(dd.isExpanded());
  std::vector<std::string> fonts;
  // Returning true keeps the walk going, so the labels are collected in option order.
  scene().Walk([&](GameObject* g) {
    if (g->name() == "Item Label") fonts.push_back(g->GetComponent<Text>()->fontPath);
    return true;
  });
  const std::string caption = "fuentes/arial";  // the caption's own font (the Text default)
  EXPECT_EQ(fonts, (std::vector<std::string>{"fuentes/pixel", "fuentes/arial", caption}));
  // Option 0 is chosen first because option 1 uses the same font as the untouched caption, where a
  // missing change would not show.
  EXPECT_TRUE(es().Choose(dd, 0));
  EXPECT_EQ(Obj("Caption")->GetComponent<Text>()->fontPath, "fuentes/pixel");
  EXPECT_TRUE(es().Choose(dd, 1));
  EXPECT_EQ(Obj("Caption")->GetComponent<Text>()->fontPath, "fuentes/arial");
}

TEST_F(UiTest, ToggleFlipsOnTapAndShowsItsGraphicOnlyWhenOn) {
  Load(kWidgets);
  auto& tg = *Obj("tgDelete")->GetComponent<Toggle>();
  auto& check = *Obj("Check")->GetComponent<Image>();
  std::vector<bool> seen;
  tg.onValueChanged.AddListener([&](const bool& v) { seen.push_back(v); });
  // The graphic is hidden by disabling its Image component, so the check looks at enabled() and
  // not at whether the object is active.
  EXPECT_FALSE(check.enabled()) << "isOn=false from the scene hides the check mark";
  Tap({540, 560});
  EXPECT_TRUE(tg.isOn());
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(Selected(), "tgDelete");
  // Setting the state it already has succeeds but fires nothing, so seen holds just the tap and
  // the switch to off.
  EXPECT_TRUE(es().SetToggle(tg, true));
  EXPECT_TRUE(es().SetToggle(tg, false));
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(check.enabled());
  tg.interactable = false;
  // A toggle that is not interactable refuses the scripted call with false and keeps its state.
  EXPECT_FALSE(es().SetToggle(tg, true));
  EXPECT_FALSE(tg.isOn());
}

// ---- drawing

SpritePtr MakeSprite(const char* name, int frameW, int frameH) {
  // The trimmed picture is half the frame in each direction and centred in it: a 64 by 32 frame
  // holds 32 by 16 pixels at offset (16, 8). Code that mixed up the two sizes would therefore draw
  // at half size.
  auto s = std::make_shared<Sprite>();
  s->name = name;
  s->texture = 1;
  s->rect = {0, 0, frameW / 2, frameH / 2};
  s->frame = {frameW / 4, frameH / 4, frameW, frameH};
  return s;
}

TEST_F(UiTest, ImageDrawsIntoItsRectWithTintFillAndAspect) {
  struct Case {
    const char* label;
    Vec2 size, pivot;
    bool preserveAspect;
    Image::Type type;
    float fill;
    Vec2 expectMin, expectSize;
    float expectFill;
  };
  const Case cases[] = {
      {"simple", {200, 100}, {0.5f, 0.5f}, false, Image::Type::Simple, 0.3f, {-100, -50}, {200, 100}, 1},
      {"pivot moves the rect", {200, 100}, {0, 1}, false, Image::Type::Simple, 1, {0, -100}, {200, 100}, 1},
      {"filled passes the amount",
       {200, 100},
       {0.5f, 0.5f},
       false,
       Image::Type::Filled,
       0.3f,
       {-100, -50},
       {200, 100},
       0.3f},
      {"fill is clamped", {200, 100}, {0.5f, 0.5f}, false, Image::Type::Filled, 1.7f, {-100, -50}, {200, 100}, 1},
      // A 2:1 sprite in a square keeps its aspect, centred.
      {"preserve aspect", {200, 200}, {0.5f, 0.5f}, true, Image::Type::Simple, 1, {-100, -50}, {200, 100}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* go = scene().CreateObject("img");
    go->transform().SetSize(c.size);
    go->transform().SetPivot(c.pivot);
    go->transform().SetLocalPosition({300, 400, 0});
    auto& img = go->AddComponent<Image>();
    img.sprite = MakeSprite("ropa_3", 64, 32);
    img.color = {1, 0.5f, 0.5f, 1};
    img.stateTint = {0.5f, 1, 1, 0.5f};
    img.preserveAspect = c.preserveAspect;
    img.type = c.type;
    img.fillAmount = c.fill;
    RecordingDrawContext ctx;
    img.Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    const auto& call = ctx.calls[0];
    EXPECT_EQ(call.kind, RecordingDrawContext::Call::Sprite);
    EXPECT_EQ(call.what, "ropa_3");
    EXPECT_EQ(call.min, c.expectMin);
    EXPECT_EQ(call.size, c.expectSize);
    EXPECT_FLOAT_EQ(call.fill, c.expectFill);
    EXPECT_EQ(call.color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(call.world.Apply({0, 0, 0}), (Vec3{300, 400, 0}));
    scene().Destroy(go);
  }
}

TEST_F(UiTest, ImageWithoutSpriteFillsItsColourAndSpriteRendererCentresTheUntrimmedFrame) {
  GameObject* a = scene().CreateObject("panel");
  a->transform().SetSize({100, 40});
  auto& img = a->AddComponent<Image>();
  img.color = {0, 0, 1, 0.5f};
  // Without a sprite the fill is applied to the rectangle itself: a quarter of 100 leaves 25 wide
  // at full height.
  img.type = Image::Type::Filled;
  img.fillAmount = 0.25f;
  RecordingDrawContext ctx;
  img.Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);
  EXPECT_EQ(ctx.calls[0].kind, RecordingDrawContext::Call::Rect);
  EXPECT_EQ(ctx.calls[0].size, (Vec2{25, 40}));
  EXPECT_EQ(ctx.calls[0].color, img.color);

  GameObject* b = scene().CreateObject("sticker");
  b->transform().SetSize({5, 5});  // unrelated to the sprite
  auto& sr = b->AddComponent<SpriteRenderer>();
  EXPECT_FALSE(sr.raycastTarget);
  ctx.calls.clear();
  sr.Draw(ctx);
  EXPECT_TRUE(ctx.calls.empty()) << "nothing to draw without a sprite";
  // The frame decides the size here, not the 5 by 5 transform: 120 by 80 centred on the origin
  // starts at (-60, -40).
  sr.sprite = MakeSprite("broche_1", 120, 80);
  sr.Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);
  EXPECT_EQ(ctx.calls[0].min, (Vec2{-60, -40}));
  EXPECT_EQ(ctx.calls[0].size, (Vec2{120, 80}));
}

TEST_F(UiTest, TextDrawsItsStyleAndTheCaretAfterThePrefix) {
  GameObject* go = scene().CreateObject("label");
  go->transform().SetSize({400, 60});
  auto& t = go->AddComponent<Text>();
  t.text = "abcd";
  t.fontSize = 20;
  t.color = {1, 0, 0, 1};
  // Parsing reports success through its result and writes the alignment to the second argument; an
  // unknown name returns false.
  ASSERT_TRUE(ParseTextAlign("middleLeft", t.alignment));
  TextAlign unused;
  EXPECT_FALSE(ParseTextAlign("centre", unused));
  // The caret stands after two characters and adds a rectangle call behind the text call.
  t.SetCaret(2);
  RecordingDrawContext ctx;
  t.Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 2u);
  EXPECT_EQ(ctx.calls[0].kind, RecordingDrawContext::Call::Text);
  EXPECT_EQ(ctx.calls[0].what, "abcd");
  EXPECT_EQ(ctx.calls[0].color, t.color);
  EXPECT_EQ(ctx.calls[1].kind, RecordingDrawContext::Call::Rect);
  // Left aligned: rect left (-200) plus the measured "ab" (2 × 0.5 × 20).
  EXPECT_FLOAT_EQ(ctx.calls[1].min.x, -180);
  // The caret index is kept; only the start of the line moves, so the caret ends up at x 0, the
  // middle of abcd.
  t.alignment = TextAlign::MiddleCenter;
  ctx.calls.clear();
  t.Draw(ctx);
  // Centred: the whole line (40 wide) starts at -20.
  EXPECT_FLOAT_EQ(ctx.calls[1].min.x, -20 + 20);
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

TEST_F(UiTest, SharedMaterialColourMultipliesEveryGraphicThatNamesIt) {
  Load(R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="a" size="10,10"><Image color="1,0.5,1,1" material="testStrip"/></object>
      <object name="b" size="10,10"><Text text="hi" color="1,1,1,1" material="testStrip"/></object>
      <object name="c" size="10,10"><Image color="1,0.5,1,1"/></object>
    </object>)");
  // The material is changed after loading, so the graphics must read its colour when they draw.
  // For a: 1 × 0.5, 0.5 × 1 and 1 × 0 give (0.5, 0.5, 0).
  Material::Named("testStrip")->SetColor(Material::kColor, Color(0.5f, 1, 0, 1));
  RecordingDrawContext ctx;
  // The images are drawn before the text, so the calls come in the order a, c, b.
  for (const char* n : {"a", "c"}) Obj(n)->GetComponent<Image>()->Draw(ctx);
  Obj("b")->GetComponent<Text>()->Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 3u);
  EXPECT_EQ(ctx.calls[0].color, Color(0.5f, 0.5f, 0, 1));
  EXPECT_EQ(ctx.calls[1].color, Color(1, 0.5f, 1, 1)) << "no material: own colour";
  EXPECT_EQ(ctx.calls[2].color, Color(0.5f, 1, 0, 1)) << "the text shares the same material";
  // White multiplies by 1, so a later user of this material name gets its own colours unchanged.
  Material::Named("testStrip")->SetColor(Material::kColor, Color::White());
}

}  // namespace
}  // namespace tav::test
