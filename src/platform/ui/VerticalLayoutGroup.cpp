#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/GameObject.h"

namespace tav {

void VerticalLayoutGroup::Describe(ComponentInfo& d) {
  DescribeLayout(d);
  d.Field("spacing", &VerticalLayoutGroup::spacing).Field("expandWidth", &VerticalLayoutGroup::expandWidth);
}

float VerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
  const Vec2 origin = ContentTopLeft();
  float y = origin.y;
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject& c = *children[i];
    Vec2 size = c.transform().size();
    if (expandWidth) size.x = InnerWidth();
    if (i > 0) y -= spacing;
    Place(c, {origin.x, y}, size);
    y -= size.y * c.transform().localScale().y;
  }
  return padding.top + (origin.y - y) + padding.bottom;
}

TAV_REGISTER_COMPONENT(VerticalLayoutGroup)

}  // namespace tav
