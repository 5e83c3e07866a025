// Every eye with an opening closes in its own shape: the shut pose is a lash
// line across the whole width of each eye with no iris, white or pupil; the
// poses between hide more of the iris and the white as the upper lid comes
// down; and no pupil pose shows over a lowered lid.
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/ArtFrames.h"

namespace {

using tav::test::ArtFrames;

// The frame pixels around both eyes, straight alpha, drawn once.
struct Band {
  static constexpr int kX = 320, kY = 330, kW = 384, kH = 210;
  std::vector<uint32_t> px;  // 0xAARRGGBB, unpremultiplied
  bool ok = false;

  explicit Band(const std::string& name) : px(static_cast<size_t>(kW * kH), 0) {
    cairo_surface_t* s = ArtFrames::Get().Render(name);
    if (!s) return;
    ok = true;
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint32_t p = reinterpret_cast<const uint32_t*>(data + (kY + y) * stride)[kX + x];
        const uint32_t a = p >> 24;
        if (a == 0) continue;
        auto un = [a](uint32_t c) { return std::min<uint32_t>(255, c * 255 / a); };
        px[static_cast<size_t>(y * kW + x)] =
            a << 24 | un(p >> 16 & 0xff) << 16 | un(p >> 8 & 0xff) << 8 | un(p & 0xff);
      }
    cairo_surface_destroy(s);
  }
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * kW + x)]; }
  static int Alpha(uint32_t p) { return static_cast<int>(p >> 24); }
  static int Max(uint32_t p) { return static_cast<int>(std::max({p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff})); }
  static int Chroma(uint32_t p) {
    return Max(p) - static_cast<int>(std::min({p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff}));
  }
  // Lash-line ink: a dark grey.
  static bool Ink(uint32_t p) { return Alpha(p) >= 160 && Max(p) <= 115 && Chroma(p) <= 12; }
  // What an eye shows through its opening: pale or coloured (the iris, its
  // sparkles, the white).
  static bool Seen(uint32_t p) { return Alpha(p) >= 128 && (Max(p) > 128 || Chroma(p) > 16); }
  int Count(bool (*pred)(uint32_t)) const { return static_cast<int>(std::count_if(px.begin(), px.end(), pred)); }
  int Covered() const {
    return static_cast<int>(std::count_if(px.begin(), px.end(), [](uint32_t p) { return Alpha(p) >= 128; }));
  }
};

bool Empty(const std::string& name) {
  cairo_surface_t* s = ArtFrames::Get().Render(name);
  if (!s) return false;
  const int stride = cairo_image_surface_get_stride(s), h = cairo_image_surface_get_height(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  bool empty = true;
  for (int y = 0; y < h && empty; ++y)
    for (int x = 0; x < cairo_image_surface_get_width(s) && empty; ++x)
      empty = (reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24) == 0;
  cairo_surface_destroy(s);
  return empty;
}

// The eye shapes that have an opening ("ojos_3", "ojosCompra_0" …), with
// the name of their whites.
std::vector<std::pair<std::string, std::string>> OpenEyes() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const char* set : {"ojos", "ojosCompra"})
    for (const std::string& n : ArtFrames::Get().Set(set)) {
      const std::string white = "sclera" + n.substr(4);
      if (Band(white).Covered() > 0) out.emplace_back(n, white);
    }
  return out;
}

TEST(BlinkPoses, TheShutEyeIsALashLineAcrossTheEyeAndTheLidHidesMoreAtEachPose) {
  const auto eyes = OpenEyes();
  ASSERT_GE(eyes.size(), 20u);
  for (const auto& [eye, white] : eyes) {
    SCOPED_TRACE(eye);
    const Band open(eye), white0(white), half(eye + "~1"), most(eye + "~2"), shut(eye + "~3");
    const Band white1(white + "~1"), white2(white + "~2");
    ASSERT_TRUE(half.ok && most.ok && shut.ok && white1.ok && white2.ok) << "a pose is missing";
    EXPECT_TRUE(Empty(white + "~3")) << "the shut eye shows no white";
    // Shut: only lash-line ink, and some in every column the open eye's
    // white spans, on both eyes.
    EXPECT_EQ(shut.Count(Band::Seen), 0) << "the shut eye shows iris";
    int columns = 0, gaps = 0;
    for (int x = 0; x < Band::kW; ++x) {
      bool inEye = false, inked = false;
      for (int y = 0; y < Band::kH; ++y) {
        inEye = inEye || Band::Alpha(white0.At(x, y)) >= 128;
        inked = inked || Band::Ink(shut.At(x, y));
      }
      // Columns at the very corners (where the white tapers to a point) may
      // fall between the line's round ends.
      const bool corner = x + 3 < Band::kW && x >= 3 && [&] {
        for (int d : {-3, 3})
          for (int y = 0; y < Band::kH; ++y)
            if (Band::Alpha(white0.At(x + d, y)) >= 128) return false;
        return true;
      }();
      if (!inEye || corner) continue;
      ++columns;
      if (!inked) ++gaps;
    }
    EXPECT_GT(columns, 150) << "both eyes are measured";
    EXPECT_EQ(gaps, 0) << "the shut line is broken in " << gaps << " of " << columns << " columns";
    // Between: the lid hides more at each pose, and always some.
    const int iris0 = open.Count(Band::Seen), iris1 = half.Count(Band::Seen), iris2 = most.Count(Band::Seen);
    EXPECT_LE(iris1, iris0);
    EXPECT_LT(iris2, iris1);
    EXPECT_LT(iris2, iris0 * 3 / 4) << "two thirds down the lid still shows most of the iris";
    EXPECT_LE(white1.Covered(), white0.Covered());
    EXPECT_LT(white2.Covered(), white1.Covered());
  }
}

TEST(BlinkPoses, NoPupilPoseShowsOverALoweredLid) {
  // A pupil pixel outside the eye's white lies over the lash line or the
  // skin. No pose of any pupil has more of those over any eye's pose than
  // the open pupil over the open eye; the shut pupil has none at all.
  const auto eyes = OpenEyes();
  const std::vector<std::string> pupils = ArtFrames::Get().Set("pupila");
  ASSERT_EQ(pupils.size(), 8u);
  std::vector<Band> whites[3];
  for (const auto& [eye, white] : eyes) {
    whites[0].emplace_back(white);
    whites[1].emplace_back(white + "~1");
    whites[2].emplace_back(white + "~2");
  }
  for (const std::string& pupil : pupils) {
    SCOPED_TRACE(pupil);
    EXPECT_TRUE(Empty(pupil + "~3")) << "the shut eye shows no pupil";
    const Band poses[3] = {Band(pupil), Band(pupil + "~1"), Band(pupil + "~2")};
    ASSERT_TRUE(poses[1].ok && poses[2].ok) << "a pose is missing";
    for (size_t e = 0; e < eyes.size(); ++e) {
      int outside[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k)
        for (size_t i = 0; i < poses[k].px.size(); ++i)
          if (Band::Alpha(poses[k].px[i]) >= 128 && Band::Alpha(whites[k][e].px[i]) < 128) ++outside[k];
      EXPECT_LE(outside[1], outside[0]) << "over " << eyes[e].first << "~1";
      EXPECT_LE(outside[2], outside[0]) << "over " << eyes[e].first << "~2";
    }
  }
}

}  // namespace
#endif
