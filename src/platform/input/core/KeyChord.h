#pragma once
// Key chords written as text, for scenarios and help texts: modifiers joined
// with '+' before the key, case-insensitive ("ctrl+shift+z", "f1", "up",
// "?", "shift+tab", "delete", "r"). "save" and "paste" name the platform's
// own save and paste keys (Ctrl+S and Ctrl+V, Cmd on a Mac keyboard).
#include <optional>
#include <string>

#include "platform/input/core/Input.h"

namespace tav {

struct KeyChord {
  Key key = Key::None;
  unsigned mods = kModNone;
};

// nullopt when a part names no key or modifier this engine knows.
std::optional<KeyChord> ParseKeyChord(const std::string& text);
// The chord as a help text shows it: "Ctrl+Shift+Z", "Esc", "F1", "?", "Up";
// the save and paste keys as "Ctrl+S" and "Ctrl+V".
std::string FormatKeyChord(const KeyChord& chord);

}  // namespace tav
