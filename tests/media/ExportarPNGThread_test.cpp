// The transparent PNG export over the real editor: the picture's alpha,
// size, crop and stickers, the album numbering, the messages, and that the
// screen is left as it was. The encode and write run on a worker thread.
#include <SDL.h>

#include <filesystem>

#include "data/ManejadorDatos.h"
#include "data/ObjetoDragable.h"
#include "editor/EditorFixture.h"
#include "media/ExportarPNG.h"
#include "platform/anim/Animator.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/PngCodec.h"
#include "platform/render/Renderer.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace tav::test {
namespace {

// Exports the character through the editor's own panel and judges the PNG by its decoded pixels.
// Exportar drives the panel and keeps running frames until the worker is done; Ultima then decodes
// the last picture the gallery received and Alpha samples it. The gallery set as current decides
// the outcome: one in memory, one writing to a folder, or one that refuses each save. Gallery and
// permission are shared by the whole process, so TearDown clears them, after waiting for the
// worker.
class FailingGallery : public GalleryService {
 public:
  Status SavePicture(const std::string&, const std::string&, const std::vector<uint8_t>&) override {
    return Fail("disk full");
  }
  std::string AlbumDir(const std::string&) const override { return {}; }
};

class ExportarPNGTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    auto g = std::make_unique<MemoryGallery>();
    // The plain pointer is taken before ownership moves away. It holds only while this gallery is
    // the current one.
    gallery = g.get();
    GalleryService::SetCurrent(std::move(g));
    StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(true));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<Renderer>(sdl_);
    ex = ExportarPNG::Find();
    ASSERT_NE(ex, nullptr);
  }
  void TearDown() override {
    // An export may still be running when a test ends early, and it must finish before the scene
    // and the gallery it works with go away.
    if (ex) ex->esperarExportacion();
    EditorTest::TearDown();
    // Taken down in reverse order of creation: the Renderer uses sdl_, which in turn draws on
    // surface_.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    GalleryService::SetCurrent(nullptr);
    StoragePermission::SetCurrent(nullptr);
  }
  // Sets a definite value instead of pressing, so the result does not depend on how an earlier
  // export left the toggle.
  static void Set(const char* toggle, bool on) { Obj(toggle)->GetComponent<Toggle>()->SetIsOn(on); }
  static std::string Line(const char* linea) {
    GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(Obj("panelConfirmacion"), linea);
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // Opens the panel, sets the toggles, exports, waits for the worker and the
  // message.
  void Exportar(bool stickers, bool grande, bool recortar) {
    Press("btnMenu");
    Press("btnMenuExportPng");
    Set("tgConStickers", stickers);
    Set("tg2048", grande);
    Set("tgRecortar", recortar);
    Press("btnExportar");
    // The worker needs real time, which simulated frames do not give it, hence the delay; the
    // frames let the editor take up the result. The limit of 3000 rounds makes a stuck export fail
    // the check below instead of hanging the run.
    for (int i = 0; i < 3000 && ex->exportando(); ++i) {
      SDL_Delay(1);
      Frames(1);
    }
    ASSERT_FALSE(ex->exportando());
    Frames(50);  // a message waits for a message panel still closing (0.7 s)
  }
  imaging::RgbaImage Ultima() {
    imaging::RgbaImage img;
    std::string err;
    EXPECT_FALSE(gallery->saved.empty());
    // EXPECT does not end the function, and back() on an empty vector is undefined, so an empty
    // picture is returned instead.
    if (gallery->saved.empty()) return img;
    const auto& b = gallery->saved.back().bytes;
    EXPECT_TRUE(imaging::DecodeImage(b.data(), b.size(), img, err)) << err;
    return img;
  }
  static int Alpha(const imaging::RgbaImage& img, int x, int y) {
    // Rows follow each other with four bytes a pixel, alpha last. In a picture 1024 wide, (5, 5)
    // gives (5 * 1024 + 5) * 4 + 3 = 20503. The point is not checked, so it must lie inside the
    // picture.
    return img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4 + 3];
  }
  // A sticker in the field's top-left corner, where the character is not.
  void PonerSticker() {
    cj->colocarObjetoDragrable({std::make_shared<ObjetoDragable>(120.0f, 1650.0f, "broche_0")});
    Frames(1);
  }

  MemoryGallery* gallery = nullptr;
  ExportarPNG* ex = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(ExportarPNGTest, CharacterWithoutBackgroundOpaqueOnTransparentAtBothSizes) {
  // The field on screen shows the sky behind the character.
  for (int lado : {1024, 2048}) {
    SCOPED_TRACE(lado);
    Exportar(true, lado == 2048, false);
    imaging::RgbaImage img = Ultima();
    ASSERT_EQ(img.width, lado);
    ASSERT_EQ(img.height, lado);
    const int k = lado / 1024;
    for (auto [x, y] : {std::pair{5, 5}, {1018, 5}, {5, 1018}, {100, 600}, {900, 300}})
      EXPECT_EQ(Alpha(img, x * k, y * k), 0) << "background at " << x << "," << y;
    for (auto [x, y] : {std::pair{512, 450}, {512, 700}, {512, 200}})
      EXPECT_EQ(Alpha(img, x * k, y * k), 255) << "face, shirt, hair at " << x << "," << y;
    EXPECT_EQ(Line("texto1"), "PNG SAVED!");
    EXPECT_EQ(Line("texto2"), "Saved in Tavrelo as " + gallery->saved.back().fileName);
    EXPECT_FALSE(Obj("panelExportar")->activeSelf()) << "the panel closes once saved";
    Press("btnCerrarConfirmacion");
  }
  ASSERT_EQ(gallery->saved.size(), 2u);
  EXPECT_EQ(gallery->saved[0].album, "Tavrelo");
  EXPECT_EQ(gallery->saved[0].fileName, "character0.png");
  EXPECT_EQ(gallery->saved[1].fileName, "character1.png");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 0) << "exports leave the pictures' counter alone";
}

// Where the gallery also hands the file to the user (the browser's
// Downloads), the message says so under the album's name.
TEST_F(ExportarPNGTest, WhereTheGalleryAlsoHandsOverACopyTheMessageSaysWhere) {
  gallery->copies = CopiesTo::Downloads;
  Exportar(true, false, false);
  ASSERT_EQ(gallery->saved.size(), 1u);
  EXPECT_EQ(Line("texto2"), "Saved in Tavrelo as character0.png\nA copy is in your Downloads.");
}

TEST_F(ExportarPNGTest, CropKeepsTheDrawnPixelsWithAMargin) {
  // An uncropped export at 1024 serves as the measure for both cropped sizes.
  Exportar(true, false, false);
  const imaging::PixelRect entero = imaging::OpaqueBounds(Ultima());
  ASSERT_FALSE(entero.empty());
  for (int lado : {1024, 2048}) {
    SCOPED_TRACE(lado);
    Exportar(true, lado == 2048, true);
    imaging::RgbaImage img = Ultima();
    // The margin grows with the picture: 16 pixels at 1024 and 32 at 2048, while `k` turns the
    // measured bounds into 1 or 2 times their size.
    const int margen = lado / 64, k = lado / 1024;
    EXPECT_LT(img.width, lado);
    const imaging::PixelRect r = imaging::OpaqueBounds(img);
    // The drawn pixels sit `margen` from every edge the picture left room for.
    EXPECT_EQ(r.x, std::min(margen, entero.x * k));
    // A drawing closer to the edge than the margin keeps just the room it had. With entero.y at 4,
    // the large picture has 8 pixels above the drawing, so 8 is expected and not 32.
    EXPECT_EQ(r.y, std::min(margen, entero.y * k));
    EXPECT_EQ(img.width - (r.x + r.w), std::min(margen, lado - (entero.x + entero.w) * k));
    EXPECT_EQ(img.height - (r.y + r.h), std::min(margen, lado - (entero.y + entero.h) * k));
    // The width may be off by two pixels of the small picture, which is 2 at 1024 and 4 at 2048.
    EXPECT_NEAR(r.w, entero.w * k, 2 * k) << "the same character, only cut";
  }
}

TEST_F(ExportarPNGTest, PanelOpensFromTheMenuPausesTheLoopsAndEscapeCloses) {
  // A lambda, so the animator is read afresh before and after the panel closes.
  auto cicloo = [] { return Obj("ojos")->GetComponent<Animator>()->GetBool("Cicloo"); };
  Press("btnMenu");
  Press("btnMenuExportPng");
  EXPECT_FALSE(Obj("panelMenu")->activeSelf());
  EXPECT_TRUE(Obj("panelExportar")->activeSelf());
  EXPECT_FALSE(cicloo()) << "the blink waits, so the export shows open eyes";
  Input::BeginFrame();
  Input::AddKey(Key::Escape);
  Frames(1);
  // Ends the frame that held the key, so Escape is not seen a second time.
  Input::BeginFrame();
  EXPECT_FALSE(Obj("panelExportar")->activeSelf());
  EXPECT_TRUE(cicloo());
  EXPECT_TRUE(gallery->saved.empty()) << "closing exports nothing";
}

TEST_F(ExportarPNGTest, AMessageClosingWhenTheNextExportEndsDoesNotTakeItsNewsAlong) {
  Exportar(true, false, false);
  Press("btnCerrarConfirmacion");  // hidden 0.7 s later
  // Starts the next export at different moments of the message's closing: at once, after about
  // 0.17 s and after about 0.63 s, all before the hiding at 0.7 s.
  for (int frames : {0, 10, 38}) {
    SCOPED_TRACE(frames);
    Frames(frames);
    Exportar(true, false, false);
    // Goes well past the old hiding, so a late one would have taken the new message with it by
    // now.
    Frames(60);
    EXPECT_TRUE(Obj("panelConfirmacion")->activeInHierarchy());
    EXPECT_EQ(Line("texto2"), "Saved in Tavrelo as " + ex->ultimoArchivo());
    Press("btnCerrarConfirmacion");
  }
}

TEST_F(ExportarPNGTest, StickersOnlyWithTheirToggle) {
  PonerSticker();
  // The field begins at x = 28 and its top edge is at 738 + 1024 = 1762, with y growing upwards.
  // The picture counts from its own top left corner, which puts the sticker at (92, 112).
  const int x = (120 - 28), y = (1762 - 1650);  // the sticker's centre in the picture
  Exportar(false, false, false);
  EXPECT_EQ(Alpha(Ultima(), x, y), 0) << "no stickers when asked for none";
  Press("btnCerrarConfirmacion");
  Exportar(true, false, false);
  // The same point is opaque here, which also proves that the transparent result above was read in
  // the right place.
  EXPECT_EQ(Alpha(Ultima(), x, y), 255) << "the sticker is drawn";
}

TEST_F(ExportarPNGTest, TheScreenIsNeitherDrawnToNorChanged) {
  PonerSticker();
  Press("btnMenu");
  Press("btnMenuExportPng");
  Set("tg2048", true);
  Frames(2);
  renderer_->DrawScene(Scene::Current());
  std::vector<uint8_t> antes, despues, campoAntes, campoDespues;
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1080, 1920, antes));
  // The field is read on its own as well, because the full screen will differ once the button's
  // label changes.
  ASSERT_TRUE(renderer_->ReadPixels(28, 738, 1024, 1024, campoAntes));
  ex->exportar();  // outside a frame: the screen is not drawn again by the read below
  ASSERT_TRUE(ex->exportando());
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::scale(), 1.0f) << "the screen's mapping is back";
  // No DrawScene comes between the two reads, so any difference would have to come from the export
  // itself.
  ASSERT_TRUE(renderer_->ReadPixels(0, 0, 1080, 1920, despues));
  EXPECT_TRUE(antes == despues) << "nothing was drawn on the screen";
  // The next frame (only the export button's label has changed) draws the
  // field as before: clips, target and stand-ins are the screen's again.
  renderer_->DrawScene(Scene::Current());
  ASSERT_TRUE(renderer_->ReadPixels(28, 738, 1024, 1024, campoDespues));
  EXPECT_TRUE(campoAntes == campoDespues) << "the field draws as before";
  // The picture reaches the gallery only when the worker is done, so Ultima has to wait for it.
  ex->esperarExportacion();
  EXPECT_EQ(Ultima().width, 2048);
}

// Pictures taken before do not move the exports' numbers: the first export
// is character0.png, the next character1.png.
TEST_F(ExportarPNGTest, ExportsAreNumberedOnTheirOwnFromZero) {
  ASSERT_TRUE(ManejadorDatos::Instance().aumentarIndiceFotos(5));
  Exportar(true, false, false);
  Press("btnCerrarConfirmacion");
  Exportar(true, false, false);
  ASSERT_EQ(gallery->saved.size(), 2u);
  EXPECT_EQ(gallery->saved[0].fileName, "character0.png");
  EXPECT_EQ(gallery->saved[1].fileName, "character1.png");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 5);
}

TEST_F(ExportarPNGTest, AlbumFilesAreNeverReplacedAndFailuresAreTold) {
  test::TempDir album;
  GalleryService::SetCurrent(std::make_unique<DesktopGallery>(album.path()));
  ASSERT_TRUE(files::WriteFileAtomic(album / "character0.png", {1, 2, 3}));
  Exportar(true, false, false);
  EXPECT_EQ(ex->ultimoArchivo(), "character1.png");
  auto viejo = files::ReadWholeFile(album / "character0.png");
  ASSERT_TRUE(viejo);
  EXPECT_EQ(viejo->size(), 3u) << "an earlier file keeps its bytes";
  auto png = files::ReadWholeFile(album / "character1.png");
  ASSERT_TRUE(png);
  auto h = imaging::ReadImageHeader(png->data(), png->size());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->format, imaging::ImageFormat::Png);
  size_t archivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(album.path())) archivos += e.is_regular_file();
  EXPECT_EQ(archivos, 2u) << "no temporary file is left behind";
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 0) << "exports have their own numbers";
  Press("btnCerrarConfirmacion");

  GalleryService::SetCurrent(std::make_unique<FailingGallery>());
  Exportar(true, false, false);
  EXPECT_EQ(Line("texto1"), "EXPORT FAILED");
  EXPECT_TRUE(Obj("panelExportar")->activeSelf()) << "the panel stays for another try";
  EXPECT_EQ(Obj("textoExportar")->GetComponent<Text>()->text, "Export");
  Press("btnCerrarConfirmacion");

  StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(false));
  const int n = *ManejadorDatos::Instance().ObtenerIndiceFotos();
  Exportar(true, false, false);
  EXPECT_EQ(Line("texto1"), "NOT PERMISSION FOR THIS");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), n) << "no number is used up";
}

}  // namespace
}  // namespace tav::test
