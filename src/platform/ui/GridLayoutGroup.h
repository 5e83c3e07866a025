#pragma once
// Lays the active children out in a grid of equal cells from the top-left
// corner, and sizes each child to the cell: row by row, or with fillColumns
// column by column, each column as tall as the children need for the
// columns (7 children in 2 columns: 4 in the first, 3 in the second), so a
// hidden child leaves no hole in the middle of a column.
//
// Scene fields: those of LayoutGroup, cellSize, spacing (x between columns,
// y between rows), constraintCount (number of columns; 0: as many as fit the
// width), fillColumns.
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
  bool fillColumns = false;

 protected:
  float Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace tav
