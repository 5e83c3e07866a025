// The editor's menu, the close command with its priorities and animations,
// the view toggles, quitting and the desktop keys, on the real Editor scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "library/CierrePaneles.h"
#include "library/LibraryFixture.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"

namespace tav::test {
namespace {

// Stands in for the intro of the start scene: its music source and the
// scene change it offers to the editor's exit.
class IntroDePrueba : public Component {
 public:
  // The method is registered under its name, which lets code that does not know this test type
  // call it.
  static void Describe(ComponentInfo& d) { d.Method("closeApp", &IntroDePrueba::closeApp); }
  void closeApp() { ++salidas; }
  // Counts the calls instead of leaving, so the scene stays up and a test can tell one exit from
  // none.
  int salidas = 0;
};
TAV_REGISTER_COMPONENT(IntroDePrueba)

class MenuTest : public LibraryTest {
 protected:
  // One frame in which `k` is pressed.
  static void KeyFrame(Key k) {
    // The first BeginFrame drops earlier input and the last one drops `k`, so frames run later do
    // not see the key as pressed again.
    Input::BeginFrame();
    Input::AddKey(k);
    Frames(1);
    Input::BeginFrame();
  }
  // The object must be called "introController", the name the tests look it up by. The music is
  // already playing, so the first press of the switch has something to stop. The returned
  // reference belongs to the scene object and ends with it.
  IntroDePrueba& AddIntro() {
    GameObject* intro = Scene::Current().CreateObject("introController");
    auto& music = intro->AddComponent<AudioSource>();
    music.clip = Resources::LoadAudio("sonidos/musica");
    music.loop = true;
    music.Play();
    return intro->AddComponent<IntroDePrueba>();
  }
};

TEST_F(MenuTest, EveryCommandHidesTheMenuAndOpensItsPanel) {
  struct Case {
    const char* command;
    const char* opens;  // panel shown afterwards, or ""
    bool stickersShown;
  } cases[] = {
      {"save", "panelConfirmar", false},
      {"load", "PanelInfo", false},
      {"Bio", "infoBio", false},
      {"exit", "panelConfirmar", false},
      {"music", "", true},
      {"share", "", true},
      {"Save", "", false},
      {"", "", false},
      {"nonsense", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    cj->cerrarPanel();  // full close: start from the plain editor
    Obj("PanelInfo")->SetActive(false);
    Press("btnMenu");
    ASSERT_TRUE(Shown("panelMenu"));
    cj->cambioMenu(c.command);
    Frames(1);
    EXPECT_FALSE(Shown("panelMenu"));
    EXPECT_EQ(Shown("ObjetosDrag"), c.stickersShown);
    for (const char* panel : {"panelConfirmar", "PanelInfo", "infoBio", "infoGuardar"})
      EXPECT_EQ(Shown(panel), std::string(panel) == c.opens) << panel;
  }
}

TEST_F(MenuTest, MenuButtonsCarryTheirCommands) {
  Menu("btnMenuLoad");
  EXPECT_EQ(Line("infoGuardar", "textoSave1"), "LOAD CHARACTER");
  EXPECT_EQ(Line("infoGuardar", "textoSave2"), "Load your character.");
  Press("btnCerrarInfo");
  Menu("btnMenuBio");
  EXPECT_TRUE(Shown("infoBio"));
  Press("btnCerrarBio");
  // Wait turns 0.8 s into 49 frames, enough for the closing animation to end and the form to be
  // hidden before the menu is used again.
  Wait(0.8f);
  Menu("btnMenuExit");
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "ARE YOU SURE?");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "You will lose your character if you did not save.");
  EXPECT_FALSE(Shown("inputNombre"));
}

TEST_F(MenuTest, MusicSwitchStopsAndRestartsTheIntroMusic) {
  AddIntro();
  AudioSource* music = Obj("introController")->GetComponent<AudioSource>();
  Menu("btnSonido");
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(Label("btnSonido"), "Music on");
  EXPECT_TRUE(Shown("ObjetosDrag"));
  Menu("btnSonido");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Label("btnSonido"), "Music off");
  music->Stop();  // as the start screen's sound button leaves it
  // Opening the menu must refresh the label from the music's real state, since it was stopped here
  // without the switch.
  Press("btnMenu");
  EXPECT_EQ(Label("btnSonido"), "Music on");
}

TEST_F(MenuTest, MusicWithoutTheIntroOnlyLogs) {
  Menu("btnSonido");
  // With no music to switch, the label keeps its text instead of claiming a change.
  EXPECT_EQ(Label("btnSonido"), "Music off");
  EXPECT_TRUE(Log::Contains("music: no intro music"));
  EXPECT_FALSE(Shown("panelMenu"));
}

TEST_F(MenuTest, ExitThenCancelOnlyClosesTheQuestion) {
  IntroDePrueba& intro = AddIntro();
  Menu("btnMenuExit");
  EXPECT_FALSE(Shown("ObjetosDrag"));
  Press("btnCancelar");
  Wait(0.8f);
  EXPECT_FALSE(Shown("panelConfirmar"));
  EXPECT_TRUE(Shown("ObjetosDrag"));
  // Cancelling must not reach the intro's exit at all.
  EXPECT_EQ(intro.salidas, 0);
}

TEST_F(MenuTest, ExitConfirmedLeavesThroughTheIntroOrLoadsTheStartScene) {
  IntroDePrueba& intro = AddIntro();
  Menu("btnMenuExit");
  Press("btnConfirmar");
  EXPECT_EQ(intro.salidas, 1);
  // The frame after Destroy lets the removal take effect before the exit looks for the intro
  // again. `intro` refers to a destroyed component from here on and must not be used.
  Scene::Current().Destroy(Obj("introController"));
  Frames(1);
  Menu("btnMenuExit");
  Press("btnConfirmar");  // no intro (the editor started alone): the start scene itself
  Frames(1);
  EXPECT_EQ(Scene::Current().name(), "Start");
  EXPECT_EQ(ControlJuego::Find(), nullptr) << "the unsaved character went with the editor";
}

TEST_F(MenuTest, ShareAsksThePictureComponent) {
  Menu("btnMenuShare");
  EXPECT_FALSE(Log::Contains("share: no picture component"));
  EXPECT_TRUE(Shown("ObjetosDrag"));
}

// Which panels are shown before the close, which one animates, and which
// are shown once the delayed hiding has run.
TEST_F(MenuTest, CloseTakesTheTopmostPanelAndHidesWhatItsRulesSay) {
  struct Case {
    const char* name;
    std::vector<const char*> open;
    const char* closes;  // the panel picked
    std::vector<const char*> after;
  } cases[] = {
      {"delete question over the list", {"infoGuardar", "panelConfirmar"}, "panelConfirmar", {"infoGuardar"}},
      {"buy question over the shop", {"tienda", "panelConfirmar"}, "panelConfirmar", {"tienda"}},
      {"message over the shop", {"tienda", "panelConfirmacion"}, "panelConfirmacion", {"tienda"}},
      {"chest over the shop", {"tienda", "panelCofre", "panelConfirmar"}, "panelCofre", {"tienda"}},
      {"the shop itself", {"tienda"}, "tienda", {}},
      {"tutorial before anything", {"infoBio", "panelConfirmar", "tutorial"}, "tutorial", {}},
      {"biography form", {"infoBio"}, "infoBio", {}},
      {"load panel", {"infoGuardar"}, "infoGuardar", {}},
  };
  const char* all[] = {"tutorial", "panelCofre", "panelConfirmar", "panelConfirmacion",
                       "tienda",   "infoBio",    "infoGuardar"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cj->cerrarPanel();
    Wait(0.8f);
    Obj("campoPersonaje")->SetActive(false);
    Obj("ObjetosDrag")->SetActive(false);
    Obj("botones")->SetActive(false);
    for (const char* p : c.open) Obj(p)->SetActive(true);
    Frames(1);
    EXPECT_EQ(CierrePaneles::PanelACerrar(*cj), c.closes);
    cj->cerrar();
    Frames(1);
    Wait(0.8f);
    for (const char* p : all) {
      bool expected = false;
      for (const char* a : c.after) expected = expected || std::string(a) == p;
      EXPECT_EQ(Shown(p), expected) << p;
    }
    const bool full = c.after.empty();
    EXPECT_EQ(Shown("campoPersonaje"), full);
    EXPECT_EQ(Shown("ObjetosDrag"), full);
    EXPECT_EQ(Shown("botones"), full);
  }
}

TEST_F(MenuTest, AnimatedPanelHidesAfterItsAnimationAndOneWithoutAtOnce) {
  Obj("panelConfirmar")->SetActive(true);
  Frames(1);
  Press("btnCancelar");
  EXPECT_EQ(Obj("panelConfirmar")->GetComponent<Animator>()->currentState(), "cerrando");
  // Hiding comes 0.7 s after the press. This wait is 37 frames, about 0.62 s, and the next adds
  // 10, about 0.78 s in all, so the two checks fall on either side of it.
  Wait(0.6f);
  EXPECT_TRUE(Shown("panelConfirmar")) << "hidden before the animation ended";
  Wait(0.15f);
  EXPECT_FALSE(Shown("panelConfirmar"));
  // Has to come before the shop is closed below, since that close writes this very message.
  EXPECT_FALSE(Log::Contains("no animation detected"));

  Obj("tienda")->SetActive(true);  // a panel of the scene without a closing animation
  Frames(1);
  cj->cerrar();
  // No frame runs between the close and this check: without an animation the panel is hidden
  // within the call.
  EXPECT_FALSE(Shown("tienda"));
  EXPECT_TRUE(Log::Contains("no animation detected"));
}

TEST_F(MenuTest, CloseWithNothingOpenDoesNothing) {
  ASSERT_FALSE(Shown("infoColor"));
  // A full close would show the stickers again, so their staying hidden shows that the call left
  // the screen alone.
  Obj("ObjetosDrag")->SetActive(false);
  cj->cerrar();
  Wait(0.8f);
  EXPECT_FALSE(Shown("ObjetosDrag"));
  EXPECT_FALSE(Log::Contains("no animation detected"));
}

TEST_F(MenuTest, BioButtonLabelNamesTheNextAction) {
  EXPECT_FALSE(Shown("bio"));
  EXPECT_EQ(Label("btnOcultar"), "SHOW");
  Press("btnOcultar");
  EXPECT_TRUE(Shown("bio"));
  EXPECT_EQ(Label("btnOcultar"), "HIDE");
  Press("btnOcultar");
  EXPECT_FALSE(Shown("bio"));
  EXPECT_EQ(Label("btnOcultar"), "SHOW");
}

TEST_F(MenuTest, FullScreenButtonHidesAndShowsTheMainControlsByAnimation) {
  Press("btnPantallaCompleta");
  EXPECT_TRUE(Shown("PanelPrincipal")) << "the animation hides it, not the press";
  Wait(0.4f);
  EXPECT_FALSE(Shown("PanelPrincipal"));
  EXPECT_TRUE(Shown("btnPantallaCompleta"));
  const Vec3 before = Obj("PanelPrincipal")->transform().localPosition();
  Press("btnPantallaCompleta");
  Wait(0.4f);
  EXPECT_TRUE(Shown("PanelPrincipal"));
  EXPECT_EQ(Obj("PanelPrincipal")->transform().localPosition().y, 0) << before.y;

  // Escape leaves full screen too, and in the normal view does not enter it.
  Press("btnPantallaCompleta");
  Wait(0.4f);
  ASSERT_FALSE(Shown("PanelPrincipal"));
  KeyFrame(Key::Escape);
  Wait(0.4f);
  EXPECT_TRUE(Shown("PanelPrincipal")) << "Escape does not leave full screen";
  EXPECT_EQ(Obj("PanelPrincipal")->transform().localPosition().y, 0);
  KeyFrame(Key::Escape);
  Wait(0.4f);
  EXPECT_TRUE(Shown("PanelPrincipal"));
}

TEST_F(MenuTest, QuitButtonEndsTheApp) {
  Press("btnMenu");
  Press("btnCerrarApp");
  EXPECT_TRUE(Application::quitRequested());
}

// Where the app cannot end itself (a browser page) the menu has no quit
// button, and a quit call keeps the app running.
// The menu's buttons stand in two whole columns and the panel ends just
// under the lowest, whether or not the quit button is offered: a hidden
// button leaves neither a hole in a column nor an empty row.
TEST_F(MenuTest, TheMenuLeavesNoGapWhereAButtonIsHidden) {
  for (bool canQuit : {true, false}) {
    SCOPED_TRACE(canQuit ? "with quit" : "without quit");
    Application::SetCanQuitForTests(canQuit);
    Press("btnMenu");
    Frames(1);
    GameObject* menu = Obj("panelMenu");
    ASSERT_TRUE(menu->activeSelf());
    std::map<int, std::vector<const Transform*>> columns;  // by centre x
    size_t shown = 0;
    for (const auto& c : menu->children())
      if (c->activeSelf() && c->GetComponent<Button>()) {
        columns[static_cast<int>(std::lround(c->transform().localPosition().x))].push_back(&c->transform());
        ++shown;
      }
    EXPECT_EQ(shown, canQuit ? 12u : 11u);
    ASSERT_EQ(columns.size(), 2u);
    const Transform& panel = menu->transform();
    const float panelTop = panel.RectMin().y + panel.size().y, panelBottom = panel.RectMin().y;
    float lowest = panelTop;
    std::vector<size_t> heights;
    for (auto& [x, col] : columns) {
      std::sort(col.begin(), col.end(), [](auto* a, auto* b) { return a->localPosition().y > b->localPosition().y; });
      EXPECT_NEAR(col.front()->localPosition().y + col.front()->size().y / 2, panelTop - 34, 0.5f) << "column " << x;
      for (size_t i = 1; i < col.size(); ++i)
        EXPECT_NEAR(col[i - 1]->localPosition().y - col[i]->localPosition().y, 112, 0.5f)
            << "column " << x << ", button " << i;
      lowest = std::min(lowest, col.back()->localPosition().y - col.back()->size().y / 2);
      heights.push_back(col.size());
    }
    EXPECT_LE(heights[0] - heights[1], 1u) << "the columns differ by one button at most";
    EXPECT_NEAR(lowest - panelBottom, 34, 0.5f) << "no empty row under the buttons";
    Press("btnMenu");  // closes it again
  }
  Application::ResetForTests();
}

TEST_F(MenuTest, WhereTheAppCannotQuitTheMenuHasNoQuitButton) {
  Application::SetCanQuitForTests(false);
  Press("btnMenu");
  EXPECT_TRUE(Shown("panelMenu"));
  EXPECT_FALSE(Shown("btnCerrarApp"));
  cj->CerrarApplicacion();
  EXPECT_FALSE(Application::quitRequested());
  Application::ResetForTests();
}

// A key that opens a panel while another one is closing ends in a sound
// state: the closing panel goes, the new question stays and works.
TEST_F(MenuTest, SavingWhileTheLoadPanelClosesLeavesNoFrozenPanel) {
  ASSERT_TRUE(ManejadorDatos::Instance().guardar(Personaje("Ana"), "Ana"));
  cj->cambioMenu("load");
  Frames(30);
  ASSERT_TRUE(Shown("infoGuardar"));
  Press("btnCerrarGuardar");
  Wait(0.2f);
  KeyFrame(Key::Save);
  Wait(1.0f);
  EXPECT_FALSE(Obj("infoGuardar")->activeSelf()) << "no half-closed load panel stays over the character";
  EXPECT_TRUE(Shown("panelConfirmar")) << "the save question is open";
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "give your character a name:");
}

TEST_F(MenuTest, DesktopKeys) {
  KeyFrame(Key::Save);
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "give your character a name:");

  // Typed text goes to the field that has the focus, so the field is pressed first. TypeName does
  // without this because it sets the text directly.
  ASSERT_TRUE(EventSystem::current()->PressObject(Obj("inputNombre")));
  Input::BeginFrame();
  Input::AddText("Ana");
  Frames(1);
  KeyFrame(Key::Enter);
  EXPECT_TRUE(Stored("Ana"));
  EXPECT_FALSE(Shown("panelConfirmar"));
  KeyFrame(Key::Save);  // the thumbnail is being taken: the screen stays as it is
  EXPECT_FALSE(Shown("panelConfirmar"));
  // The same wait as in SaveAs, 133 frames, so the thumbnail is finished before the menu is used.
  Wait(2.2f);

  Press("btnMenu");
  // The menu is gone within the key's own frame, while the biography form below needs the wait for
  // its closing animation.
  KeyFrame(Key::Escape);
  EXPECT_FALSE(Shown("panelMenu"));
  cj->cambioMenu("Bio");
  KeyFrame(Key::Escape);
  Wait(0.8f);
  EXPECT_FALSE(Shown("infoBio"));
}

}  // namespace
}  // namespace tav::test
