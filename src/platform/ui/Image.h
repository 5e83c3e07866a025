#pragma once
// A UI picture: draws a sprite (or, without one, a plain rectangle of its
// colour) into its object's rectangle.
//
// Scene fields: sprite, color, preserveAspect, type ("simple" | "filled"),
// fillAmount (0–1, filled only: the left part of the rectangle is drawn),
// raycastTarget, variant.
#include "platform/draw/Graphic.h"

namespace tav {

class ComponentInfo;

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  static void Describe(ComponentInfo& d);

  void Draw(DrawContext& ctx) override;

  // The colour actually drawn: colour × state tint (a button's pressed look).
  Color drawnColor() const { return Shade(color); }
  // The local rectangle the sprite is drawn into: the object's rectangle, or
  // with preserveAspect the largest centred part of it with the sprite's
  // proportions.
  void DrawRect(Vec2& min, Vec2& size) const;

  SpritePtr sprite;
  // Drawn in place of `sprite` while not empty: the sprite of that name plus
  // this suffix in the same folder ("ojos_3" with "~2": "ojos_3~2"), or
  // `sprite` itself when the folder has none. An animation's poses (a blink)
  // go here, so `sprite` stays what the app chose and reads back.
  std::string variant;
  Color color = Color::White();
  bool preserveAspect = false;
  Type type = Type::Simple;
  float fillAmount = 1.0f;

  // The sprite a draw shows now: `sprite`, or its variant (see above).
  const Sprite* drawnSprite() const;

 private:
  // The last variant looked up, kept while sprite and variant stay the same.
  mutable const Sprite* variantOf_ = nullptr;
  mutable std::string variantName_;
  mutable SpritePtr variantSprite_;
};

}  // namespace tav
