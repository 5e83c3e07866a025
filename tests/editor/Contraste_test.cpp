// Every text the editor shows fits its box and reads against what is drawn
// behind it (a 4.5:1 contrast ratio), and every button is at least 48 × 48
// px on a 540 × 960 screen, in English and in Spanish (whose texts run
// longer); and the same on wide windows, in the wide layout (1920 × 1080 and
// 1280 × 720, a phone held sideways), and on a portrait window taller than
// 9 : 16 (540 × 1170, a phone's shape), panels and dialogs down to its
// bottom edge. Drawn with the software renderer: each state of the screen is drawn
// with its texts and without them, the pixels that differ are a text's glyphs,
// and the pixels under them are its backdrop.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "economy/StoreControl.h"
#include "editor/EditorFixture.h"
#include "media/AvisoCopias.h"
#include "platform/files/AtomicFile.h"
#include "platform/locale/Catalogue.h"
#include "platform/render/Renderer.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "support/ScreenCheck.h"

namespace tav::test {
namespace {

struct Pantalla {
  const char* idioma;
  int w, h;
  // Whether every button must be a finger wide. Not yet on a 1280 × 720
  // window: the tall dialogs (the load list, the biography form) are scaled
  // to fit its height and their buttons come out 35-39 px.
  bool dedos = true;
};

class ContrastTest : public EditorTest, public ::testing::WithParamInterface<Pantalla> {
 protected:
  void SetUp() override {
    ResetEngine();
    ASSERT_TRUE(locale::SetLanguage(GetParam().idioma)) << GetParam().idioma;
    EditorTest::SetUp();
    screen_ = std::make_unique<ScreenCheck>(GetParam().w, GetParam().h);
    ASSERT_TRUE(screen_->ok()) << SDL_GetError();
    Frames(1);
  }
  void TearDown() override {
    screen_.reset();
    GalleryService::SetCurrent(nullptr);
    EditorTest::TearDown();
    locale::SetLanguage("en");
  }
  // Every changed pixel counts as a glyph's (the editor's texts are judged
  // strictly), only texts and buttons inside `within` when given.
  void CheckTexts(const char* state, const GameObject* within = nullptr) {
    SCOPED_TRACE(state);
    screen_->CheckTexts(within, 1);
  }
  void CheckTargets(const char* state, const GameObject* within = nullptr) {
    if (!GetParam().dedos) return;
    SCOPED_TRACE(state);
    screen_->CheckTargets(within);
  }

  std::unique_ptr<ScreenCheck> screen_;
};

TEST_P(ContrastTest, EveryShownTextReadsAgainstItsBackdrop) {
  CheckTexts("first screen");
  Open("cabelloFrente");
  CheckTexts("a category open");
  Press("btnColor");
  Press("btnPicker");
  CheckTexts("the colour picker");
  Press("btnCerrarPicker");
  Open("letras");
  CheckTexts("the text-label panel");
}

TEST_P(ContrastTest, EveryButtonIsAFingerWide) {
  CheckTargets("first screen");
  Open("cabelloFrente");
  CheckTargets("a category open");
  Press("btnColor");
  CheckTargets("the swatches");
  Press("btnPicker");
  CheckTargets("the colour picker");
  Press("btnCerrarPicker");
  Open("letras");
  CheckTargets("the text-label panel");
}

// The menu, the dialogs, the load list and the biography form.
TEST_P(ContrastTest, LibraryPanelsReadAndAreFingerWide) {
  Press("btnOcultar");
  CheckTexts("the biography display", Obj("bio"));
  Press("btnMenu");
  CheckTexts("the menu", Obj("panelMenu"));
  CheckTargets("the menu", Obj("panelMenu"));
  cj->cambioMenu("save");
  Frames(20);
  CheckTexts("the save question", Obj("panelConfirmar"));
  CheckTargets("the save question", Obj("panelConfirmar"));
  cj->cerrarPanel();
  ASSERT_TRUE(ManejadorDatos::Instance().guardar(Personaje(), "Ana"));
  cj->cambioMenu("load");
  Frames(20);
  CheckTexts("the load list", Obj("infoGuardar"));
  CheckTargets("the load list", Obj("infoGuardar"));
  cj->cerrarPanel();
  cj->cambioMenu("Bio");
  Frames(20);
  CheckTexts("the biography form", Obj("infoBio"));
  CheckTargets("the biography form", Obj("infoBio"));
}

// The shop's two tabs and the outcome of a saved picture.
TEST_P(ContrastTest, TheShopAndTheCaptureOutcomeRead) {
  cj->mostrarTienda();
  Frames(20);
  CheckTexts("the shop's chest", Obj("tienda"));
  Obj("tienda")->GetComponent<StoreControl>()->cambiarPantalla("items");
  Frames(20);
  CheckTexts("the shop's items", Obj("tienda"));
  cj->cerrar();
  Frames(20);
  // The outcome panel as a finished capture fills it.
  GameObject* info = Scene::Current().FindIncludingInactive("infoGuardado");
  ASSERT_NE(info, nullptr);
  info->SetActive(true);
  info->FindChild("texto1")->GetComponent<Text>()->text = Tr("CHARACTER SAVED!");
  info->FindChild("texto2")->GetComponent<Text>()->text = Tr("Your character has been saved sucessfully");
  Frames(5);
  CheckTexts("a saved character", Obj("infoGuardado"));
}

TEST_P(ContrastTest, ALongLabelStaysOnOneLineInsideItsBoxAndTheField) {
  Open("letras");
  auto* field = Obj("InputDragText")->GetComponent<InputField>();
  ASSERT_TRUE(EventSystem::current()->SetText(*field, "Mika かわいい ★ my best OC"));
  ASSERT_TRUE(EventSystem::current()->Choose(*Obj("DropSize")->GetComponent<Dropdown>(), 2));
  Press("btnAgregarTexto");
  Frames(2);
  GameObject* label = Obj("ObjetosDrag")->child(Obj("ObjetosDrag")->childCount() - 1);
  GameObject* texto = label->FindChild("Texto");
  Text* t = texto->GetComponent<Text>();
  EXPECT_EQ(t->fontSize, 40) << "the chosen size, which the save records, is kept";
  const Vec2 one = screen_->renderer().MeasureText(t->text, t->style(), 0);
  EXPECT_FALSE(t->wrap);
  EXPECT_GE(texto->transform().size().x, one.x);
  EXPECT_GE(texto->transform().size().y, one.y);
  const SDL_Rect r = ScreenCheck::ScreenRect(texto);
  EXPECT_LE(r.w, ScreenCheck::ScreenRect(Obj("campoPersonaje")).w) << "wider than the character field";
}

// Every panel's texts fit their boxes, and every title and sentence the
// catalogue holds fits the lines of the shared message panels, in the
// language under test: what the Parts put there is some of them, and a
// longer translation must not spill out of the dialog.
TEST_P(ContrastTest, EveryPanelAndEveryMessageFitsItsBoxes) {
  for (const char* panel : {"panelMenu", "infoBio", "infoGuardar", "PanelInfo", "tienda", "panelCofre", "panelExportar",
                            "panelConfirmar", "panelConfirmacion", "panelAyuda", "anuncioCasa", "infoGuardado",
                            "panelCompartir", "panelElegirImagen", "selectorColor", "panelColores", "bio"}) {
    SCOPED_TRACE(panel);
    GameObject* g = Obj(panel);
    ASSERT_NE(g, nullptr);
    const bool was = g->activeSelf();
    g->SetActive(true);
    Frames(1);
    screen_->CheckFits(g);
    ScreenCheck::CheckControlsInside(g);
    if (std::string(panel) != "bio") {
      Frames(30);  // the opening animation grows the dialog to its size
      CheckTargets(panel, g);
    }
    g->SetActive(was);
  }
  // The catalogue's texts in the language under test ({1} filled with a name).
  std::vector<std::string> titles, sentences;
  const auto bytes = files::ReadWholeFile(TAVRELO_RESOURCE_DIR "/locale/es.mo");
  ASSERT_TRUE(bytes);
  Catalogue es;
  std::string error;
  ASSERT_TRUE(es.Load(*bytes, error)) << error;
  for (const auto& [english, spanish] : es.entries()) {
    const std::string shown = TrFormat(english, "Ana");
    if (shown.find('\n') != std::string::npos) continue;
    bool lower = false;
    for (char c : english) lower = lower || (c >= 'a' && c <= 'z');
    if (!lower && english.size() >= 4) titles.push_back(shown);
    if (lower && english.size() >= 24) sentences.push_back(shown);
  }
  ASSERT_GT(titles.size(), 15u);
  ASSERT_GT(sentences.size(), 30u);
  // The GIF line on its one-line plate, and the two-line outcomes, as a
  // gallery that hands over a copy as well words them.
  Obj("avisoGif")->SetActive(true);
  Text* gif = Obj("textoGif")->GetComponent<Text>();
  for (CopiesTo copias : {CopiesTo::Nowhere, CopiesTo::Downloads}) {
    auto galeria = std::make_unique<MemoryGallery>();
    galeria->copies = copias;
    GalleryService::SetCurrent(std::move(galeria));
    gif->text = media::TextoGifGuardado();
    screen_->CheckFits(Obj("avisoGif"));
  }
  gif->text.clear();
  Obj("avisoGif")->SetActive(false);
  sentences.push_back(media::ConCopias(Tr("Save direction:Tavrelo")));
  sentences.push_back(media::ConCopias(TrFormat("Saved in Tavrelo as {1}", "character1234.png")));
  for (const char* panel : {"PanelInfo", "panelConfirmar", "panelConfirmacion", "infoGuardado"}) {
    SCOPED_TRACE(panel);
    GameObject* g = Obj(panel);
    g->SetActive(true);
    Text* title = EncontrarObjetoInactivo::EncontrarObjeto(g, "texto1")->GetComponent<Text>();
    Text* body = EncontrarObjetoInactivo::EncontrarObjeto(g, "texto2")->GetComponent<Text>();
    for (const std::string& t : titles) {
      title->text = t;
      body->text = "";
      screen_->CheckFits(g);
    }
    title->text = "";
    for (const std::string& b : sentences) {
      body->text = b;
      screen_->CheckFits(g);
    }
    g->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ContrastTest,
                         ::testing::Values(Pantalla{"en", 540, 960}, Pantalla{"es", 540, 960},
                                           Pantalla{"en", 1920, 1080}, Pantalla{"es", 1920, 1080},
                                           Pantalla{"en", 1280, 720}, Pantalla{"es", 1280, 720},
                                           Pantalla{"en", 540, 1170}, Pantalla{"es", 540, 1170}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                           return std::string(i.param.idioma) + "_" + std::to_string(i.param.w) + "x" +
                                  std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace tav::test
