#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

// Counts the contact hooks its object receives.
class ContactLog : public Component, public CollisionReceiver2D {
 public:
  void OnCollisionEnter2D(Collider2D& other) override { entries.push_back("enter " + other.name()); }
  void OnCollisionExit2D(Collider2D& other) override { entries.push_back("exit " + other.name()); }
  void OnTriggerEnter2D(Collider2D& other) override {
    entries.push_back("trigger " + other.name());
    // The entry is pushed first because the name is read from an object that is then destroyed.
    // Destroy runs inside the hook, while the physics step is still delivering contacts.
    if (destroyOther) Scene::Current().Destroy(other.gameObject());
  }
  std::vector<std::string> entries;
  bool destroyOther = false;
};

class Physics2DTest : public SceneTest {
 protected:
  // With a parent, pos and size are in the parent's space. The size is the full width and height:
  // 100 wide at x = 100 spans 50 to 150.
  BoxCollider2D& Box(const char* name, Vec3 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* g = scene().CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    auto& b = g->AddComponent<BoxCollider2D>();
    b.size = size;
    return b;
  }
  // Steps of the fixed rate (0.02 s).
  void Steps(int n) { Frames(n, Time::fixedDeltaTime()); }
};

TEST_F(Physics2DTest, PointQueryReturnsTheTopMostColliderUnderThePoint) {
  auto& a = Box("a", {100, 100, 0}, {100, 100});
  auto& b = Box("b", {150, 100, 0}, {100, 100});
  struct Case {
    Vec2 p;
    Collider2D* expect;
  };
  const Case cases[] = {
      {{60, 100}, &a}, {{125, 100}, &b}, {{190, 140}, &b}, {{300, 100}, nullptr}, {{100, 151}, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(Physics2D::OverlapPoint(c.p), c.expect);
  }
  EXPECT_EQ(Physics2D::OverlapPointAll({125, 100}), (std::vector<Collider2D*>{&b, &a}));
  b.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({125, 100}), &a);
  a.gameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({125, 100}), nullptr);
}

TEST_F(Physics2DTest, PointQueryFollowsRotationScaleOffsetAndParents) {
  GameObject* layer = scene().CreateObject("ObjetosDrag");
  layer->transform().SetLocalPosition({500, 500, 0});
  layer->transform().SetLocalScale({2, 2, 1});
  auto& s = Box("sticker", {10, 0, -1}, {100, 20}, layer);
  s.offset = {0, 10};
  s.transform().SetLocalEulerAngles({0, 0, 90});
  // World: centre (520, 500); the box is 200 × 40 turned upright, shifted
  // by the rotated, scaled offset (-20, 0).
  EXPECT_NE(Physics2D::OverlapPoint({500, 595}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({481, 405}), nullptr);
  // The shifted box is centred on (500, 500) and spans x 480 to 520, y 400 to 600. Without the
  // offset it would span x 500 to 540 and this point would hit.
  EXPECT_EQ(Physics2D::OverlapPoint({530, 500}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({500, 610}), nullptr);
  // The point is still the exact centre of the collapsed box, so only the zero width can make the
  // query miss.
  s.transform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({500, 500}), nullptr) << "scaled to nothing";
}

TEST_F(Physics2DTest, ContactBeginsOnceAndBothObjectsHearIt) {
  auto& bin = Box("borrar", {0, 0, 0}, {100, 100});
  auto& sticker = Box("sticker", {300, 0, 0}, {50, 50});
  auto& binLog = bin.gameObject()->AddComponent<ContactLog>();
  auto& stickerLog = sticker.gameObject()->AddComponent<ContactLog>();
  Steps(3);
  EXPECT_TRUE(binLog.entries.empty());

  sticker.transform().SetLocalPosition({70, 0, 0});  // edges overlap by 5
  Steps(5);
  EXPECT_EQ(binLog.entries, (std::vector<std::string>{"enter sticker"}));
  EXPECT_EQ(stickerLog.entries, (std::vector<std::string>{"enter borrar"}));
  // Contacts are counted per pair, so two listeners on one pair still give 1.
  EXPECT_EQ(Physics2D::contactCount(), 1u);

  sticker.transform().SetLocalPosition({60, 10, 0});  // still touching while dragged
  Steps(5);
  EXPECT_EQ(binLog.entries.size(), 1u);

  sticker.transform().SetLocalPosition({300, 0, 0});
  // This step lets the separation be seen. Both the old and the next position touch the bin, so
  // without it there would be no exit.
  Steps(1);
  sticker.transform().SetLocalPosition({0, 0, 0});
  Steps(2);
  EXPECT_EQ(binLog.entries, (std::vector<std::string>{"enter sticker", "exit sticker", "enter sticker"}));
}

TEST_F(Physics2DTest, OnlyPairsWithAReceiverAreTrackedAndToldInSweepOrder) {
  // Forty stickers piled on one spot overlap each other (780 pairs) but no
  // sticker listens; the bin hears the three that touch it, left to right.
  for (int i = 0; i < 40; ++i) Box(("pile" + std::to_string(i)).c_str(), {500, 500, 0}, {80, 80});
  auto& bin = Box("borrar", {0, 0, 0}, {100, 100});
  auto& binLog = bin.gameObject()->AddComponent<ContactLog>();
  // Created in the order c, a, b, but their left edges are at 40, -80 and -20, so the expected
  // order cannot come from creation.
  Box("c", {60, 0, 0}, {40, 40});
  Box("a", {-60, 0, 0}, {40, 40});
  Box("b", {0, 60, 0}, {40, 40});
  Steps(1);
  EXPECT_EQ(binLog.entries, (std::vector<std::string>{"enter a", "enter b", "enter c"}));
  EXPECT_EQ(Physics2D::contactCount(), 3u);
  scene().Find("pile0")->transform().SetLocalPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(binLog.entries.back(), "enter pile0");
  EXPECT_EQ(Physics2D::contactCount(), 4u);
}

TEST_F(Physics2DTest, RotatedBoxesTouchOnlyWhenTheirShapesDo) {
  auto& a = Box("a", {0, 0, 0}, {100, 100});
  auto& b = Box("b", {0, 0, 0}, {100, 100});
  b.transform().SetLocalEulerAngles({0, 0, 45});
  // The diamond's corner reaches 70.7 along x; the square's edge is at 50.
  struct Case {
    float x;
    bool touch;
  };
  // The shapes meet while the centres are at most 50 + 70.7 = 120.7 apart, so 110 and 115 touch
  // and 125 does not.
  for (const Case c : {Case{110, true}, Case{125, false}, Case{115, true}}) {
    SCOPED_TRACE(c.x);
    b.transform().SetLocalPosition({c.x, 0, 0});
    EXPECT_EQ(Physics2D::Overlap(a, b), c.touch);
  }
  // Corner to corner along the diagonal: bounding boxes overlap, shapes do not.
  b.transform().SetLocalPosition({95, 95, 0});
  // Along the diagonal the centres are 134.4 apart, while the square's corner (70.7) and the
  // diamond's flat side (50) reach only 120.7 together.
  EXPECT_FALSE(Physics2D::Overlap(a, b));
}

TEST_F(Physics2DTest, TriggerHookMayDestroyTheOtherObject) {
  auto& bin = Box("borrar", {0, 0, 0}, {100, 100});
  // Only the bin is a trigger; one such collider in the pair is enough for the trigger hook to
  // replace the collision hook.
  bin.isTrigger = true;
  auto& binLog = bin.gameObject()->AddComponent<ContactLog>();
  binLog.destroyOther = true;
  Box("sticker", {20, 0, 0}, {50, 50});
  Box("other", {900, 0, 0}, {50, 50});
  Steps(1);
  EXPECT_EQ(binLog.entries, (std::vector<std::string>{"trigger sticker"}));
  EXPECT_EQ(scene().Find("sticker"), nullptr);
  Steps(3);
  EXPECT_EQ(binLog.entries.size(), 1u) << "a destroyed collider ends its contact silently";
  EXPECT_EQ(Physics2D::contactCount(), 0u);
}

TEST_F(Physics2DTest, ColliderFieldsComeFromSceneFiles) {
  const ComponentInfo* info = ComponentRegistry::Find("BoxCollider2D");
  ASSERT_NE(info, nullptr);
  for (const char* f : {"size", "offset", "isTrigger"}) EXPECT_NE(info->FindField(f), nullptr) << f;
}

}  // namespace
}  // namespace tav::test
