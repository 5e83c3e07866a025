// Every pigtail hangs together: on each side its pieces (tails, buns, braid
// links, ties) touch one another, so no piece floats apart from the rest (a
// looped braid whose links did not overlap read as a string of beads).
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "resources/ArtFrames.h"

namespace {

using tav::test::ArtFrames;

// Connected areas of at least `minSize` opaque pixels (8-neighbour) in one
// half of the frame (side -1: x < 512, +1: x >= 512).
int Pieces(cairo_surface_t* s, int side, int minSize) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int x0 = side < 0 ? 0 : w / 2, x1 = side < 0 ? w / 2 : w;
  auto opaque = [&](int x, int y) { return (reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24) > 128; };
  std::vector<uint8_t> seen(static_cast<size_t>(w * h), 0);
  std::vector<int> stack;
  int pieces = 0;
  for (int y = 0; y < h; ++y)
    for (int x = x0; x < x1; ++x) {
      if (seen[static_cast<size_t>(y * w + x)] || !opaque(x, y)) continue;
      int size = 0;
      stack.assign(1, y * w + x);
      seen[static_cast<size_t>(y * w + x)] = 1;
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p % w + dx, ny = p / w + dy;
            if (nx < x0 || nx >= x1 || ny < 0 || ny >= h) continue;
            const size_t n = static_cast<size_t>(ny * w + nx);
            if (!seen[n] && opaque(nx, ny)) {
              seen[n] = 1;
              stack.push_back(ny * w + nx);
            }
          }
      }
      if (size >= minSize) ++pieces;
    }
  return pieces;
}

TEST(PigtailShape, EachSideIsOnePiece) {
  int checked = 0;
  for (const char* set : {"colitas", "colitasCompra"})
    for (const std::string& name : ArtFrames::Get().Set(set)) {
      cairo_surface_t* s = ArtFrames::Get().Render(name);
      ASSERT_TRUE(s) << name;
      for (int side = -1; side <= 1; side += 2) {
        const int n = Pieces(s, side, 400);
        // The one-side ponytail leaves a side empty.
        EXPECT_LE(n, 1) << name << " side " << side << " falls into " << n << " pieces";
      }
      cairo_surface_destroy(s);
      ++checked;
    }
  EXPECT_EQ(checked, 26);
}

}  // namespace
#endif
