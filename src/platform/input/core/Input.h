#pragma once
// Input state of the current frame, fed by the runner (from SDL events or a
// scenario) before each frame and read by components. Positions are screen
// pixels (origin top-left, y down); use Screen::ScreenToCanvas for canvas
// units. The mouse acts as touch 0. Main thread only.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace tav {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels
  Vec2 deltaPosition;  // since last frame
  TouchPhase phase = TouchPhase::Began;
};

enum class Key {
  None,
  Escape,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Enter,
  Paste,
  Save,  // Ctrl+S (Cmd+S on a Mac keyboard)
  Up,
  Down,
  Tab,
  F1,
  Question,
  Space,
  // Letters, contiguous so that Key::A + n is the n-th letter.
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z
};

// Modifier keys held with a key press (Ctrl stands for Command on a Mac).
enum KeyMod : unsigned { kModNone = 0, kModCtrl = 1, kModShift = 2, kModAlt = 4 };

class Input {
 public:
  // ---- read by components
  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();
  // The primary pointer (touch 0 / left mouse button).
  static bool pointerDown();  // pressed this frame
  static bool pointerUp();    // released this frame
  static bool pointerHeld();
  static Vec2 pointerPosition();  // screen pixels
  static float scrollDelta();     // mouse wheel this frame (positive: content moves up)
  static unsigned scrollMods();   // modifier keys (KeyMod mask) held while the wheel turned
  // Text typed this frame (UTF-8) and editing keys pressed this frame.
  static const std::string& textInput();
  // The same, in the order it came: each piece of text (key None) and each
  // key pressed. A phone keyboard may send a letter and a backspace in one
  // frame, and the backspace must take back that letter.
  struct Edit {
    Key key = Key::None;
    std::string text;
  };
  static const std::vector<Edit>& edits();
  // Pressed this frame, with any modifiers.
  static bool KeyPressed(Key k);
  // Pressed this frame with exactly the modifiers `mods` (a KeyMod mask):
  // a shortcut such as Ctrl+Z does not fire for Ctrl+Shift+Z.
  static bool KeyPressed(Key k, unsigned mods);
  static const std::string& clipboard();
  // A right click (secondary button) this frame, and where: it never moves
  // the primary pointer.
  static bool secondaryClicked();
  static Vec2 secondaryPosition();
  // Files dropped onto the window this frame (full paths, in drop order).
  static const std::vector<std::string>& droppedFiles();

  // ---- written by the runner, once per frame
  // Starts a new frame: ended/canceled touches go away, began becomes
  // stationary (unless moved again), per-frame values are cleared.
  static void BeginFrame();
  static void TouchEvent(int fingerId, TouchPhase phase, Vec2 position);
  // A mouse moving with no button held: the primary pointer follows it (so
  // the wheel scrolls what is under the mouse), unless touch 0 is held.
  static void HoverPointer(Vec2 position);
  static void AddScroll(float delta, unsigned mods = kModNone);
  static void AddSecondaryClick(Vec2 position);
  static void AddText(const std::string& utf8);
  static void AddKey(Key k, unsigned mods = kModNone);
  static void SetClipboard(const std::string& text);
  static void AddDroppedFile(const std::string& path);
  static void Reset();
  // Whether text entry is wanted (an input field has the focus); the runner
  // turns the on-screen keyboard / SDL text input on and off from it.
  static void SetTextEntryWanted(bool on);
  static bool textEntryWanted();
};

}  // namespace tav
