#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace tav {

void GridLayoutGroup::Describe(ComponentInfo& d) {
  DescribeLayout(d);
  d.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Field("fillColumns", &GridLayoutGroup::fillColumns);
}

int GridLayoutGroup::columns() const {
  if (constraintCount > 0) return constraintCount;
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // Three columns have only two gaps between them, so one spacing is added to the width before
  // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((InnerWidth() + spacing.x) / step)));
}

float GridLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
  const int cols = columns();
  const int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
  const Vec2 origin = ContentTopLeft();
  for (size_t i = 0; i < children.size(); ++i) {
    const int idx = static_cast<int>(i);
    const int c = fillColumns ? idx / rows : idx % cols, r = fillColumns ? idx % rows : idx / cols;
    const float col = static_cast<float>(c), row = static_cast<float>(r);
    Place(*children[i], {origin.x + col * (cellSize.x + spacing.x), origin.y - row * (cellSize.y + spacing.y)},
          cellSize);
  }
  const float body = rows == 0 ? 0 : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
  return padding.top + body + padding.bottom;
}

TAV_REGISTER_COMPONENT(GridLayoutGroup)

}  // namespace tav
