// The editor's layouts: the portrait one on a tall window, the wide one on a
// window wider than tall (no bars, every moved object back in place on a
// tall window again), full screen on a wide window, and the letterbox
// pattern drawn without seams.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "editor/DisposicionEditor.h"
#include "editor/EditorFixture.h"
#include "platform/render/Renderer.h"

namespace tav::test {
namespace {

class DisposicionTest : public EditorTest {
 protected:
  // Draws the scene with the software renderer onto a w × h picture.
  std::vector<uint32_t> Draw(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::vector<uint32_t> px;
    if (sdl) {
      {
        Renderer r(sdl);
        r.DrawScene(Scene::Current());
        r.DrawIfStale(Scene::Current());  // again until every picture is decoded
      }
      SDL_RenderFlush(sdl);
      const auto* p = static_cast<const uint32_t*>(surface->pixels);
      for (int y = 0; y < h; ++y) px.insert(px.end(), p + y * surface->pitch / 4, p + y * surface->pitch / 4 + w);
      SDL_DestroyRenderer(sdl);
    }
    if (surface) SDL_FreeSurface(surface);
    return px;
  }
  void Pantalla(int w, int h) {
    Screen::SetSize(w, h);
    Frames(1);
  }
  static DisposicionEditor* D() { return Obj("DisposicionEditor")->GetComponent<DisposicionEditor>(); }
};

TEST_F(DisposicionTest, AWideWindowMovesTheControlsBesideTheCharacterAndATallOneBringsThemBack) {
  // Every object that moves, as the scene places it.
  struct Lugar {
    const char* name;
    Vec3 pos, scale;
    Vec2 size;
  };
  std::vector<Lugar> antes;
  for (const char* n : {"PanelPrincipal", "herramientasAzar", "panelConfirmar", "tienda", "borrar", "campoPersonaje"}) {
    const Transform& t = Obj(n)->transform();
    antes.push_back({n, t.localPosition(), t.localScale(), t.size()});
  }
  ASSERT_FALSE(D()->apaisado());
  Pantalla(1920, 1080);
  EXPECT_TRUE(D()->apaisado());
  // The character stays where it was (its stickers keep their world
  // places); the main panel goes to its right, dialogs to the middle.
  EXPECT_EQ(Obj("campoPersonaje")->transform().position(), Vec3(540, 1250, 0));
  const Vec3 panel = Obj("PanelOpciones")->transform().position();
  EXPECT_GT(panel.x - 1048 / 2.0f, 540 + 1044 / 2.0f) << "the open panel lies right of the character field";
  EXPECT_EQ(Obj("panelConfirmar")->transform().localScale(), Vec3(0.625f, 0.625f, 1));
  // The bin and the random tools stay over the character field.
  for (const char* n : {"borrar", "herramientasAzar", "herramientasHistoria", "tgDelete"}) {
    const Vec3 p = Obj(n)->transform().position();
    EXPECT_TRUE(p.x > 28 && p.x < 1052 && p.y > 738 && p.y < 1762) << n << " at " << p.x << "," << p.y;
  }
  // Every point of the window shows the canvas: the area fills it.
  EXPECT_LE(Screen::CanvasToScreen({Screen::areaMin().x, 0}).x, 0.5f);
  EXPECT_GE(Screen::CanvasToScreen({Screen::areaMin().x + Screen::areaSize().x, 0}).x, 1919.5f);

  Pantalla(1080, 1920);
  EXPECT_FALSE(D()->apaisado());
  for (const Lugar& l : antes) {
    const Transform& t = Obj(l.name)->transform();
    EXPECT_EQ(t.localPosition(), l.pos) << l.name;
    EXPECT_EQ(t.localScale(), l.scale) << l.name;
    EXPECT_EQ(t.size(), l.size) << l.name;
  }
  EXPECT_EQ(Screen::areaSize(), Vec2(1080, 1920));
}

TEST_F(DisposicionTest, AWideWindowHasNoBarsAndTallBarsHaveNoSeams) {
  // Wide: the corners show the editor's own background, not bars.
  Pantalla(1600, 900);
  auto wide = Draw(1600, 900);
  ASSERT_EQ(wide.size(), 1600u * 900u);
  const uint32_t fondo = 0xF6EEFF;
  EXPECT_EQ(wide[0] & 0xFFFFFF, fondo);
  EXPECT_EQ(wide[1599] & 0xFFFFFF, fondo);
  EXPECT_EQ(wide[899 * 1600] & 0xFFFFFF, fondo);
  // A tall window wider than the canvas at an awkward scale: the bars are
  // the pattern, with no pure black pixel (the clear colour) between tiles.
  Pantalla(1013, 1333);
  auto tall = Draw(1013, 1333);
  ASSERT_EQ(tall.size(), 1013u * 1333u);
  const int bar = static_cast<int>(Screen::offset().x) - 1;
  ASSERT_GT(bar, 10);
  int negros = 0;
  for (int y = 0; y < 1333; ++y)
    for (int x = 0; x < bar; ++x) negros += (tall[static_cast<size_t>(y * 1013 + x)] & 0xFFFFFF) == 0;
  EXPECT_EQ(negros, 0);
}

TEST_F(DisposicionTest, FullScreenOnAWideWindowGrowsTheFieldToTheWindowHeight) {
  Pantalla(1920, 1080);
  const float antes = Screen::scale();
  Press("btnPantallaCompleta");
  Frames(30);
  EXPECT_TRUE(D()->completo());
  EXPECT_FALSE(Obj("PanelPrincipal")->activeSelf());
  EXPECT_GT(Screen::scale(), antes * 1.1f);
  // The field's frame spans the window's height.
  const Vec2 arriba = Screen::CanvasToScreen({540, 1250 + 522}), abajo = Screen::CanvasToScreen({540, 1250 - 522});
  EXPECT_NEAR(arriba.y, 0, 2);
  EXPECT_NEAR(abajo.y, 1080, 2);
  EXPECT_NEAR(arriba.x, 960, 2) << "centred";
  Press("btnPantallaCompleta");
  Frames(30);
  EXPECT_FALSE(D()->completo());
  EXPECT_FLOAT_EQ(Screen::scale(), antes);
}

}  // namespace
}  // namespace tav::test
