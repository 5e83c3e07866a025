#include "platform/anim/AnimationClip.h"

#include <cstdlib>
#include <sstream>

namespace tav {

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool ParseFloat(const std::string& s, float& out) {
  std::string t = Trim(s);
  char* end = nullptr;
  // strtof stops at the first character it cannot use, so the end test rejects text such as
  // "1.5x". The result is written even when parsing fails; callers must check the return value.
  out = std::strtof(t.c_str(), &end);
  return !t.empty() && end && *end == 0;
}

// Index of the last key at or before t (0 when t is before the first).
size_t KeyAt(const std::vector<AnimKey>& keys, float t) {
  // When several keys share a time the last of them wins, so two keys at the same time make an
  // instant jump.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  return i;
}
}  // namespace

bool ParseAnimProperty(const std::string& name, AnimProperty& out) {
  static const std::pair<const char*, AnimProperty> kNames[] = {
      {"position", AnimProperty::Position}, {"scale", AnimProperty::Scale},   {"rotation", AnimProperty::Rotation},
      {"color", AnimProperty::Color},       {"alpha", AnimProperty::Alpha},   {"sprite", AnimProperty::Sprite},
      {"pivot", AnimProperty::Pivot},       {"active", AnimProperty::Active}, {"variant", AnimProperty::Variant}};
  for (auto& [n, p] : kNames)
    if (name == n) {
      out = p;
      return true;
    }
  return false;
}

int AnimPropertyWidth(AnimProperty p) {
  switch (p) {
    case AnimProperty::Position:
    case AnimProperty::Scale:
      return 3;
    case AnimProperty::Color:
      return 4;
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
    case AnimProperty::Active:
      return 1;
    case AnimProperty::Sprite:
    case AnimProperty::Variant:
      return 0;
    case AnimProperty::Pivot:
      return 2;
  }
  return 0;
}

void AnimTrack::Sample(float t, float out[4]) const {
  for (int i = 0; i < 4; ++i) out[i] = 0;
  if (keys.empty()) return;
  const size_t i = KeyAt(keys, t);
  const AnimKey& a = keys[i];
  // Covers a time before the first key as well as one at or past the last, so values are held,
  // never extrapolated.
  if (i + 1 >= keys.size() || t <= a.time) {
    for (int c = 0; c < 4; ++c) out[c] = a.v[c];
    return;
  }
  const AnimKey& b = keys[i + 1];
  const float span = b.time - a.time;
  // With keys 1:10 and 3:20, t = 1.5 gives f = 0.5 / 2 = 0.25 and a value of 12.5.
  const float f = span > 0 ? (t - a.time) / span : 1;
  for (int c = 0; c < 4; ++c) out[c] = Lerp(a.v[c], b.v[c], f);
}

SpritePtr AnimTrack::SampleSprite(float t) const {
  if (keys.empty()) return nullptr;
  return keys[KeyAt(keys, t)].sprite;
}

const std::string& AnimTrack::SampleText(float t) const {
  static const std::string kNone;
  return keys.empty() ? kNone : keys[KeyAt(keys, t)].text;
}

bool AnimTrack::SampleActive(float t) const {
  if (keys.empty()) return true;
  return keys[KeyAt(keys, t)].v[0] >= 0.5f;
}

bool AnimTrack::ParseKeys(const std::string& text, std::string& err) {
  keys.clear();
  std::stringstream all(text);
  std::string item;
  const int width = AnimPropertyWidth(property);
  while (std::getline(all, item, ';')) {
    item = Trim(item);
    if (item.empty()) continue;
    const size_t colon = item.find(':');
    AnimKey k;
    if (colon == std::string::npos || !ParseFloat(item.substr(0, colon), k.time)) {
      err = "key \"" + item + "\" is not time:value";
      return false;
    }
    const std::string value = Trim(item.substr(colon + 1));
    if (property == AnimProperty::Variant) {
      k.text = value;
    } else if (property == AnimProperty::Sprite) {
      if (value != "none") {
        k.sprite = Resources::LoadSprite(value);
        if (!k.sprite) {
          err = "no sprite \"" + value + "\" in the resource folder";
          return false;
        }
      }
    } else {
      std::stringstream parts(value);
      std::string part;
      int n = 0;
      while (std::getline(parts, part, ',')) {
        if (n >= width || !ParseFloat(part, k.v[n])) {
          err = "key \"" + item + "\" needs " + std::to_string(width) + " number(s)";
          return false;
        }
        ++n;
      }
      if (n != width) {
        err = "key \"" + item + "\" needs " + std::to_string(width) + " number(s)";
        return false;
      }
    }
    if (!keys.empty() && k.time < keys.back().time) {
      err = "keys must be in time order (" + item + ")";
      return false;
    }
    keys.push_back(k);
  }
  if (keys.empty()) {
    err = "a track needs at least one key";
    return false;
  }
  return true;
}

}  // namespace tav
