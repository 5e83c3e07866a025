#include "stage/HSBColor.h"

#include <gtest/gtest.h>

namespace {

using tav::Color;

void ExpectNear(const HSBColor& got, const HSBColor& want, const std::string& what) {
  EXPECT_NEAR(got.h, want.h, 1e-5f) << what;
  EXPECT_NEAR(got.s, want.s, 1e-5f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
  EXPECT_FLOAT_EQ(got.a, want.a) << what;
}

TEST(HSBColor, FromColorTable) {
  struct Case {
    const char* what;
    Color in;
    HSBColor out;
  };
  const Case cases[] = {
      {"red", {1, 0, 0, 1}, {0, 1, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f, 1}},
      {"black keeps alpha", {0, 0, 0, 0.25f}, {0, 0, 0, 0.25f}},
      {"white", {1, 1, 1, 1}, {0, 0, 1, 1}},
      {"green", {0, 1, 0, 1}, {1.0f / 3, 1, 1, 1}},
      {"blue", {0, 0, 1, 1}, {2.0f / 3, 1, 1, 1}},
      // Ties between the largest channels go to green, then blue.
      {"yellow", {1, 1, 0, 1}, {1.0f / 6, 1, 1, 1}},
      {"cyan", {0, 1, 1, 1}, {0.5f, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}, {5.0f / 6, 1, 1, 1}},
      // Red largest with blue above green wraps past 360.
      {"rose", {1, 0, 0.5f, 0.5f}, {(360 - 30) / 360.0f, 1, 1, 0.5f}},
      {"dim orange", {0.5f, 0.25f, 0, 1}, {30 / 360.0f, 1, 0.5f, 1}},
  };
  for (const auto& c : cases) ExpectNear(HSBColor::FromColor(c.in), c.out, c.what);
  ExpectNear(HSBColor(Color{1, 0, 0, 1}), HSBColor(0, 1, 1, 1), "constructor from a colour");
}

TEST(HSBColor, ToColorTable) {
  struct Case {
    const char* what;
    HSBColor in;
    Color out;
  };
  const Case cases[] = {
      {"hue 0 red", {0, 1, 1}, {1, 0, 0, 255}},
      {"full turn is red too", {1, 1, 1}, {1, 0, 0, 255}},
      {"above a full turn is black", {1.01f, 1, 1}, {0, 0, 0, 255}},
      {"no saturation is grey", {0.7f, 0, 0.4f}, {0.4f, 0.4f, 0.4f, 255}},
      {"green", {1.0f / 3, 1, 1}, {0, 1, 0, 255}},
      {"blue, input alpha ignored", {2.0f / 3, 1, 1, 0.1f}, {0, 0, 1, 255}},
      {"brightness above 1 clamps", {0, 0, 1.5f}, {1, 1, 1, 255}},
      {"half saturation orange", {30 / 360.0f, 0.5f, 1}, {1, 0.75f, 0.5f, 255}},
  };
  for (const auto& c : cases) {
    Color got = HSBColor::ToColor(c.in);
    EXPECT_NEAR(got.r, c.out.r, 1e-5f) << c.what;
    EXPECT_NEAR(got.g, c.out.g, 1e-5f) << c.what;
    EXPECT_NEAR(got.b, c.out.b, 1e-5f) << c.what;
    EXPECT_EQ(got.a, 255.0f) << c.what;
    EXPECT_EQ(c.in.ToColor(), got) << c.what << " (member form)";
  }
}

TEST(HSBColor, RoundTripOverAGridOfColours) {
  const float steps[] = {0, 0.1f, 0.25f, 0.5f, 0.6f, 0.9f, 1};
  for (float r : steps)
    for (float g : steps)
      for (float b : steps) {
        Color back = HSBColor::FromColor({r, g, b, 1}).ToColor();
        EXPECT_NEAR(back.r, r, 1e-5f) << r << "," << g << "," << b;
        EXPECT_NEAR(back.g, g, 1e-5f) << r << "," << g << "," << b;
        EXPECT_NEAR(back.b, b, 1e-5f) << r << "," << g << "," << b;
        EXPECT_EQ(back.a, 255.0f);
      }
}

}  // namespace
