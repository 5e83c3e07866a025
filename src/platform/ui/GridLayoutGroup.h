#pragma once
// Lays the active children out in a grid of equal cells, row by row from
// the top-left corner, and sizes each child to the cell.
//
// Scene fields: those of LayoutGroup, cellSize, spacing (x between columns,
// y between rows), constraintCount (number of columns; 0: as many as fit the
// width).
#include "platform/ui/LayoutGroup.h"

namespace tav {

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(ComponentInfo& d);
  // Columns used for the current width.
  int columns() const;

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int constraintCount = 0;

 protected:
  float Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace tav
