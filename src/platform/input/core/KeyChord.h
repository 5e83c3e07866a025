#pragma once
// Key chords written as text, for scenarios and help texts: modifiers joined
// with '+' before the key, case-insensitive ("ctrl+shift+z", "f1", "up",
// "?", "shift+tab", "delete", "r").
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

}  // namespace tav
