#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/input/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace tav {

namespace {
// In UTF-8 the bytes after the first of a code point have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Byte length of the first `count` code points of s.
size_t PrefixBytes(const std::string& s, size_t count) {
  size_t i = 0;
  while (i < s.size() && count > 0) {
    ++i;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    --count;
  }
  return i;
}

// Steps back to the first byte of the code point before i, so Backspace removes it whole: in "aé",
// 3 bytes long, the caret goes from 3 to 1.
size_t PrevBoundary(const std::string& s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}

size_t NextBoundary(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '\n' && c != '\r') out += c;
  return out;
}
}  // namespace

void InputField::Describe(ComponentInfo& d) {
  DescribeSelectable(d);
  d.Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("onValueChanged", &InputField::onValueChangedBound)
      .Field("onEndEdit", &InputField::onEndEditBound)
      .FieldFn<InputField>("text", [](InputField& f, const FieldInput& in, std::string&) {
        f.SetTextWithoutNotify(in.text);
        return true;
      });
}

void InputField::SetTextWithoutNotify(const std::string& t) {
  text_ = OneLine(t);
  // The limit counts code points but resize takes bytes: a limit of 2 keeps the first 3 bytes of
  // "aéb".
  if (characterLimit > 0 && CodePoints(text_) > static_cast<size_t>(characterLimit))
    text_.resize(PrefixBytes(text_, static_cast<size_t>(characterLimit)));
  caret_ = text_.size();
  Refresh();
}

void InputField::SetText(const std::string& t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  // Compared after the cut, so with a limit of 3, setting "abcd" over "abc" fires nothing.
  if (text_ != before) Changed();
}

void InputField::Changed() {
  onValueChanged.Invoke(text_);
  onValueChangedBound.Invoke();
}

void InputField::Insert(const std::string& raw) {
  std::string s = OneLine(raw);
  if (characterLimit > 0) {
    size_t have = CodePoints(text_);
    // The sizes are unsigned, so a text already over the limit must give 0 here, not a huge number
    // from the subtraction.
    size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - have;
    s.resize(PrefixBytes(s, room));
  }
  if (s.empty()) return;
  text_.insert(caret_, s);
  caret_ += s.size();
  Changed();
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  focused_ = true;
  focusTime_ = Time::time();
  caret_ = text_.size();
  Input::SetTextEntryWanted(true);
  Refresh();
}

void InputField::OnDeselect() {
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  if (focused_) Input::SetTextEntryWanted(false);
  // Cleared before the listeners run, so one that deselects the field does not end the edit a
  // second time through OnDeselect.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text_);
  onEndEditBound.Invoke();
}

// The limit may have been read after the text, and the references resolve
// only once the scene is built.
void InputField::Start() { SetTextWithoutNotify(text_); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Without this, a field disabled while focused would leave text entry requested.
  if (focused_) EndEdit();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  // In the order typed: a letter and the backspace after it may share a frame.
  for (const Input::Edit& e : Input::edits()) {
    if (e.key == Key::None) {
      Insert(e.text);
    } else if (e.key == Key::Backspace && caret_ > 0) {
      size_t from = PrevBoundary(text_, caret_);
      text_.erase(from, caret_ - from);
      caret_ = from;
      Changed();
    } else if (e.key == Key::Delete && caret_ < text_.size()) {
      text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
      Changed();
    } else if (e.key == Key::Left) {
      caret_ = PrevBoundary(text_, caret_);
    } else if (e.key == Key::Right) {
      caret_ = NextBoundary(text_, caret_);
    } else if (e.key == Key::Home) {
      caret_ = 0;
    } else if (e.key == Key::End) {
      caret_ = text_.size();
    } else if (e.key == Key::Paste) {
      Insert(Input::clipboard());
    }
  }
  Refresh();
  if (Input::KeyPressed(Key::Enter)) EndEdit();
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) {
    t->text = text_;
    // The caret blinks at 2 Hz, shown first so a fresh focus is visible at once.
    bool on = focused_ && std::fmod(Time::time() - focusTime_, 1.0) < 0.5;
    t->SetCaret(on ? static_cast<int>(caret_) : -1);
  }
  if (Text* p = placeholder.get())
    if (p->gameObject() != gameObject()) p->gameObject()->SetActive(text_.empty());
}

TAV_REGISTER_COMPONENT(InputField)

}  // namespace tav
