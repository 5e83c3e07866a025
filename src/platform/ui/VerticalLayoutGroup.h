#pragma once
// Stacks the active children from the top down, each keeping its own height,
// `spacing` apart. With expandWidth (the default) each child is as wide as
// the rectangle inside the padding; otherwise it keeps its width and stays
// at the left.
//
// Scene fields: those of LayoutGroup, spacing, expandWidth.
#include "platform/ui/LayoutGroup.h"

namespace tav {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(ComponentInfo& d);

  float spacing = 0;
  bool expandWidth = true;

 protected:
  float Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace tav
