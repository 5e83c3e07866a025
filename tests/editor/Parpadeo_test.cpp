// The blink reads as the eyes closing: from frame to frame of the closing
// half the top of the eyes only comes down, and no pose floats above the
// open eyes; shut, only the lash line is drawn, in the shape of the eye
// chosen, and the chosen sprites (what a save reads) stay as they are.
// Judged on the drawn screen: the eyes' pixels are those that change when
// the eye layers are hidden.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorCheckFixture.h"

namespace tav::test {
namespace {

class BlinkTest : public EditorCheckTest {
 protected:
  struct Rows {
    int top = INT_MAX, bottom = INT_MIN;
    double Middle() const { return (top + bottom) / 2.0; }
  };
  static const std::string& Pose() { return Obj("ojos")->GetComponent<Image>()->variant; }
  static bool Closing() { return !Pose().empty(); }
  // The screen rows the layers cover in the current pose.
  Rows EyeRows(std::vector<const char*> layers = {"sclera", "ojos", "pupila"}) {
    const std::vector<uint32_t> with = screen_->Draw();
    std::vector<bool> kept;
    for (const char* layer : layers) {
      Image* img = Obj(layer)->GetComponent<Image>();
      kept.push_back(img->enabled());
      img->SetEnabled(false);
    }
    const std::vector<uint32_t> without = screen_->Draw();
    size_t k = 0;
    for (const char* layer : layers) Obj(layer)->GetComponent<Image>()->SetEnabled(kept[k++]);
    Rows r;
    for (size_t i = 0; i < with.size(); ++i)
      if (with[i] != without[i]) {
        const int y = static_cast<int>(i / ScreenCheck::kW);
        r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y);
      }
    return r;
  }
};

TEST_F(BlinkTest, TheUpperLidComesDownAndNoPoseFloatsAboveTheOpenEyes) {
  const Rows open = EyeRows();
  ASSERT_LT(open.top, open.bottom) << "no eyes drawn";
  for (int i = 0; i < 300 && !Closing(); ++i) Frames(1);
  ASSERT_TRUE(Closing()) << "the eyes blink within four seconds";
  int lastTop = open.top, poses = 0;
  // The closing half, up to the first shut frame.
  for (bool shut = false; !shut; Frames(1)) {
    shut = Pose() == "~3";
    const Rows r = EyeRows();
    SCOPED_TRACE("pose " + Pose() + " rows " + std::to_string(r.top) + "-" + std::to_string(r.bottom) + " open " +
                 std::to_string(open.top) + "-" + std::to_string(open.bottom));
    ASSERT_LT(r.top, INT_MAX) << "the eyes vanished";
    EXPECT_GE(r.top, lastTop) << "the top of the eyes went up while closing";
    EXPECT_GE(r.Middle(), open.Middle()) << "the pose floats above the open eyes";
    lastTop = r.top;
    ++poses;
  }
  EXPECT_GE(poses, 4) << "the eyes close over several frames";
}

TEST_F(BlinkTest, ShutOnlyTheLashLineOfTheChosenEyeShowsAndTheChosenSpritesStay) {
  Open("ojos");
  const Rows open = EyeRows();
  for (int i = 0; i < 300 && Pose() != "~3"; ++i) Frames(1);
  ASSERT_EQ(Pose(), "~3") << "the eyes shut within four seconds";
  // Another eye chosen while shut closes in its own shape.
  Press("ojos_1");
  ASSERT_EQ(Pose(), "~3");
  EXPECT_EQ(Obj("ojos")->GetComponent<Image>()->drawnSprite()->name, "ojos_1~3");
  EXPECT_EQ(SpriteOf("ojos"), "ojos_1");
  EXPECT_EQ(SpriteOf("sclera"), "sclera_1");
  EXPECT_EQ(SpriteOf("pupila"), "pupila_0");
  const Rows whiteAndPupil = EyeRows({"sclera", "pupila"});
  EXPECT_EQ(whiteAndPupil.top, INT_MAX) << "a shut eye shows no white and no pupil";
  const Rows line = EyeRows({"ojos"});
  ASSERT_LT(line.top, INT_MAX) << "the shut eyes are drawn";
  EXPECT_LT(line.bottom - line.top, (open.bottom - open.top) / 2) << "shut, the eye is a line";
  EXPECT_GT(line.Middle(), open.Middle()) << "the lid came down";
}

}  // namespace
}  // namespace tav::test
