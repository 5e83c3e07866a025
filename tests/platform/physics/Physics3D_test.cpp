#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class Physics3DTest : public SceneTest {
 protected:
  BoxCollider& Box(const char* name, Vec3 pos, Vec3 size) {
    GameObject* g = scene().CreateObject(name);
    g->transform().SetLocalPosition(pos);
    auto& b = g->AddComponent<BoxCollider>();
    b.size = size;
    return b;
  }
};

TEST_F(Physics3DTest, BoundsGiveMinSizeAndClosestPoint) {
  auto& b = Box("picker", {100, 200, 0}, {40, 20, 2});
  b.center = {10, 0, 0};
  b.transform().SetLocalScale({2, 1, 1});
  const Bounds bb = b.bounds();
  EXPECT_EQ(bb.min(), (Vec3{80, 190, -1}));
  EXPECT_EQ(bb.size, (Vec3{80, 20, 2}));
  struct Case {
    Vec3 p, expect;
  };
  const Case cases[] = {
      {{100, 200, 0}, {100, 200, 0}},    // inside
      {{0, 0, 0}, {80, 190, 0}},         // below-left
      {{500, 205, -9}, {160, 205, -1}},  // right, in front
  };
  for (const auto& c : cases) EXPECT_EQ(b.ClosestPoint(c.p), c.expect);
  b.transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_NEAR(b.bounds().size.x, 20, 1e-3);
  EXPECT_NEAR(b.bounds().size.y, 80, 1e-3);
}

TEST_F(Physics3DTest, RayHitsWithinItsDistanceAndNotBeyond) {
  Box("widget", {0, 0, 50}, {20, 20, 2});
  const Ray ray{{0, 0, -10}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, 100, hit));
  EXPECT_EQ(hit.gameObject()->name(), "widget");
  // The box is 2 deep around z = 50, so its front face is at 49, which is 59 from the origin at
  // -10. A limit of 59.5 reaches it and 58 stops short.
  EXPECT_NEAR(hit.distance, 59, 1e-4);
  EXPECT_EQ(hit.point, (Vec3{0, 0, 49}));
  EXPECT_TRUE(Physics::Raycast(ray, 59.5f));
  EXPECT_FALSE(Physics::Raycast(ray, 58));
  EXPECT_FALSE(Physics::Raycast({{30, 0, -10}, {0, 0, 1}}, 100)) << "passes beside it";
  EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, -1}}, 100)) << "points away";
  EXPECT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 7}}, 100)) << "direction need not be unit length";
}

TEST_F(Physics3DTest, NearestActiveBoxWinsAndRotatedBoxesAreExact) {
  // The far box is created first, so a query that returned the first box found would fail.
  Box("far", {0, 0, 80}, {20, 20, 2});
  auto& nearBox = Box("near", {0, 0, 30}, {20, 20, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, 1000, hit));
  EXPECT_EQ(hit.gameObject()->name(), "near");
  nearBox.gameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, 1000, hit));
  EXPECT_EQ(hit.gameObject()->name(), "far");

  // A thin box turned 45° about z: its bounding box contains (9, 9) but the box does not.
  auto& thin = Box("thin", {0, 0, 0}, {40, 4, 4});
  thin.transform().SetLocalEulerAngles({0, 0, 45});
  RaycastHit h;
  // Both points are 12.7 from the centre. (9, -9) lies across the 4-thick box, beyond its half
  // thickness of 2; (9, 9) lies along its length, within the half length of 20.
  EXPECT_FALSE(Physics::Raycast(thin, {{9, -9, -10}, {0, 0, 1}}, 100, h));
  EXPECT_TRUE(Physics::Raycast(thin, {{9, 9, -10}, {0, 0, 1}}, 100, h));
  EXPECT_FALSE(Physics::Raycast(thin, {{0, 0, 0}, {0, 0, 1}}, 100, h)) << "a ray from inside misses";
}

}  // namespace
}  // namespace tav::test
