#include "platform/input/core/KeyChord.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/locale/Catalogue.h"

namespace tav {

std::optional<KeyChord> ParseKeyChord(const std::string& text) {
  static const std::pair<const char*, Key> kNamed[] = {
      {"escape", Key::Escape}, {"esc", Key::Escape},  {"backspace", Key::Backspace},
      {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
      {"up", Key::Up},         {"down", Key::Down},   {"home", Key::Home},
      {"end", Key::End},       {"enter", Key::Enter}, {"tab", Key::Tab},
      {"f1", Key::F1},         {"?", Key::Question},  {"save", Key::Save},
      {"paste", Key::Paste},   {"space", Key::Space}};
  std::string s = text;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  KeyChord chord;
  size_t start = 0;
  for (;;) {
    size_t plus = s.find('+', start);
    // A lone '+' at the end is not a separator, but no key is named '+'.
    std::string part = s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (plus == std::string::npos) {
      if (part.size() == 1 && part[0] >= 'a' && part[0] <= 'z') {
        chord.key = static_cast<Key>(static_cast<int>(Key::A) + (part[0] - 'a'));
        return chord;
      }
      for (auto& [name, key] : kNamed)
        if (part == name) {
          chord.key = key;
          return chord;
        }
      return std::nullopt;
    }
    if (part == "ctrl")
      chord.mods |= kModCtrl;
    else if (part == "shift")
      chord.mods |= kModShift;
    else if (part == "alt")
      chord.mods |= kModAlt;
    else
      return std::nullopt;
    start = plus + 1;
  }
}

std::string FormatKeyChord(const KeyChord& chord) {
  std::string s;
  if (chord.mods & kModCtrl) s += "Ctrl+";
  if (chord.mods & kModShift) s += Tr("Shift") + "+";
  if (chord.mods & kModAlt) s += "Alt+";
  const int k = static_cast<int>(chord.key);
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
    return s + static_cast<char>('A' + (k - static_cast<int>(Key::A)));
  switch (chord.key) {
    case Key::Escape:
      return s + "Esc";
    case Key::Backspace:
      return s + Tr("Backspace");
    case Key::Delete:
      return s + Tr("Delete");
    case Key::Left:
      return s + Tr("Left");
    case Key::Right:
      return s + Tr("Right");
    case Key::Home:
      return s + Tr("Home");
    case Key::End:
      return s + Tr("End");
    case Key::Enter:
      return s + Tr("Enter");
    case Key::Paste:
      return s + "Ctrl+V";
    case Key::Save:
      return s + "Ctrl+S";
    case Key::Up:
      return s + Tr("Up");
    case Key::Down:
      return s + Tr("Down");
    case Key::Tab:
      return s + "Tab";
    case Key::F1:
      return s + "F1";
    case Key::Question:
      return s + "?";
    case Key::Space:
      return s + Tr("Space");
    default:
      return s;
  }
}

}  // namespace tav
