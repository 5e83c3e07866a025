#include "platform/render/Camera.h"

#include "platform/draw/Screen.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class CameraTest : public SceneTest {
 protected:
  // Screen's size is static and outlives the test, so a square screen left set would change the
  // mapping for whatever runs next in the process.
  void TearDown() override {
    Screen::SetSize(1080, 1920);
    SceneTest::TearDown();
  }
  Camera& AddCamera(const char* name, const char* tag = nullptr) {
    GameObject* g = scene().CreateObject(name);
    if (tag) g->SetTag(tag);
    return g->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstUsableOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = AddCamera("plain");
  Camera& tagged = AddCamera("tagged", "MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), &plain) << "an inactive tagged camera is passed over";
  plain.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsMapThroughTheLetterboxAndRaysLookAlongZ) {
  Camera& cam = AddCamera("cam", "MainCamera");
  Screen::SetSize(1000, 1000);  // canvas 562.5 × 1000, centred horizontally
  const float s = 1000.0f / 1920.0f;
  struct Case {
    Vec2 screen;
    Vec2 world;
  } cases[] = {
      {{500, 500}, {540, 960}},
      {{(1000 - 1080 * s) / 2, 1000}, {0, 0}},        // lower-left corner of the canvas
      {{(1000 + 1080 * s) / 2, 0}, {1080, 1920}},     // upper-right corner
      {{0, 500}, {-(1000 - 1080 * s) / 2 / s, 960}},  // in the left bar: outside the canvas
  };
  for (const auto& c : cases) {
    Vec3 w = cam.ScreenToWorldPoint({c.screen.x, c.screen.y, 1000});
    EXPECT_NEAR(w.x, c.world.x, 1e-2);
    EXPECT_NEAR(w.y, c.world.y, 1e-2);
    EXPECT_NEAR(w.z, 0, 1e-4) << "1000 in front of the camera is the canvas plane";
    Vec3 back = cam.WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    EXPECT_NEAR(back.z, 1000, 1e-3);

    Ray r = cam.ScreenPointToRay(c.screen);
    EXPECT_NEAR(r.origin.x, c.world.x, 1e-2);
    EXPECT_NEAR(r.origin.y, c.world.y, 1e-2);
    EXPECT_EQ(r.origin.z, Camera::kNearZ);
    EXPECT_EQ(r.direction, Vec3(0, 0, 1));
    EXPECT_NEAR(r.GetPoint(1000).z, 0, 1e-4);
  }
}

}  // namespace
}  // namespace tav::test
