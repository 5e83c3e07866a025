// The blink reads as the eyes closing: from frame to frame of the closing
// half the top of the eyes only comes down, and no pose floats above the
// open eyes. Judged on the drawn screen: the eyes' pixels are those that
// change when the eye layers are hidden.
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
  // The screen rows the eyes cover in the current pose.
  Rows EyeRows() {
    const std::vector<uint32_t> with = screen_->Draw();
    std::vector<bool> kept;
    for (const char* layer : {"sclera", "ojos", "pupila"}) {
      Image* img = Obj(layer)->GetComponent<Image>();
      kept.push_back(img->enabled());
      img->SetEnabled(false);
    }
    const std::vector<uint32_t> without = screen_->Draw();
    size_t k = 0;
    for (const char* layer : {"sclera", "ojos", "pupila"}) Obj(layer)->GetComponent<Image>()->SetEnabled(kept[k++]);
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
  auto closing = [] { return Obj("ojos")->transform().localScale().y < 0.999f; };
  const Rows open = EyeRows();
  ASSERT_LT(open.top, open.bottom) << "no eyes drawn";
  for (int i = 0; i < 300 && !closing(); ++i) Frames(1);
  ASSERT_TRUE(closing()) << "the eyes blink within four seconds";
  int lastTop = open.top, poses = 0;
  // The closing half: until the eyes hold shut (the scale stops falling).
  for (float last = 1; Obj("ojos")->transform().localScale().y < last - 1e-4f; Frames(1)) {
    last = Obj("ojos")->transform().localScale().y;
    const Rows r = EyeRows();
    SCOPED_TRACE("pose at scale " + std::to_string(last) + " rows " + std::to_string(r.top) + "-" +
                 std::to_string(r.bottom) + " open " + std::to_string(open.top) + "-" + std::to_string(open.bottom));
    ASSERT_LT(r.top, INT_MAX) << "the eyes vanished";
    EXPECT_GE(r.top, lastTop) << "the top of the eyes went up while closing";
    EXPECT_GE(r.Middle(), open.Middle()) << "the pose floats above the open eyes";
    lastTop = r.top;
    ++poses;
  }
  EXPECT_GE(poses, 4) << "the eyes close over several frames";
}

}  // namespace
}  // namespace tav::test
