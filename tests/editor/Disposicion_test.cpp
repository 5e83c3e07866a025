// The editor's layouts: the portrait one on a tall window, the wide one on a
// window wider than tall (no bars, every moved object back in place on a
// tall window again), a portrait window taller than the canvas, full screen
// on a wide and on a tall window, and the
// letterbox pattern drawn without seams.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "editor/DisposicionEditor.h"
#include "editor/EditorFixture.h"
#include "editor/MedidaPersonaje.h"
#include "platform/input/core/Input.h"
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
  // What the character covers on the screen, in pixels (x right, y down).
  static RectoMundo EnPantalla(const RectoMundo& mundo) {
    RectoMundo r;
    r.Incluir(Screen::CanvasToScreen(mundo.min));
    r.Incluir(Screen::CanvasToScreen(mundo.max));
    return r;
  }
  static RectoMundo Personaje() { return EnPantalla(MedirPersonaje(Obj("personaje"), {"fondo"}, Obj("ObjetosDrag"))); }
  static RectoMundo RectoDe(const std::string& name) {
    const Transform& t = Obj(name)->transform();
    RectoMundo m;
    const Vec3 a = t.WorldMatrix().Apply({t.RectMin().x, t.RectMin().y, 0});
    const Vec3 b = t.WorldMatrix().Apply({t.RectMin().x + t.size().x, t.RectMin().y + t.size().y, 0});
    m.Incluir({a.x, a.y});
    m.Incluir({b.x, b.y});
    return EnPantalla(m);
  }
  static bool Dentro(const RectoMundo& r, float w, float h) {
    return r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= w + 0.5f && r.max.y <= h + 0.5f;
  }
  // A finger tap at a screen point, then the frames of the animation.
  static void Tocar(Vec2 px) {
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Began, px);
    Frames(1);
    Input::BeginFrame();
    Input::TouchEvent(0, TouchPhase::Ended, px);
    Frames(30);
  }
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
  EXPECT_EQ(Obj("panelConfirmar")->transform().localScale(), Vec3(1, 1, 1)) << "a small dialog at full size";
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

TEST_F(DisposicionTest, FullScreenOnATallWindowGrowsTheCharacterAndKeepsItAndTheExitButtonInSight) {
  struct Caso {
    int w, h;
    bool ancho;   // wings, pigtails and a sticker: as wide as a character gets
    float crece;  // the least growth of the character's drawn size
  };
  const SpritePtr sinAlas = Obj("alas")->GetComponent<Image>()->sprite;
  for (const Caso c : {Caso{540, 960, false, 1.5f}, Caso{1080, 1920, false, 1.5f}, Caso{1000, 1100, false, 1.15f},
                       Caso{540, 960, true, 1.0f}, Caso{1080, 1920, true, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.ancho ? " wide character" : ""));
    Obj("alas")->GetComponent<Image>()->sprite = sinAlas;
    Pantalla(c.w, c.h);
    if (c.ancho) {
      Obj("alas")->GetComponent<Image>()->sprite = Resources::LoadSprite("Sprites/alas/alasCompra_0");
      Obj("colitas")->GetComponent<Image>()->sprite = Resources::LoadSprite("Sprites/colitas/colitasCompra_0");
      Open("broche");
      Press("broche_2");
    }
    const Vec3 salidaPropia = Obj("btnPantallaCompleta")->transform().localPosition();
    const RectoMundo antes = Personaje();
    Press("btnPantallaCompleta");
    Frames(30);
    ASSERT_TRUE(D()->completo());
    const RectoMundo dentro = Personaje();
    EXPECT_TRUE(Dentro(dentro, static_cast<float>(c.w), static_cast<float>(c.h)))
        << "character at " << dentro.min.x << "," << dentro.min.y << " - " << dentro.max.x << "," << dentro.max.y;
    const float crecio = (dentro.max.y - dentro.min.y) / (antes.max.y - antes.min.y);
    EXPECT_GE(crecio, c.crece);
    // The exit button lies in the window and on the field in sight, and a
    // tap on it leaves full screen.
    RectoMundo salida = RectoDe("btnPantallaCompleta");
    EXPECT_TRUE(Dentro(salida, static_cast<float>(c.w), static_cast<float>(c.h)))
        << "exit button at " << salida.min.x << "," << salida.min.y;
    const RectoMundo campo = EnPantalla(D()->campoVisible());
    EXPECT_TRUE(salida.min.x >= campo.min.x && salida.max.x <= campo.max.x && salida.min.y >= campo.min.y);
    // Nothing of the top bar covers the field in sight.
    EXPECT_LE(RectoDe("barraSuperior").max.y, campo.min.y + 0.5f);
    if (!c.ancho) {
      // Wings put on in full screen (a roll can do it): the view widens at once.
      Obj("alas")->GetComponent<Image>()->sprite = Resources::LoadSprite("Sprites/alas/alasCompra_0");
      Frames(1);
      const RectoMundo alas = Personaje();
      EXPECT_TRUE(Dentro(alas, static_cast<float>(c.w), static_cast<float>(c.h))) << "with wings";
      EXPECT_GT(alas.max.x - alas.min.x, dentro.max.x - dentro.min.x);
      const RectoMundo fuera = RectoDe("btnPantallaCompleta");
      EXPECT_TRUE(Dentro(fuera, static_cast<float>(c.w), static_cast<float>(c.h))) << "exit button with wings";
      salida = fuera;
    }
    Tocar({(salida.min.x + salida.max.x) / 2, (salida.min.y + salida.max.y) / 2});
    EXPECT_FALSE(D()->completo());
    EXPECT_TRUE(Obj("PanelPrincipal")->activeSelf());
    EXPECT_EQ(Obj("btnPantallaCompleta")->transform().localPosition(), salidaPropia);
    EXPECT_EQ(Obj("barraSuperior")->transform().localPosition(), Vec3(0, 881, 0));
    EXPECT_EQ(Screen::areaSize(), Vec2(1080, 1920));
  }
}

// In a wide window the open category panel reaches down to the foot of the
// character field, also while the swatch row shortens it, and each panel
// gets exactly its own rectangles back in a tall window with the row closed.
TEST_F(DisposicionTest, AWideWindowLengthensThePanelsAndTheSwatchRowStillShortensThem) {
  struct Rects {
    Vec3 panel, viewport;
    Vec2 panelSize, viewportSize;
    float top;  // world y of the viewport's top edge
  };
  auto rects = [] {
    GameObject* p = Obj("ScrollRectOpcionescabelloFrente");
    GameObject* v = p->FindChild("Viewport");
    const Transform& t = v->transform();
    return Rects{p->transform().localPosition(), t.localPosition(), p->transform().size(), t.size(),
                 t.WorldMatrix().Apply({0, t.RectMin().y + t.size().y, 0}).y};
  };
  auto bottom = [](const char* name) {
    const Transform& t = Obj(name)->transform();
    return t.WorldMatrix().Apply({0, t.RectMin().y, 0}).y;
  };
  Open("cabelloFrente");
  const Rects own = rects();
  Pantalla(1920, 1080);
  const Rects wide = rects();
  EXPECT_GE(wide.panelSize.y, own.panelSize.y + 400) << "more rows in sight";
  EXPECT_NEAR(bottom("ScrollRectOpcionescabelloFrente"), bottom("campoPersonaje"), 20) << "down to the field's foot";
  Press("btnColor");
  ASSERT_TRUE(Obj("panelColores")->activeInHierarchy());
  EXPECT_LE(rects().top, bottom("panelColores")) << "the entries start below the swatches";
  EXPECT_NEAR(bottom("ScrollRectOpcionescabelloFrente"), bottom("campoPersonaje"), 20);
  Pantalla(1080, 1920);
  EXPECT_LE(rects().top, bottom("panelColores")) << "tall again, still below the swatches";
  Press("btnColor");
  ASSERT_FALSE(Obj("panelColores")->activeInHierarchy());
  const Rects back = rects();
  EXPECT_EQ(back.panel, own.panel);
  EXPECT_EQ(back.panelSize, own.panelSize);
  EXPECT_EQ(back.viewport, own.viewport);
  EXPECT_EQ(back.viewportSize, own.viewportSize);
}

// A phone taller than 9:16 (and a tall desktop window): the top bar at the
// window's top edge, the open panel, the colour picker and a dialog's
// backdrop down to its bottom edge, nothing outside the window; from one
// tall size to another and back to 9:16 everything returns to its place.
TEST_F(DisposicionTest, APortraitWindowTallerThanTheCanvasUsesItsHeight) {
  auto bottom = [](const char* name) { return RectoDe(name).max.y; };
  Open("cabelloFrente");
  const Transform& panel = Obj("ScrollRectOpcionescabelloFrente")->transform();
  const Vec3 ownPanel = panel.localPosition();
  const Vec2 ownSize = panel.size();
  const Vec3 ownPicker = Obj("selectorColor")->transform().localPosition();
  for (const auto& [iw, ih] : {std::pair{780, 1688}, std::pair{360, 800}, std::pair{412, 915}, std::pair{540, 1170}}) {
    SCOPED_TRACE(std::to_string(iw) + "x" + std::to_string(ih));
    Pantalla(iw, ih);
    const float w = static_cast<float>(iw), h = static_cast<float>(ih);
    const float px = w / 1080;  // pixels per canvas unit
    EXPECT_NEAR(Screen::scale(), px, 1e-4f) << "the canvas's width fills the window";
    EXPECT_NEAR(RectoDe("barraSuperior").min.y, 0, 1) << "top bar at the top edge";
    const RectoMundo p = RectoDe("ScrollRectOpcionescabelloFrente");
    EXPECT_TRUE(Dentro(p, w, h));
    EXPECT_GE(p.max.y, h - 10 * px) << "panel down to the bottom edge";
    EXPECT_GE(panel.size().y, ownSize.y + 0.9f * (h / px - 1920)) << "the panel takes the height";
    for (const char* shown : {"barraSuperior", "campoPersonaje", "barraCategorias", "herramientas"})
      EXPECT_TRUE(Dentro(RectoDe(shown), w, h)) << shown;
    Press("btnColor");
    Press("btnPicker");
    ASSERT_TRUE(Obj("selectorColor")->activeInHierarchy());
    EXPECT_TRUE(Dentro(RectoDe("selectorColor"), w, h));
    EXPECT_GE(bottom("selectorColor"), h - 10 * px) << "picker at the bottom edge";
    Press("btnCerrarPicker");
    Press("btnColor");
    ASSERT_FALSE(Obj("panelColores")->activeInHierarchy());
    cj->cambioMenu("save");
    Frames(20);
    const RectoMundo fondo = RectoDe("panelConfirmar");
    EXPECT_LE(fondo.min.y, 0.5f);
    EXPECT_GE(fondo.max.y, h - 0.5f) << "the backdrop covers the window";
    const Vec3 marco = Obj("panelConfirmar")->FindChild("marco")->transform().position();
    EXPECT_NEAR(Screen::CanvasToScreen({marco.x, marco.y}).y, h / 2.0f, 0.15f * h) << "the dialog near the middle";
    cj->cerrarPanel();
    Frames(30);
  }
  Pantalla(540, 960);
  EXPECT_EQ(panel.localPosition(), ownPanel);
  EXPECT_EQ(panel.size(), ownSize);
  EXPECT_EQ(Obj("selectorColor")->transform().localPosition(), ownPicker);
  EXPECT_EQ(Obj("panelConfirmar")->transform().size(), Vec2(1080, 1920));
}

// A window turned from tall to wide and back while in full screen: each
// shape gets its own full screen, and leaving it puts everything back.
TEST_F(DisposicionTest, TurningTheWindowInFullScreenKeepsEachShapesOwnFullScreen) {
  const Vec3 salida = Obj("btnPantallaCompleta")->transform().localPosition();
  const Vec3 barra = Obj("barraSuperior")->transform().localPosition();
  Pantalla(540, 960);
  Press("btnPantallaCompleta");
  Frames(30);
  ASSERT_NE(Obj("btnPantallaCompleta")->transform().localPosition(), salida) << "pinned to the field in sight";
  Pantalla(1920, 1080);
  EXPECT_TRUE(D()->completo());
  EXPECT_EQ(Obj("btnPantallaCompleta")->transform().localPosition(), salida) << "the wide full screen shows the field";
  EXPECT_EQ(Obj("barraSuperior")->transform().localPosition(), barra);
  EXPECT_NEAR(Screen::CanvasToScreen({540, 1250 + 522}).y, 0, 2) << "the field spans the window's height";
  Pantalla(540, 960);
  EXPECT_TRUE(Dentro(RectoDe("btnPantallaCompleta"), 540, 960));
  EXPECT_TRUE(Dentro(Personaje(), 540, 960));
  Press("btnPantallaCompleta");
  Frames(30);
  EXPECT_EQ(Obj("btnPantallaCompleta")->transform().localPosition(), salida);
  EXPECT_EQ(Obj("barraSuperior")->transform().localPosition(), barra);
  EXPECT_EQ(Screen::areaSize(), Vec2(1080, 1920));
}

}  // namespace
}  // namespace tav::test
