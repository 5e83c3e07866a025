// Every text the editor shows reads against what is drawn behind it (a 4.5:1
// contrast ratio), and every button is at least 48 × 48 px on a 540 × 960
// screen. Drawn with the software renderer: each state of the screen is drawn
// with its texts and without them, the pixels that differ are a text's glyphs,
// and the pixels under them are its backdrop.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "economy/StoreControl.h"
#include "editor/EditorFixture.h"
#include "support/ScreenCheck.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {


class ContrastTest : public EditorTest {
 protected:
  static constexpr int kW = 540, kH = 960;
  void SetUp() override {
    EditorTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    Screen::SetSize(kW, kH);
    renderer_ = std::make_unique<Renderer>(sdl_);
    Frames(1);
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    Screen::SetSize(1080, 1920);
    EditorTest::TearDown();
  }
  std::vector<uint32_t> Draw() {
    renderer_->DrawScene(Scene::Current());
    // Sprites still decoding on the workers are waited for: a backdrop drawn
    // without its panel would judge a text against the wrong pixels.
    renderer_->DrawIfStale(Scene::Current());
    SDL_RenderFlush(sdl_);
    return ScreenCheck::Pixels(surface_);
  }

  // Checks every shown text of the screen as it is now (only those inside
  // `within` when given: the texts a panel covers are not meant to be read).
  void CheckTexts(const char* state, const GameObject* within = nullptr) {
    SCOPED_TRACE(state);
    std::vector<Text*> texts;
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (within && g != within && !g->IsDescendantOf(within)) return true;
      if (auto* t = g->GetComponent<Text>(); t && t->enabled() && !t->text.empty()) texts.push_back(t);
      return true;
    });
    ASSERT_FALSE(texts.empty());
    const std::vector<uint32_t> with = Draw();
    for (Text* t : texts) t->SetEnabled(false);
    const std::vector<uint32_t> without = Draw();
    for (Text* t : texts) t->SetEnabled(true);
    for (Text* t : texts) {
      const Color c = t->Shade(t->color);
      const double lt = ScreenCheck::Luminance(c.r, c.g, c.b);
      const SDL_Rect r = ScreenCheck::ScreenRect(t->gameObject());
      std::vector<double> ratios;
      for (int y = std::max(0, r.y); y < std::min(kH, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(kW, r.x + r.w); ++x) {
          const uint32_t a = with[static_cast<size_t>(y * kW + x)], b = without[static_cast<size_t>(y * kW + x)];
          if (a == b) continue;
          auto ch = [&](int s) { return ((b >> s) & 0xff) / 255.0; };
          ratios.push_back(ScreenCheck::Ratio(lt, ScreenCheck::Luminance(ch(16), ch(8), ch(0))));
        }
      if (ratios.empty()) continue;  // drawn nowhere on screen (masked or outside)
      // The backdrop under nearly all glyph pixels (a few edge pixels may
      // catch a frame's outline).
      std::sort(ratios.begin(), ratios.end());
      const double worst = ratios[ratios.size() / 20];
      EXPECT_GE(worst, 4.5) << "\"" << t->text << "\" on " << t->gameObject()->name();
    }
  }

  // Every button shown now (inside `within` when given) is at least 48 × 48
  // px on the screen.
  void CheckTargets(const char* state, const GameObject* within = nullptr) {
    SCOPED_TRACE(state);
    int seen = 0;
    Scene::Current().Walk([&](GameObject* g) {
      if (!g->activeInHierarchy()) return false;
      if (within && g != within && !g->IsDescendantOf(within)) return true;
      if (auto* b = g->GetComponent<Button>(); b && b->enabled()) {
        const SDL_Rect r = ScreenCheck::ScreenRect(g);
        EXPECT_GE(r.w, 48) << g->name();
        EXPECT_GE(r.h, 48) << g->name();
        ++seen;
      }
      return true;
    });
    EXPECT_GT(seen, 0);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(ContrastTest, EveryShownTextReadsAgainstItsBackdrop) {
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

TEST_F(ContrastTest, EveryButtonIsAFingerWide) {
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
TEST_F(ContrastTest, LibraryPanelsReadAndAreFingerWide) {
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
TEST_F(ContrastTest, TheShopAndTheCaptureOutcomeRead) {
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
  info->FindChild("texto1")->GetComponent<Text>()->text = "CHARACTER SAVED!";
  info->FindChild("texto2")->GetComponent<Text>()->text = "Your character has been saved sucessfully";
  Frames(5);
  CheckTexts("a saved character", Obj("infoGuardado"));
}

TEST_F(ContrastTest, ALongLabelStaysOnOneLineInsideItsBoxAndTheField) {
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
  const Vec2 one = renderer_->MeasureText(t->text, t->style(), 0);
  EXPECT_FALSE(t->wrap);
  EXPECT_GE(texto->transform().size().x, one.x);
  EXPECT_GE(texto->transform().size().y, one.y);
  const SDL_Rect r = ScreenCheck::ScreenRect(texto);
  EXPECT_LE(r.w, 1024 / 2) << "wider than the character field";
}

}  // namespace
}  // namespace tav::test
