#pragma once
// A component that draws something. The renderer walks the scene in scene
// order (parents before children, children in order) and calls Draw on every
// enabled Graphic of every object active in the hierarchy; a RectMask2D clips
// the object's descendants to its rectangle.
#include "platform/draw/DrawContext.h"
#include "platform/draw/Material.h"
#include "platform/scene/Component.h"

namespace tav {

class Graphic : public Component {
 public:
  virtual void Draw(DrawContext& ctx) = 0;
  // Whether a press at this world point may hit this graphic (UI raycasts).
  bool raycastTarget = true;
  // Multiplied into the graphic's own colour when drawing, never stored in
  // it: a button's pressed and disabled looks. White leaves it unchanged.
  Color stateTint = Color::White();
  // Optional shared material; its "_Color" multiplies the drawn colour.
  MaterialPtr material;
  // Own colour × state tint × material colour: what reaches the screen.
  Color Shade(Color own) const { return material ? own * stateTint * material->color() : own * stateTint; }
};

// Clips the object's children (not the object itself) to its rectangle.
class RectMask2D : public Component {
 public:
  static void Describe(class ComponentInfo&) {}
};

}  // namespace tav
