// Flipping: the flip button's toggle and the load-time flip, with the held
// object's own mirror.
#include "editor/EditorFixture.h"

namespace tav::test {
namespace {

using FlipTest = EditorTest;

// The z angle in degrees. Mirroring a tilt of 120 gives 360 - 120 = 240.
float Tilt(const std::string& slot) {
  return Scene::Current().FindIncludingInactive(slot)->transform().localEulerAngles().z;
}
// q and -q are the same rotation, and two half turns multiply to w = -1, hence the absolute value
// of w.
bool Identity(const Quat& q) { return Approx(q.x, 0) && Approx(q.y, 0) && Approx(q.z, 0) && Approx(std::fabs(q.w), 1); }

TEST_F(FlipTest, FlipButtonTogglesOrdinaryPartsAndTheBackground) {
  for (const char* key : {"cabelloFrente", "fondo", "camiseta"}) {
    Open(key);
    const Vec3 pos = PosOf(key);
    Press("btnGirar");
    EXPECT_EQ(Obj(key)->transform().localRotation(), Quat(0, -1, 0, 0)) << key;
    EXPECT_TRUE(Slot::Girado(Obj(key)));
    Press("btnGirar");
    EXPECT_TRUE(Identity(Obj(key)->transform().localRotation())) << key;
    EXPECT_FALSE(Slot::Girado(Obj(key)));
    EXPECT_EQ(PosOf(key), pos) << key;
  }
}

// The held object is mirrored by negating x (-13 to 13) and its tilt, not by the half turn other
// parts get, so Girado stays false. The z of 4 becomes 0 on the first flip.
TEST_F(FlipTest, HeldObjectMovesAcrossAndMirrorsItsTilt) {
  Obj("sostener")->transform().SetLocalPosition({-13, -26.5f, 4});
  Open("sostener");
  EXPECT_NEAR(Tilt("sostener"), 120, 1e-3);
  Press("btnGirar");
  EXPECT_EQ(PosOf("sostener"), Vec3(13, -26.5f, 0));
  EXPECT_NEAR(Tilt("sostener"), 240, 1e-3);
  EXPECT_FALSE(Slot::Girado(Obj("sostener")));
  Press("btnGirar");
  EXPECT_EQ(PosOf("sostener"), Vec3(-13, -26.5f, 0));
  EXPECT_NEAR(Tilt("sostener"), 120, 1e-3);
}

TEST_F(FlipTest, LoadTimeFlipAlwaysEndsFlipped) {
  // From the rest pose (negative x), from already mirrored, and applied twice.
  const Vec3 rest = PosOf("sostener");
  ASSERT_LT(rest.x, 0);
  const Vec3 mirrored{-rest.x, rest.y, 0};
  cj->rotarObjetoActivo("sostener");
  EXPECT_EQ(PosOf("sostener"), mirrored);
  EXPECT_NEAR(Tilt("sostener"), 240, 1e-3);
  cj->rotarObjetoActivo("sostener");
  EXPECT_EQ(PosOf("sostener"), mirrored);
  EXPECT_NEAR(Tilt("sostener"), 240, 1e-3);
  // Only the position is put back; the tilt stays at 240, so position and tilt must be handled
  // separately.
  Obj("sostener")->transform().SetLocalPosition(rest);
  cj->rotarObjetoActivo("sostener");
  EXPECT_EQ(PosOf("sostener"), mirrored) << "at 240 already: moved across, not turned again";
  EXPECT_NEAR(Tilt("sostener"), 240, 1e-3);

  // Unlike the button, a second call does not undo the first.
  cj->rotarObjetoActivo("gorro");
  cj->rotarObjetoActivo("gorro");
  EXPECT_EQ(Obj("gorro")->transform().localRotation(), Quat(0, -1, 0, 0));
}

TEST_F(FlipTest, NothingIsFlippedWithoutAnOpenCategory) {
  Open("cabelloFrente");
  Open("letras");
  Press("btnGirar");
  for (const auto& key : cj->categorias) EXPECT_FALSE(Slot::Girado(Obj(key))) << key;
  EXPECT_NEAR(Tilt("sostener"), 120, 1e-3);
}

}  // namespace
}  // namespace tav::test
