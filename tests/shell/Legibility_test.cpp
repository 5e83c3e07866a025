// The start and loading screens read as well as the editor: every text
// against its backdrop, every button a finger wide at 540 × 960.
#include "shell/ShellFixture.h"
#include "support/ScreenCheck.h"

namespace tav::test {
namespace {

class ShellLegibility : public ShellTest {};

TEST_F(ShellLegibility, StartAndLoadingScreensReadAndTheirButtonsAreFingerWide) {
  ScreenCheck check;
  ASSERT_TRUE(check.ok()) << SDL_GetError();
  LoadStart();
  {
    SCOPED_TRACE("logo");
    check.CheckTexts();
  }
  Frames(70);
  {
    SCOPED_TRACE("start screen");
    check.CheckTexts();
    check.CheckTargets();
  }
  Press("btnMenuInicio");
  {
    SCOPED_TRACE("start menu open");
    check.CheckTexts();
    check.CheckTargets();
  }
  ASSERT_TRUE(SceneManager::LoadScene("Loading").ok);
  Frames(3);
  ASSERT_EQ(Scene::Current().name(), "Loading");
  SCOPED_TRACE("loading screen");
  check.CheckTexts();
}

}  // namespace
}  // namespace tav::test
