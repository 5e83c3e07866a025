// A brimmed hat sits down over the hair: no lock of any front hair shows just
// above its brim (where the crown was too narrow for the hair, spikes stood up
// beside it, as if the hat were perched on top of the hair).
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "resources/ArtFrames.h"

namespace {

using tav::test::ArtFrames;

constexpr int kRows = 560;  // frame rows down to below every brim

std::vector<uint8_t> AlphaOfTop(const std::string& name) {
  std::vector<uint8_t> a(static_cast<size_t>(1024 * kRows), 0);
  cairo_surface_t* s = ArtFrames::Get().Render(name);
  if (!s) return {};
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < 1024; ++x)
      a[static_cast<size_t>(y * 1024 + x)] =
          static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24);
  cairo_surface_destroy(s);
  return a;
}

TEST(HatFit, NoLockOfFrontHairShowsAboveABrim) {
  // Brimmed hats: the witch hat, boater, bucket hat and sun hat, and the
  // bought cowboy hats and boaters in their four fabrics.
  const std::vector<std::string> hats = {"gorro_2",       "gorro_6",        "gorro_7",        "gorro_11",
                                         "gorroCompra_0", "gorroCompra_16", "gorroCompra_32", "gorroCompra_48",
                                         "gorroCompra_4", "gorroCompra_20", "gorroCompra_36", "gorroCompra_52"};
  std::vector<std::pair<std::string, std::vector<uint8_t>>> hair;
  for (const char* set : {"cabelloFrente", "cabelloFrenteCompra"})
    for (const std::string& n : ArtFrames::Get().Set(set)) hair.emplace_back(n, AlphaOfTop(n));
  ASSERT_EQ(hair.size(), 60u);
  for (const std::string& name : hats) {
    const std::vector<uint8_t> hat = AlphaOfTop(name);
    ASSERT_FALSE(hat.empty()) << name;
    // A hair pixel the hat leaves open with the hat's brim (opaque) within
    // 40 rows below it stands up above the brim.
    int worst = 0;
    std::string worstHair;
    for (const auto& [hairName, h] : hair) {
      int above = 0;
      for (int x = 0; x < 1024; ++x) {
        int brim = 1 << 20;
        for (int y = kRows - 1; y >= 0; --y) {
          const size_t i = static_cast<size_t>(y * 1024 + x);
          if (hat[i] > 200) brim = y;
          if (h[i] > 128 && hat[i] < 128 && brim - y <= 40) ++above;
        }
      }
      if (above > worst) worst = above, worstHair = hairName;
    }
    // A hundred pixels: the tip of one lock at a curled brim's end; a row of
    // locks standing beside a narrow crown is thousands.
    EXPECT_LE(worst, 100) << name << " shows " << worst << " pixels of " << worstHair << " above its brim";
  }
}

}  // namespace
#endif
