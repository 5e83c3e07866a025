#pragma once
// A sprite in the world (stickers, scenery): draws the sprite's untrimmed
// frame centred on the object's pivot, one world unit per sprite pixel, so
// the object's rectangle need not match the sprite. Not a press target for
// the UI (its raycastTarget is false); world objects are picked through
// their colliders.
//
// Scene fields: sprite, color.
#include "platform/draw/Graphic.h"

namespace tav {

class ComponentInfo;

class SpriteRenderer : public Graphic {
 public:
  static void Describe(ComponentInfo& d);
  SpriteRenderer() { raycastTarget = false; }

  void Draw(DrawContext& ctx) override;
  // Local rectangle of the untrimmed frame (zero size without a sprite).
  Vec2 boundsMin() const;
  Vec2 boundsSize() const;

  SpritePtr sprite;
  Color color = Color::White();
};

}  // namespace tav
