#pragma once
// Text helpers of the scenario driver and its commands (internal to
// platform/app): words, comments, numbers and "Object.property" references
// of a scenario line.
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"

namespace tav::scenario {

inline std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Cuts the comment: a '#' at the start of a word and everything after it.
inline std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  return line;
}

inline std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The line after its first n words, trimmed.
inline std::string RestAfter(const std::string& line, size_t n) {
  size_t i = 0;
  for (size_t w = 0; w < n; ++w) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  return Trim(line.substr(std::min(i, line.size())));
}

inline bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == 0;
}

inline bool ParseInt(const std::string& s, int& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || !end || *end) return false;
  out = static_cast<int>(v);
  return true;
}

inline bool ParsePhase(const std::string& s, TouchPhase& p) {
  static const std::pair<const char*, TouchPhase> kPhases[] = {{"began", TouchPhase::Began},
                                                               {"moved", TouchPhase::Moved},
                                                               {"stationary", TouchPhase::Stationary},
                                                               {"ended", TouchPhase::Ended},
                                                               {"canceled", TouchPhase::Canceled}};
  for (auto& [name, phase] : kPhases)
    if (s == name) {
      p = phase;
      return true;
    }
  return false;
}

// "Object.property" split at the last dot.
inline bool SplitRef(const std::string& s, std::string& object, std::string& property) {
  size_t dot = s.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
  object = s.substr(0, dot);
  property = s.substr(dot + 1);
  return true;
}

inline Vec2 CanvasPixelToScreen(float x, float y) { return Screen::CanvasToScreen(Screen::TopLeftToCanvas({x, y})); }

inline const char* const kUnavailable = "not available in this build";

}  // namespace tav::scenario
