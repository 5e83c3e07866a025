#pragma once
// Clip data of the Animator: tracks of keyframes sampled with linear
// interpolation (sprite and variant tracks step: a key's value shows until
// the next key).
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"

namespace tav {

enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Pivot, Active, Variant };

// "position", "scale", "rotation", "color", "alpha", "sprite", "pivot",
// "active", "variant"; false when unknown.
bool ParseAnimProperty(const std::string& name, AnimProperty& out);
// Numbers a key of the property holds (0 for sprite and variant).
int AnimPropertyWidth(AnimProperty p);

struct AnimKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
  SpritePtr sprite;
  std::string text;  // variant keys: the suffix ("" the sprite itself)
};

struct AnimTrack {
  std::string target;  // path below the animator's object; empty: the object itself
  AnimProperty property = AnimProperty::Position;
  // Relative tracks combine with the value the property had when the clip
  // took it over: position and rotation add, scale and colour multiply.
  bool relative = false;
  std::vector<AnimKey> keys;  // in time order

  // Value at time t (clamped to the first and last keys).
  void Sample(float t, float out[4]) const;
  SpritePtr SampleSprite(float t) const;
  const std::string& SampleText(float t) const;
  // Active tracks step like sprites: the last key at or before t, true when
  // its value is at least 0.5.
  bool SampleActive(float t) const;
  // Parses "t:v,v,v; t:v; …" (sprite values are resource paths, variant
  // values suffixes, possibly empty). False with
  // a message on a malformed or unordered key list.
  bool ParseKeys(const std::string& text, std::string& err);
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds; the last key's time unless given
  bool loop = false;
  std::vector<AnimTrack> tracks;
};

}  // namespace tav
