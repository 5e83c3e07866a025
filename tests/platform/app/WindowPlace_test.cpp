// The first window's place: fitted to the usable area in the app's shape,
// or where it was last time while that still lies on a display.
#include "platform/app/WindowPlace.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

TEST(WindowPlace, FitsTheLargestPortraitWindowInsideTheUsableArea) {
  const WindowFrame frame{40, 4, 4, 4};
  struct {
    WindowRect usable;
    WindowRect want;
  } cases[] = {
      // 1366 × 768 with a 32 px top panel: 692 px of room below the title bar.
      {{0, 32, 1366, 736}, {488, 72, 389, 692}},
      {{0, 0, 1920, 1080}, {669, 40, 582, 1036}},
      // A portrait display of the app's own shape: the title bar still makes
      // the height the limit.
      {{0, 0, 1080, 1920}, {12, 40, 1055, 1876}},
      // A second display to the left, at negative coordinates.
      {{-1280, 0, 1280, 1024}, {-916, 40, 551, 980}},
  };
  for (const auto& c : cases) {
    const WindowRect r = PlaceWindow({c.usable}, std::nullopt, frame, 1080, 1920);
    EXPECT_EQ(r, c.want) << c.usable.x << "," << c.usable.y << " " << c.usable.w << "x" << c.usable.h << " -> " << r.x
                         << "," << r.y << " " << r.w << "x" << r.h;
    // Never off the usable area, decorations included.
    EXPECT_GE(r.x - frame.left, c.usable.x);
    EXPECT_GE(r.y - frame.top, c.usable.y);
    EXPECT_LE(r.x + r.w + frame.right, c.usable.x + c.usable.w);
    EXPECT_LE(r.y + r.h + frame.bottom, c.usable.y + c.usable.h);
  }
}

TEST(WindowPlace, TheRememberedPlaceIsKeptOnlyWhileItLiesOnADisplay) {
  const WindowFrame frame{40, 4, 4, 4};
  const std::vector<WindowRect> displays = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  const WindowRect fitted = PlaceWindow({displays.front()}, std::nullopt, frame, 9, 16);
  struct {
    WindowRect remembered;
    WindowRect want;
  } cases[] = {
      {{100, 100, 450, 800}, {100, 100, 450, 800}},
      {{2000, 100, 450, 800}, {2000, 100, 450, 800}},  // on the second display
      {{1700, 100, 450, 800}, fitted},                 // straddles both
      {{100, 10, 450, 800}, fitted},                   // its title bar would be off-screen
      {{100, 100, 450, 1200}, fitted},                 // taller than any display
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceWindow(displays, c.remembered, frame, 9, 16), c.want);
}

TEST(WindowPlace, RememberedPlaceReadsBackAndNonsenseIsRefused) {
  EXPECT_EQ(ParseWindowPlace(FormatWindowPlace({-300, 20, 450, 800})), (WindowRect{-300, 20, 450, 800}));
  for (const char* bad : {"", "1 2 3", "1 2 450 800 9", "a b c d", "0 0 10 10", "0 0 450 99999"})
    EXPECT_FALSE(ParseWindowPlace(bad)) << bad;
}

}  // namespace
}  // namespace tav
