// The start and loading screens read as well as the editor, in English and
// in Spanish: every text inside its box and against its backdrop, every
// button a finger wide at 540 × 960.
#include "platform/locale/Catalogue.h"
#include "platform/prefs/StoreLock.h"
#include "platform/ui/Text.h"
#include "shell/EsperaAlmacen.h"
#include "shell/ShellFixture.h"
#include "support/ScreenCheck.h"

namespace tav::test {
namespace {

class ShellLegibility : public ShellTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(locale::SetLanguage(GetParam())) << GetParam();
  }
  void TearDown() override {
    ShellTest::TearDown();
    locale::SetLanguage("en");
  }
};

TEST_P(ShellLegibility, StartAndLoadingScreensReadAndTheirButtonsAreFingerWide) {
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
  // The sound button's other label, with the music stopped.
  Press("btnSonidoInicio");
  Press("btnMenuInicio");
  {
    SCOPED_TRACE("start menu, music stopped");
    check.CheckTexts(Obj("panelMenu"));
  }
  ASSERT_TRUE(SceneManager::LoadScene("Loading").ok);
  Frames(3);
  ASSERT_EQ(Scene::Current().name(), "Loading");
  {
    SCOPED_TRACE("loading screen");
    check.CheckTexts();
  }
  // The waiting screen with each of its texts, the browser's note on
  // another tab included.
  ASSERT_TRUE(SceneManager::LoadScene("EsperaDatos").ok);
  Frames(1);
  Text* espera = Obj("textoEspera")->GetComponent<Text>();
  for (const std::string& texto :
       {Tr(StoreLock::kInUseText), Tr(StoreLock::kInUseText) + "\n\n" + Tr(StoreLock::kOtherTabText),
        Tr(EsperaAlmacen::kTextoSinAbrir)}) {
    SCOPED_TRACE(texto);
    espera->text = texto;
    check.CheckFits();
    check.CheckTexts();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellLegibility, ::testing::Values("en", "es"));

}  // namespace
}  // namespace tav::test
