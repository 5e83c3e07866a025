#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

namespace tav::test {
namespace {

std::string FieldScene(const std::string& fieldAttrs = "") {
  return R"(<object name="Canvas" pos="540,960,0" size="1080,1920">
      <object name="Background" size="1080,1920"><Image/></object>
      <object name="Name" pos="0,0,0" size="600,100">
        <Image/>
        <InputField textComponent="Name/Label" placeholder="Name/Hint" )" +
         fieldAttrs + R"(/>
        <object name="Label" size="580,90"><Text raycastTarget="false"/></object>
        <object name="Hint" size="580,90"><Text text="Your name" raycastTarget="false"/></object>
      </object>
    </object>)";
}

class InputFieldTest : public UiTest {
 protected:
  InputField& field() { return *Obj("Name")->GetComponent<InputField>(); }
  void Focus() { Tap({540, 960}); }
  // One frame in which the user types / presses keys.
  void Type(const std::string& text, std::initializer_list<Key> keys = {}) {
    Input::BeginFrame();
    Input::AddText(text);
    for (Key k : keys) Input::AddKey(k);
    scene().Frame(1.0f / 60);
  }
};

TEST_F(InputFieldTest, PressFocusesTypingShowsAndPressingElsewhereEndsEditing) {
  Load(FieldScene());
  std::vector<std::string> changes, ends;
  field().onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field().onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  EXPECT_TRUE(Obj("Hint")->activeSelf());

  Type("ignored");  // no focus yet
  EXPECT_EQ(field().text(), "");
  Focus();
  EXPECT_TRUE(field().isFocused());
  EXPECT_TRUE(Input::textEntryWanted());
  Type("An");
  Type("a");
  EXPECT_EQ(field().text(), "Ana");
  EXPECT_EQ(Obj("Label")->GetComponent<Text>()->text, "Ana");
  EXPECT_FALSE(Obj("Hint")->activeSelf()) << "placeholder hides once there is text";
  EXPECT_EQ(changes, (std::vector<std::string>{"An", "Ana"}));

  Tap({100, 100});  // on the background
  EXPECT_FALSE(field().isFocused());
  EXPECT_FALSE(Input::textEntryWanted());
  EXPECT_EQ(ends, (std::vector<std::string>{"Ana"}));
  Type("x");
  EXPECT_EQ(field().text(), "Ana");
}

TEST_F(InputFieldTest, EditingKeys) {
  struct Case {
    const char* label;
    std::string start;
    std::vector<std::pair<std::string, std::vector<Key>>> frames;
    std::string expect;
  };
  const Case cases[] = {
      {"backspace removes the last character", "abc", {{"", {Key::Backspace}}}, "ab"},
      {"backspace removes a whole multi-byte character", "pingüino ñ", {{"", {Key::Backspace}}}, "pingüino "},
      {"backspace on empty text is harmless", "", {{"", {Key::Backspace}}}, ""},
      {"typing after moving the caret inserts there", "ac", {{"", {Key::Left}}, {"b", {}}}, "abc"},
      {"caret moves over multi-byte characters", "ñb", {{"", {Key::Home}}, {"", {Key::Right}}, {"a", {}}}, "ñab"},
      {"delete removes after the caret", "abc", {{"", {Key::Home}}, {"", {Key::Delete}}}, "bc"},
      {"newlines are dropped", "", {{"a\nb", {}}}, "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    scene().Clear(true);
    Load(FieldScene());
    field().SetTextWithoutNotify(c.start);
    Focus();
    for (const auto& [text, keys] : c.frames) {
      Input::BeginFrame();
      Input::AddText(text);
      for (Key k : keys) Input::AddKey(k);
      scene().Frame(1.0f / 60);
    }
    EXPECT_EQ(field().text(), c.expect);
  }
}

// A phone keyboard may send a letter and a backspace, or a correction,
// within one frame: each edit applies in the order it came.
TEST_F(InputFieldTest, EditsWithinOneFrameApplyInTheirOrder) {
  struct Step {
    std::string text;
    Key key = Key::None;
  };
  struct Case {
    const char* label;
    std::string start;
    std::vector<Step> frame;
    std::string expect;
  };
  const Case cases[] = {
      {"typed, then taken back", "Mika", {{"!?"}, {"", Key::Backspace}}, "Mika!"},
      {"taken back, then typed", "Mika", {{"", Key::Backspace}, {"o"}}, "Miko"},
      {"a correction: two back, then the word", "teh", {{"", Key::Backspace}, {"", Key::Backspace}, {"he"}}, "the"},
      {"moved, typed, moved to the end, typed", "ac", {{"", Key::Left}, {"b"}, {"", Key::End}, {"d"}}, "abcd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    scene().Clear(true);
    Load(FieldScene());
    field().SetTextWithoutNotify(c.start);
    Focus();
    Input::BeginFrame();
    for (const Step& st : c.frame) {
      if (st.key == Key::None)
        Input::AddText(st.text);
      else
        Input::AddKey(st.key);
    }
    scene().Frame(1.0f / 60);
    EXPECT_EQ(field().text(), c.expect);
  }
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersForTypingPasteAndSetText) {
  Load(FieldScene(R"(characterLimit="5")"));
  Focus();
  Type("ñandú");
  EXPECT_EQ(field().text(), "ñandú") << "five characters, seven bytes";
  Type("s");
  EXPECT_EQ(field().text(), "ñandú");
  Type("", {Key::Backspace});
  Type("", {Key::Backspace});
  Input::SetClipboard("ropa\nnueva");
  Type("", {Key::Paste});
  EXPECT_EQ(field().text(), "ñanro") << "paste fills up to the limit, without the newline";
  field().SetText("abcdefgh");
  EXPECT_EQ(field().text(), "abcde");
}

TEST_F(InputFieldTest, EnterEndsEditingAndScriptedTextFiresBothEvents) {
  Load(FieldScene());
  int ends = 0;
  std::vector<std::string> changes;
  field().onEndEdit.AddListener([&](const std::string&) { ++ends; });
  field().onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  Focus();
  Type("Mia", {Key::Enter});
  EXPECT_FALSE(field().isFocused());
  EXPECT_EQ(ends, 1);

  ASSERT_TRUE(es().SetText(field(), "Lu"));
  EXPECT_EQ(field().text(), "Lu");
  EXPECT_EQ(changes, (std::vector<std::string>{"Mia", "Lu"}));
  EXPECT_EQ(ends, 2);
  ASSERT_TRUE(es().SetText(field(), "Lu"));
  EXPECT_EQ(changes.size(), 2u) << "no change, no onValueChanged";
  EXPECT_EQ(ends, 3);
  ASSERT_TRUE(es().SetText(field(), ""));
  EXPECT_TRUE(Obj("Hint")->activeSelf());
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocusNorScriptedText) {
  Load(FieldScene(R"(interactable="false" text="fixed")"));
  Focus();
  Type("x");
  EXPECT_FALSE(field().isFocused());
  EXPECT_FALSE(es().SetText(field(), "other"));
  EXPECT_EQ(field().text(), "fixed");
}

}  // namespace
}  // namespace tav::test
