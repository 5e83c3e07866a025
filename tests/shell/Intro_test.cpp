// The start scene: logo, permission, the one music, the start menu, links.
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "shell/ManejadorURL.h"
#include "shell/ShellFixture.h"
#include "shell/StartScript.h"

namespace tav::test {
namespace {

class StartScene : public ShellTest {};

TEST_F(StartScene, FirstStartShowsTheLogoForOneSecondAsksThePermissionAndPlaysTheMusic) {
  LoadStart();
  const double started = Time::time();
  introScript* intro = introScript::Instance();
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->fjoin);
  EXPECT_TRUE(Active("LogoPanel"));
  EXPECT_EQ(permissionAsks, 1) << "asked at once, without waiting for the logo";
  EXPECT_EQ(MusicPlaying(), 1) << "the music starts by itself";

  // The 2 second limit ends the loop if the logo never goes away; the checks after it then fail
  // instead of the test hanging.
  while (Active("LogoPanel") && Time::time() - started < 2.0) {
    EXPECT_TRUE(intro->fjoin);
    Frames(1);
  }
  const double shown = Time::time() - started;
  // The logo can only go on a frame boundary, so the time shown lies between 1 s and about 1.017
  // s, one frame at 60 a second. The 1e-6 absorbs rounding.
  EXPECT_GE(shown, introScript::kSegundosLogo - 1e-6);
  EXPECT_LT(shown, introScript::kSegundosLogo + 1.0 / 60.0 + 1e-6) << "hidden on the first frame after 1 s";
  EXPECT_FALSE(Active("LogoPanel"));
  EXPECT_FALSE(intro->fjoin);
  EXPECT_EQ(permissionAsks, 1);
}

TEST_F(StartScene, ReturningToStartShowsNoLogoAndNeverStartsASecondMusic) {
  LoadStart();
  // At 60 frames a second this is about 1.17 s, enough for the logo to be gone.
  Frames(70);
  // Kept so that later checks can tell the first intro from a new one put in its place.
  Ref<introScript> intro = introScript::Instance();

  // Run after every scene change: the same intro, one music and still a single permission request,
  // so nothing from the first start was repeated.
  auto expectOneIntroAndMusic = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(introScript::Instance(), intro.get()) << "the first intro stays";
    EXPECT_EQ(Intros(), 1);
    EXPECT_EQ(MusicPlaying(), 1);
    EXPECT_EQ(permissionAsks, 1);
  };
  for (int i = 0; i < 3; ++i) {
    // Here closeApp leads back to the start scene, which is already current when the call returns;
    // the logo is therefore checked before a frame runs.
    introScript::Instance()->closeApp();
    ASSERT_EQ(Scene::Current().name(), "Start");
    EXPECT_FALSE(Active("LogoPanel")) << "no logo, not even in the first frame drawn after a return";
    Frames(1);
    expectOneIntroAndMusic("after a return");
  }

  Press("btnJugar");
  // The editor takes several frames to arrive; the cap of 200 turns a load that never ends into a
  // failed assertion below.
  for (int i = 0; i < 200 && Scene::Current().name() != "Editor"; ++i) Frames(1);
  ASSERT_EQ(Scene::Current().name(), "Editor");
  expectOneIntroAndMusic("in the editor");
  introScript::Instance()->closeApp();
  Frames(1);
  EXPECT_FALSE(Active("LogoPanel"));
  Frames(90);
  EXPECT_FALSE(Active("LogoPanel"));
  expectOneIntroAndMusic("back from the editor");
}

TEST_F(StartScene, SoundButtonSwitchesTheMusicAndNamesTheNextPress) {
  LoadStart();
  Frames(70);
  EXPECT_EQ(TextOf("TextS"), StartScript::kSonidoOff);
  // The label names what the next press will do, so it is the opposite of the state: with 0
  // playing it reads SOUND ON. The odd number of presses leaves the music stopped, which the
  // return check after the loop relies on.
  const struct {
    int playing;
    const char* label;
  } presses[] = {{0, "SOUND ON"}, {1, "SOUND OFF"}, {0, "SOUND ON"}};
  for (const auto& p : presses) {
    // The menu has to be opened again on each pass, because the sound button closes it.
    Press("btnMenuInicio");
    ASSERT_TRUE(Active("panelMenu"));
    Press("btnSonidoInicio");
    EXPECT_EQ(MusicPlaying(), p.playing);
    EXPECT_EQ(TextOf("TextS"), p.label);
    EXPECT_FALSE(Active("panelMenu")) << "each press closes the menu";
  }
  // Stopped, it stays stopped on a return, and the label says so.
  introScript::Instance()->closeApp();
  Frames(1);
  EXPECT_EQ(MusicPlaying(), 0);
  EXPECT_EQ(TextOf("TextS"), "SOUND ON");
}

TEST_F(StartScene, MenuButtonTogglesTheMenuAndQuitEndsTheApp) {
  LoadStart();
  Frames(70);
  EXPECT_FALSE(Active("panelMenu"));
  Press("btnMenuInicio");
  EXPECT_TRUE(Active("panelMenu"));
  Press("btnMenuInicio");
  EXPECT_FALSE(Active("panelMenu"));
  // Checked before the press, so that the request seen afterwards can only come from btnSalir.
  EXPECT_FALSE(Application::quitRequested());
  Press("btnSalir");
  EXPECT_TRUE(Application::quitRequested());
}

// Where the app cannot end itself (a browser page) the start screen has no
// quit button.
TEST_F(StartScene, WhereTheAppCannotQuitThereIsNoQuitButton) {
  Application::SetCanQuitForTests(false);
  LoadStart();
  Frames(70);
  EXPECT_FALSE(Active("btnSalir"));
  EXPECT_TRUE(Active("btnMenuInicio"));
  Application::ResetForTests();
}

TEST_F(StartScene, EscapeClosesTheMenuAndNeverQuits) {
  LoadStart();
  Frames(70);
  Press("btnMenuInicio");
  ASSERT_TRUE(Active("panelMenu"));
  for (int vez = 0; vez < 2; ++vez) {
    Input::BeginFrame();
    Input::AddKey(Key::Escape);
    Frames(1);
    Input::BeginFrame();
    Frames(1);
    EXPECT_FALSE(Active("panelMenu")) << "press " << vez;
  }
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(StartScene, LinksOpenTheirAddressesAndABrowserThatFailsIsOnlyLogged) {
  EXPECT_FALSE(ManejadorURL::direccionPolitica().empty());
  // If these addresses were equal, the list of opened pages below could not show that a button
  // opens the wrong one.
  EXPECT_NE(ManejadorURL::direccionPolitica(), ManejadorURL::direccionTienda());
  EXPECT_NE(ManejadorURL::direccionTienda(), ManejadorURL::direccionSocial());
  LoadStart();
  Frames(70);
  Press("btnMenuInicio");
  for (const char* link : {"btnLinkPolicy", "btnLinkStore", "btnLinkGame", "btnLinkSocial"}) Press(link);
  // Four presses give three different addresses: btnLinkGame opens the same one as btnLinkPolicy.
  EXPECT_EQ(browser->opened,
            (std::vector<std::string>{ManejadorURL::direccionPolitica(), ManejadorURL::direccionTienda(),
                                      ManejadorURL::direccionPolitica(), ManejadorURL::direccionSocial()}));

  browser->failWith = "no browser installed";
  Press("btnLinkStore");
  // Still the four from before: the failed attempt adds nothing, and the scene and the open menu
  // stay as they were.
  EXPECT_EQ(browser->opened.size(), 4u);
  EXPECT_TRUE(Log::Contains("links: cannot open " + ManejadorURL::direccionTienda() + ": no browser installed"));
  EXPECT_EQ(Scene::Current().name(), "Start");
  EXPECT_TRUE(Active("panelMenu"));
}

}  // namespace
}  // namespace tav::test
