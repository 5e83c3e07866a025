/*
 * Runs the layout pass shared by the layout components. LayoutNow gathers the children, lets the
 * subclass's Arrange position them through Place, and then fits the object's own height to the
 * result. Positions are in the object's local space with y up, so content runs down from the top.
 */
#include "platform/ui/LayoutGroup.h"

#include <sstream>

#include "platform/scene/GameObject.h"

namespace tav {

void LayoutGroup::DescribeLayout(ComponentInfo& d) {
  d.Field("fitHeight", &LayoutGroup::fitHeight)
      .FieldFn<LayoutGroup>("padding", [](LayoutGroup& g, const FieldInput& in, std::string& err) {
        std::vector<std::string> parts;
        std::stringstream all(in.text);
        for (std::string p; std::getline(all, p, ',');) parts.push_back(p);
        float v[4] = {0, 0, 0, 0};
        if (parts.size() != 4) {
          err = "padding needs four numbers: left,right,top,bottom";
          return false;
        }
        for (size_t i = 0; i < 4; ++i)
          if (!ParseValue(FieldInput{parts[i]}, v[i], err)) return false;
        // Assigned only once all four numbers have parsed, so bad input leaves the old padding.
        g.padding = {v[0], v[1], v[2], v[3]};
        return true;
      });
}

Vec2 LayoutGroup::ContentTopLeft() const {
  const Transform& t = transform();
  return {t.RectMin().x + padding.left, t.RectMin().y + t.size().y - padding.top};
}

float LayoutGroup::InnerWidth() const { return transform().size().x - padding.left - padding.right; }

void LayoutGroup::Place(GameObject& child, Vec2 topLeft, Vec2 size) {
  Transform& ct = child.transform();
  ct.SetSize(size);
  const Vec2 pv = ct.pivot();
  const Vec3 s = ct.localScale();
  const float z = ct.localPosition().z;
  // The position is that of the pivot, not the corner: a child of 100 x 100 with pivot 0.5 and
  // scale 1 goes 50 right of and 50 below topLeft.
  ct.SetLocalPosition({topLeft.x + pv.x * size.x * s.x, topLeft.y - (1 - pv.y) * size.y * s.y, z});
}

void LayoutGroup::LayoutNow() {
  std::vector<GameObject*> kids;
  for (const auto& c : gameObject()->children())
    if (c->activeSelf() && !c->destroyed()) kids.push_back(c.get());
  const float needed = Arrange(kids);
  if (!fitHeight) return;
  Transform& t = transform();
  const float old = t.size().y;
  // A layout that has settled stops here and skips the second Arrange.
  if (old == needed) return;
  // Keep the top edge still: it moves by (1 - pivot.y) × the change in height.
  const Vec3 p = t.localPosition();
  // With pivot 0.5 and scale 1, growing from 100 to 160 lowers the object by 30.
  const float shift = (1 - t.pivot().y) * (needed - old) * t.localScale().y;
  t.SetSize({t.size().x, needed});
  t.SetLocalPosition({p.x, p.y - shift, p.z});
  // Children were placed against the old top edge, which has not moved in
  // the parent's space but has in ours.
  Arrange(kids);
}

}  // namespace tav
