#pragma once
// Base of the layout components: they place the active children of their
// object, in child order, inside its rectangle less the padding, starting at
// the top-left corner. With fitHeight (the default) the object's height is
// set to what the children need, keeping its top edge where it is, so a
// scroll view can scroll it. Layout runs when the component starts, in every
// GUI pass (after the frame's updates, before drawing) and on LayoutNow.
//
// Scene fields of every layout: padding ("left,right,top,bottom"), fitHeight.
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  static void DescribeLayout(ComponentInfo& d);
  void LayoutNow();
  void Start() override { LayoutNow(); }
  void OnGUI() override { LayoutNow(); }

  Padding padding;
  bool fitHeight = true;

 protected:
  // Places the children; returns the height they need, padding included.
  virtual float Arrange(const std::vector<GameObject*>& children) = 0;
  // Local point of the top-left corner of the rectangle inside the padding.
  Vec2 ContentTopLeft() const;
  float InnerWidth() const;
  // Puts a child so its rectangle's top-left corner is at `topLeft` (this
  // object's local space), with the given size.
  static void Place(GameObject& child, Vec2 topLeft, Vec2 size);
};

}  // namespace tav
