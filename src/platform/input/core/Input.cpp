#include "platform/input/core/Input.h"

#include <algorithm>

namespace tav {
namespace {
struct InputState {
  std::vector<Touch> touches;
  bool down = false, up = false, held = false;
  Vec2 pointer;
  float scroll = 0;
  unsigned scrollMods = 0;
  std::string text;
  struct Pressed {
    Key key;
    unsigned mods;
  };
  std::vector<Pressed> keys;
  std::vector<Input::Edit> edits;
  std::string clipboard;
  std::vector<std::string> dropped;
  bool textWanted = false;
  bool secondary = false;
  Vec2 secondaryAt;
};
InputState& I() {
  static InputState s;
  return s;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(I().touches.size()); }
const Touch& Input::GetTouch(int index) { return I().touches.at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::touches() { return I().touches; }
bool Input::pointerDown() { return I().down; }
bool Input::pointerUp() { return I().up; }
bool Input::pointerHeld() { return I().held; }
Vec2 Input::pointerPosition() { return I().pointer; }
float Input::scrollDelta() { return I().scroll; }
unsigned Input::scrollMods() { return I().scrollMods; }
const std::string& Input::textInput() { return I().text; }
const std::vector<Input::Edit>& Input::edits() { return I().edits; }
bool Input::KeyPressed(Key k) {
  return std::any_of(I().keys.begin(), I().keys.end(), [k](const InputState::Pressed& p) { return p.key == k; });
}
bool Input::KeyPressed(Key k, unsigned mods) {
  return std::any_of(I().keys.begin(), I().keys.end(),
                     [k, mods](const InputState::Pressed& p) { return p.key == k && p.mods == mods; });
}
const std::string& Input::clipboard() { return I().clipboard; }
bool Input::secondaryClicked() { return I().secondary; }
Vec2 Input::secondaryPosition() { return I().secondaryAt; }
void Input::AddSecondaryClick(Vec2 position) {
  I().secondary = true;
  I().secondaryAt = position;
}
const std::vector<std::string>& Input::droppedFiles() { return I().dropped; }
void Input::AddDroppedFile(const std::string& path) { I().dropped.push_back(path); }

void Input::BeginFrame() {
  auto& s = I();
  s.touches.erase(
      std::remove_if(s.touches.begin(), s.touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  s.down = s.up = false;
  s.scroll = 0;
  s.scrollMods = 0;
  s.text.clear();
  s.keys.clear();
  s.edits.clear();
  s.secondary = false;
  s.dropped.clear();
}

void Input::TouchEvent(int fingerId, TouchPhase phase, Vec2 position) {
  auto& s = I();
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == s.touches.end()) {
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.phase = phase;
    s.touches.push_back(t);
    it = s.touches.end() - 1;
  } else {
    // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 4 + 6 = 10, the whole way
    // since the last frame.
    it->deltaPosition = it->deltaPosition + (position - it->position);
    it->position = position;
    // A began in this frame stays began even if it also moved.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
  }
  // A tap that begins and ends within one frame leaves only the phase Ended in the list, but sets
  // both down and up here, so pointer readers still see the press.
  if (fingerId == 0) {
    s.pointer = position;
    if (phase == TouchPhase::Began) {
      s.down = true;
      s.held = true;
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
      s.up = true;
      s.held = false;
    }
  }
}

void Input::HoverPointer(Vec2 position) {
  auto& s = I();
  if (!s.held) s.pointer = position;
}

void Input::AddScroll(float delta, unsigned mods) {
  I().scroll += delta;
  I().scrollMods |= mods;
}
void Input::AddText(const std::string& utf8) {
  I().text += utf8;
  if (!utf8.empty()) I().edits.push_back({Key::None, utf8});
}
void Input::AddKey(Key k, unsigned mods) {
  I().keys.push_back({k, mods});
  I().edits.push_back({k, {}});
}
void Input::SetClipboard(const std::string& text) { I().clipboard = text; }
void Input::Reset() { I() = InputState{}; }
void Input::SetTextEntryWanted(bool on) { I().textWanted = on; }
bool Input::textEntryWanted() { return I().textWanted; }

}  // namespace tav
