// The frame ring and the crop-and-scale step of recording.
#include "platform/imaging/FrameRing.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(FrameRing, KeepsTheNewestFramesInOrderWithoutGrowing) {
  FrameRing ring;
  ring.Configure(45, 4);  // three seconds at 15 frames a second
  const uint8_t* block = ring.Next();
  for (int i = 0; i < 60; ++i) {  // four seconds
    uint8_t* f = ring.Next();
    EXPECT_GE(f, block);
    EXPECT_LT(f, block + 45 * 4);  // always inside the one block
    f[0] = static_cast<uint8_t>(i);
    ring.Commit();
    EXPECT_EQ(ring.size(), std::min<size_t>(static_cast<size_t>(i) + 1, 45));
  }
  for (size_t i = 0; i < 45; ++i) EXPECT_EQ(ring.Frame(i)[0], 15 + i) << i;  // the last three seconds
  ring.Configure(45, 4);
  EXPECT_TRUE(ring.empty());
  EXPECT_EQ(ring.Next(), block);  // same shape: same memory
}

TEST(ScaleCropRgb, AveragesFlipsAndCropsToTheTargetAspect) {
  // 4 × 2 source, bottom row first: bottom row red/green halves, top row blue.
  const uint8_t src[] = {200, 0, 0,   200, 0, 0,   0, 200, 0,   0, 200, 0,     // bottom
                         0,   0, 100, 0,   0, 100, 0, 0,   100, 0, 0,   100};  // top
  uint8_t two[2 * 1 * 3];
  ScaleCropRgb(src, 4, 2, true, two, 2, 1);  // 2 × 1: halves averaged over both rows
  EXPECT_EQ(std::vector<uint8_t>(two, two + 6), (std::vector<uint8_t>{100, 0, 50, 0, 100, 50}));
  uint8_t sq[2 * 2 * 3];
  ScaleCropRgb(src, 4, 2, true, sq, 2, 2);  // square: the middle 2 × 2, top row first
  EXPECT_EQ(std::vector<uint8_t>(sq, sq + 12), (std::vector<uint8_t>{0, 0, 100, 0, 0, 100, 200, 0, 0, 0, 200, 0}));
  uint8_t big[8 * 4 * 3];
  ScaleCropRgb(src, 4, 2, false, big, 8, 4);  // enlarging repeats pixels; top-down source kept
  EXPECT_EQ(big[0], 200);
  EXPECT_EQ(big[(3 * 8 + 7) * 3 + 2], 100);
}

}  // namespace
}  // namespace tav::test
