#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace tav::test {
namespace {

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in;
    Vec3 out;
  } cases[] = {
      {{0, 0, 120}, {0, 0, 120}}, {{0, 0, -30}, {0, 0, 330}}, {{0, 0, 360}, {0, 0, 0}},
      {{0, 180, 0}, {0, 180, 0}}, {{30, 0, 0}, {30, 0, 0}},   {{10, 20, 30}, {10, 20, 30}},
  };
  for (const auto& c : cases) {
    Vec3 e = Quat::Euler(c.in.x, c.in.y, c.in.z).EulerAngles();
    EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.y, c.out.y, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.z, c.out.z, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
  }
}

TEST(Quaternion, HalfTurnAboutYMirrorsX) {
  Quat flip{0, -1, 0, 0};
  Vec3 p = flip.Rotate({3, 4, 0});
  EXPECT_NEAR(p.x, -3, 1e-6);
  EXPECT_NEAR(p.y, 4, 1e-6);
  Affine m = Affine::TRS({10, 0, 0}, flip, {1, 1, 1});
  EXPECT_NEAR(m.Apply({1, 0, 0}).x, 9, 1e-6);
}

class TransformTest : public SceneTest {};

TEST_F(TransformTest, RotateZAccumulatesAndWorldPositionFollowsParents) {
  GameObject* p = scene().CreateObject("p");
  GameObject* c = scene().CreateObject("c", p);
  p->transform().SetLocalPosition({100, 100, 0});
  p->transform().RotateZ(60);
  p->transform().RotateZ(30);
  EXPECT_NEAR(p->transform().localEulerAngles().z, 90, 1e-3);
  c->transform().SetLocalPosition({10, 0, 0});
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 110, 1e-3);
  c->transform().SetPosition({0, 0, 5});
  Vec3 back = c->transform().position();
  EXPECT_NEAR(back.x, 0, 1e-3);
  EXPECT_NEAR(back.y, 0, 1e-3);
  EXPECT_NEAR(back.z, 5, 1e-3);
}

TEST_F(TransformTest, RectContainsPointHonoursPivotAndScale) {
  GameObject* g = scene().CreateObject("g");
  g->transform().SetLocalPosition({500, 500, 0});
  g->transform().SetSize({100, 50});
  g->transform().SetPivot({0, 1});  // top-left pivot: the rect hangs right and down
  g->transform().SetLocalScale({2, 2, 1});
  EXPECT_TRUE(g->transform().ContainsWorldPoint({510, 490}));
  EXPECT_TRUE(g->transform().ContainsWorldPoint({690, 410}));
  EXPECT_FALSE(g->transform().ContainsWorldPoint({490, 490}));
  EXPECT_FALSE(g->transform().ContainsWorldPoint({510, 510}));
}

}  // namespace
}  // namespace tav::test
