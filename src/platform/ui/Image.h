#pragma once
// A UI picture: draws a sprite (or, without one, a plain rectangle of its
// colour) into its object's rectangle.
//
// Scene fields: sprite, color, preserveAspect, type ("simple" | "filled"),
// fillAmount (0–1, filled only: the left part of the rectangle is drawn),
// raycastTarget.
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
  // aspect.
  void DrawRect(Vec2& min, Vec2& size) const;

  SpritePtr sprite;
  Color color = Color::White();
  bool preserveAspect = false;
  Type type = Type::Simple;
  float fillAmount = 1.0f;
};

}  // namespace tav
