#pragma once
// A one-line text entry. It has the focus while it is the selected object
// (a press on it selects it); while focused it takes the text typed this
// frame (Input::textInput), Backspace / Delete, Left / Right / Home / End,
// Enter (ends editing) and Paste (Input::clipboard), and asks the runner for
// text entry (Input::SetTextEntryWanted). Losing the selection ends editing.
//
// The text shows in textComponent with a blinking caret; the placeholder
// object is shown only while the text is empty. characterLimit counts
// characters (UTF-8 code points); 0 means no limit.
//
// Scene fields: those of Selectable, text, textComponent, placeholder,
// characterLimit, onValueChanged, onEndEdit (bound calls).
#include <string>

#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tav {

class InputField : public Selectable {
 public:
  static void Describe(ComponentInfo& d);

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit, newlines dropped); fires
  // onValueChanged when it changed.
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  bool isFocused() const { return focused_; }
  // Byte offset of the caret in the text.
  size_t caretPosition() const { return caret_; }
  // Ends editing: drops the focus (if it had it) and fires onEndEdit with
  // the text.
  void EndEdit();

  void OnSelect() override;
  void OnDeselect() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  int characterLimit = 0;
  ValueEvent<std::string> onValueChanged;
  ValueEvent<std::string> onEndEdit;
  Event onValueChangedBound;
  Event onEndEditBound;

 private:
  void Insert(const std::string& s);
  void Refresh();
  void Changed();

  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  double focusTime_ = 0;
};

}  // namespace tav
