// Pictures: the capture square, real captures of the drawn editor by kind,
// the photo counter, the storage permission and the info panel.
#include "media/PNGUploader.h"

#include <SDL.h>

#include <tuple>

#include "data/ManejadorDatos.h"
#include "editor/EditorFixture.h"
#include "media/CuadroCaptura.h"
#include "platform/anim/Animator.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/GifRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"

namespace tav::test {
namespace {

// Tests picture taking, from the arithmetic of the capture square to the bytes that reach the
// gallery or the data folder. The first two tests call the square functions with plain numbers and
// need no scene. The others run the editor over an SDL software renderer: a press or a direct call
// starts a capture, frames are run past its delay, and the result is read from the test doubles,
// the files and the info panel. The services own the doubles; the fixture's plain pointers are
// good only until those are replaced.
TEST(CuadroCapturaTest, SquareOfEveryScreenSize) {
  // The left edge and the width follow W / 1080, the lower edge H / 1920. For 1200 × 1600 that
  // gives 28 × 1.1111 = 31.11, 738 × 0.8333 = 615 and a side of 1137.78; 615 + 1137.78 passes
  // 1600, so the height is held to 1600 - 615 = 985. Texture sizes are the nearest whole pixels:
  // 682.67 gives 683, 1365.33 gives 1365.
  struct Caso {
    int W, H;
    float x, y, ancho, alto;
    int texAncho, texAlto;
  } casos[] = {
      {1080, 1920, 28, 738, 1024, 1024, 1024, 1024},
      {720, 1280, 18.6666f, 492, 682.6666f, 682.6666f, 683, 683},
      {1200, 1600, 31.1111f, 615, 1137.7778f, 985, 1138, 985},  // shorter than 9:16: cut at the top
      {1440, 2560, 37.3333f, 984, 1365.3333f, 1365.3333f, 1365, 1365},
      {540, 960, 14, 369, 512, 512, 512, 512},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    media::CuadroCaptura q = media::CalcularCuadroCaptura(c.W, c.H);
    EXPECT_NEAR(q.x, c.x, 1e-3);
    EXPECT_NEAR(q.y, c.y, 1e-3);
    EXPECT_NEAR(q.ancho, c.ancho, 1e-3);
    EXPECT_NEAR(q.alto, c.alto, 1e-3);
    EXPECT_EQ(q.texAncho, c.texAncho);
    EXPECT_EQ(q.texAlto, c.texAlto);
    EXPECT_LE(q.py + q.texAlto, c.H) << "the picture ends inside the screen";
    EXPECT_LE(q.px + q.texAncho, c.W);
  }
  EXPECT_EQ(media::CalcularCuadroCaptura(1215, 2160).texAncho, 1152);
}

TEST(CuadroCapturaTest, LetterboxedCanvasGivesTheCharacterField) {
  // A canvas filling the screen: the same square as above.
  for (auto [W, H] : {std::pair{1080, 1920}, std::pair{720, 1280}, std::pair{540, 960}}) {
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const float s = std::min(w / 1080.0f, h / 1920.0f);
    const media::CuadroCaptura a = media::CalcularCuadroCaptura(W, H);
    const media::CuadroCaptura b = media::CuadroCapturaEnLienzo(W, H, s, (w - 1080 * s) * 0.5f, (h - 1920 * s) * 0.5f);
    EXPECT_EQ(std::tie(a.px, a.py, a.texAncho, a.texAlto), std::tie(b.px, b.py, b.texAncho, b.texAlto)) << W;
  }
  // 1200 × 1600: the canvas is 900 × 1600 with 150-pixel bars; the field is
  // 1024 × 5/6 canvas units square, 23.3 pixels into the canvas, its lower
  // edge 615 pixels up.
  const float s = 1600.0f / 1920.0f;
  media::CuadroCaptura c = media::CuadroCapturaEnLienzo(1200, 1600, s, 150, 0);
  EXPECT_NEAR(c.x, 150 + 23.3333f, 1e-3);
  EXPECT_NEAR(c.y, 615, 1e-3);
  EXPECT_EQ(c.texAncho, 853);
  EXPECT_EQ(c.texAlto, 853);
  // 1080 × 2400: bars above and below; the square moves up by the lower bar.
  c = media::CuadroCapturaEnLienzo(1080, 2400, 1, 0, 240);
  EXPECT_EQ(std::tie(c.px, c.py, c.texAncho, c.texAlto), std::tuple(28, 738 + 240, 1024, 1024));
  // 1080 × 2340, taller than 9:16 and shown without bars: the canvas's top
  // edge at the screen's, its lower edge 420 pixels up; the field keeps its
  // place from the top.
  c = media::CuadroCapturaEnLienzo(1080, 2340, 1, 0, 0);
  EXPECT_EQ(std::tie(c.px, c.py, c.texAncho, c.texAlto), std::tuple(28, 738 + 420, 1024, 1024));
}

// The editor drawn by a software renderer on a screen of the asked size,
// with the gallery, permission and share sheet replaced by test doubles.
class CapturaImagenTest : public EditorTest {
 protected:
  // Each plain pointer is taken before its double is moved into the service, since the unique_ptr
  // is empty afterwards. A failed ASSERT here keeps the test body from running, so the tests use
  // up unchecked.
  void SetUp() override {
    EditorTest::SetUp();
    files::SetDataFolder(dir_.path());
    auto g = std::make_unique<MemoryGallery>();
    gallery = g.get();
    GalleryService::SetCurrent(std::move(g));
    StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(true));
    auto s = std::make_unique<RecordingShareSheet>();
    share = s.get();
    ShareSheet::SetCurrent(std::move(s));
    MakeScreen(1080, 1920);
    up = PNGUploader::Find();
    ASSERT_NE(up, nullptr);
  }
  // Runs after a failed SetUp too, hence the null checks. The Renderer goes before the SDL
  // renderer it draws through, and that one before the surface it draws into.
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    GalleryService::SetCurrent(nullptr);
    StoragePermission::SetCurrent(nullptr);
    ShareSheet::SetCurrent(nullptr);
    EditorTest::TearDown();
  }
  // Also called in the middle of a test to change the screen, so it first frees the old one in
  // TearDown's order. Screen gets the surface's size, so that layout and captured pixels agree.
  void MakeScreen(int w, int h) {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    Screen::SetSize(w, h);
    renderer_ = std::make_unique<Renderer>(sdl_);
  }
  // Runs frames until `seconds` of scene time have passed.
  static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 2); }
  // Gives a fixed marker when the panel, the line or its Text is missing, so that a comparison
  // fails with a readable value and nothing null is followed.
  static std::string Line(const char* linea) {
    GameObject* panel = Obj("infoGuardado");
    GameObject* go = panel ? EncontrarObjetoInactivo::EncontrarObjeto(panel, linea) : nullptr;
    Text* t = go ? go->GetComponent<Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  static bool Cicloo(const char* slot) { return Obj(slot)->GetComponent<Animator>()->GetBool("Cicloo"); }
  static std::pair<int, int> JpegSize(const std::vector<uint8_t>& b) {
    auto h = imaging::ReadImageHeader(b.data(), b.size());
    return h ? std::pair{h->width, h->height} : std::pair{0, 0};
  }

  MemoryGallery* gallery = nullptr;
  RecordingShareSheet* share = nullptr;
  PNGUploader* up = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(CapturaImagenTest, PictureButtonSavesNumberedGalleryPicturesAtEveryScreenSize) {
  struct Caso {
    int W, H, w, h;
  } casos[] = {{1080, 1920, 1024, 1024},
               {720, 1280, 683, 683},
               {540, 960, 512, 512},
               {1200, 1600, 853, 853}};  // letterboxed: the field only
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    MakeScreen(c.W, c.H);
    Press("btnFoto");
    EXPECT_FALSE(Obj("botones")->activeSelf());
    EXPECT_FALSE(Obj("PanelPrincipal")->activeSelf());
    EXPECT_TRUE(Obj("objetosItems")->activeSelf());
    EXPECT_EQ(Obj("textomostrar")->GetComponent<Text>()->text, "Please wait, do not touch any button");
    EXPECT_FALSE(Cicloo("ojos") || Cicloo("sclera") || Cicloo("alas")) << "the loops pause for the picture";
    Wait(1.8f);
    EXPECT_EQ(gallery->saved.size(), i) << "nothing is taken before two seconds";
    Wait(0.3f);
    ASSERT_EQ(gallery->saved.size(), i + 1);
    EXPECT_EQ(gallery->saved[i].album, "Tavrelo");
    EXPECT_EQ(gallery->saved[i].fileName, "capture" + std::to_string(i) + ".JPG");
    EXPECT_EQ(JpegSize(gallery->saved[i].bytes), std::pair(c.w, c.h));
    EXPECT_TRUE(Obj("botones")->activeSelf() && Obj("PanelPrincipal")->activeSelf());
    EXPECT_FALSE(Obj("objetosItems")->activeSelf());
    EXPECT_TRUE(Cicloo("ojos") && Cicloo("sclera") && Cicloo("alas"));
    EXPECT_TRUE(Obj("infoGuardado")->activeSelf());
    EXPECT_EQ(Line("texto1"), "Saved successfully");
    EXPECT_EQ(Line("texto2"), "Save direction:Tavrelo");
    EXPECT_EQ(Obj("textomostrar")->GetComponent<Text>()->text, "Done");
    Press("btnCerrarInfoGuardado");
    EXPECT_FALSE(Obj("infoGuardado")->activeSelf());
  }
  // The picture is what the field shows: the top-left pixel of the capture
  // is the background's sky, not the frame, the bar above it or a letterbox bar.
  Press("btnFoto");
  Wait(2.1f);
  imaging::RgbaImage box;
  std::string e1;
  ASSERT_TRUE(imaging::DecodeImage(gallery->saved.back().bytes.data(), gallery->saved.back().bytes.size(), box, e1));
  EXPECT_GT(box.rgba[2], 200) << "letterboxed 1200 x 1600: blue sky at the top-left corner";
  EXPECT_FALSE(box.rgba[0] > 200 && box.rgba[1] < 150) << "letterboxed: not the pink top bar";
  MakeScreen(1080, 1920);
  Press("btnFoto");
  Wait(2.1f);
  imaging::RgbaImage img;
  std::string err;
  ASSERT_TRUE(imaging::DecodeImage(gallery->saved.back().bytes.data(), gallery->saved.back().bytes.size(), img, err));
  EXPECT_GT(img.rgba[2], 200) << "blue sky at the top-left corner";
  EXPECT_FALSE(img.rgba[0] > 200 && img.rgba[1] < 150) << "not the pink top bar";
}

// Where the gallery also hands the picture to the user (the browser's
// Downloads), the message names both places; a shared picture is not
// saved into the album and says nothing of a copy.
TEST_F(CapturaImagenTest, WhereTheGalleryAlsoHandsOverACopyTheMessageSaysWhere) {
  gallery->copies = CopiesTo::Downloads;
  Press("btnFoto");
  Wait(2.1f);
  ASSERT_EQ(gallery->saved.size(), 1u);
  EXPECT_EQ(Line("texto1"), "Saved successfully");
  EXPECT_EQ(Line("texto2"), "Save direction:Tavrelo\nA copy is in your Downloads.");
  Press("btnCerrarInfoGuardado");
  cj->cambioMenu("share");
  Frames(3);
  ASSERT_EQ(share->requests.size(), 1u);
  EXPECT_EQ(Line("texto2"), "Save direction:Tavrelo");
}

TEST_F(CapturaImagenTest, CounterSurvivesARestart) {
  Press("btnFoto");
  Wait(2.1f);
  // Stands for closing the app: the store is closed and opened again on the same folder, from
  // which the number has to come back. The fixture's up belongs to the cleared scene and is not
  // used after this.
  Scene::Current().Clear(true);
  PreferenceStore::CloseCurrent();
  ASSERT_TRUE(PreferenceStore::Open(dir_.path()));
  ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
  Frames(1);
  Press("btnFoto");
  Wait(2.1f);
  ASSERT_EQ(gallery->saved.size(), 2u);
  EXPECT_EQ(gallery->saved[1].fileName, "capture1.JPG");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 2);
}

TEST_F(CapturaImagenTest, RefusedPermissionSavesNothingAndSaysSo) {
  StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(false));
  Press("btnFoto");
  Wait(2.1f);
  EXPECT_TRUE(gallery->saved.empty());
  EXPECT_EQ(Line("texto1"), "NOT PERMISSION FOR THIS");
  EXPECT_EQ(Line("texto2"), "Go to your settings to set up storage permission");
  EXPECT_TRUE(Obj("botones")->activeSelf());
  EXPECT_TRUE(Cicloo("ojos"));
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 1) << "the number is used up all the same";
}

TEST_F(CapturaImagenTest, ThumbnailAndShareGoToTheDataFolder) {
  // The first argument is the kind, the second the file's stem: an icon is written to the data
  // folder as Ana.JPG, not to the gallery.
  up->capturarImagen("icon", "Ana");
  Wait(2.1f);
  const std::string icono = dir_ / "Ana.JPG";
  auto bytes = files::ReadWholeFile(icono);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(JpegSize(*bytes), std::pair(1024, 1024));
  EXPECT_EQ(Line("texto1"), "CHARACTER SAVED!");
  EXPECT_EQ(Line("texto2"), "Your character has been saved sucessfully");
  tav::SpritePtr sp = up->colocarIcono("Ana");
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp->rect, (RectI{0, 0, 1024, 1024}));
  EXPECT_EQ(up->colocarIcono("Nadie"), nullptr) << "a missing thumbnail gives no image";
  // The first three bytes open like a JPEG but no picture follows, so the file is found and read,
  // and still has to end in a null sprite.
  ASSERT_TRUE(files::WriteFileAtomic(dir_ / "Roto.JPG", {0xFF, 0xD8, 0xFF, 0x00, 0x01}));
  EXPECT_EQ(up->colocarIcono("Roto"), nullptr) << "an unreadable thumbnail gives no image";

  // Sharing: at the end of this frame, loops untouched, the request handed over.
  Press("btnCerrarInfoGuardado");
  up->administrarAnimaciones(true);
  up->enviarImagen();
  EXPECT_FALSE(Obj("botones")->activeSelf());
  // One frame is enough, since a share does not go through the two-second delay of the other
  // kinds.
  Frames(1);
  ASSERT_EQ(share->requests.size(), 1u);
  const ShareRequest& r = share->requests[0];
  EXPECT_EQ(r.subject, "share");
  EXPECT_EQ(r.text, "Here is my anime oc i made with: Tavrelo");
  EXPECT_EQ(r.title, "Dress up your anime oc!");
  EXPECT_EQ(r.file, dir_.path() + "/sendFile.JPG");
  EXPECT_TRUE(std::filesystem::exists(r.file));
  EXPECT_TRUE(Cicloo("ojos") && Cicloo("alas")) << "after a share the loops play again";
  EXPECT_EQ(Line("texto1"), "Saved successfully");
  EXPECT_TRUE(Obj("botones")->activeSelf());
}

TEST_F(CapturaImagenTest, SecondCaptureDuringTheWaitTakesOverKindAndStem) {
  up->capturarImagen("capture", "capture7");
  Wait(1.0f);
  up->capturarImagen("icon", "Bea");
  Wait(1.1f);  // the first timer fires: it writes under the second's stem and kind
  EXPECT_TRUE(gallery->saved.empty());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Bea.JPG"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "capture7.JPG"));
  // The second timer started about a second after the first, so it is still pending at the checks
  // above. This wait takes it past its own two seconds.
  Wait(1.1f);
  EXPECT_FALSE(up->capturando());
  EXPECT_TRUE(Obj("botones")->activeSelf());
}

// A new data folder that shares the Pictures folder counts from 0 again: a
// picture never replaces a file already in the album; the next free number
// is used and the counter moves past it.
TEST_F(CapturaImagenTest, APictureNeverReplacesAnEarlierOne) {
  TempDir album;
  GalleryService::SetCurrent(std::make_unique<DesktopGallery>(album.path()));
  ASSERT_TRUE(files::WriteFileAtomic(album / "capture0.JPG", {1, 2, 3}));
  ASSERT_TRUE(files::WriteFileAtomic(album / "capture1.JPG", {4, 5}));
  Press("btnFoto");
  Wait(2.1f);
  EXPECT_EQ(files::ReadWholeFile(album / "capture0.JPG")->size(), 3u);
  EXPECT_EQ(files::ReadWholeFile(album / "capture1.JPG")->size(), 2u);
  auto nueva = files::ReadWholeFile(album / "capture2.JPG");
  ASSERT_TRUE(nueva);
  EXPECT_EQ(JpegSize(*nueva), std::pair(1024, 1024));
  EXPECT_EQ(Line("texto1"), "Saved successfully");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 3) << "the counter moves past the number used";
  Press("btnCerrarInfoGuardado");
  Press("btnFoto");
  Wait(2.1f);
  EXPECT_TRUE(files::ReadWholeFile(album / "capture3.JPG"));
}

// The record is stored before its thumbnail is written: when only the
// thumbnail fails (a full disk), the character is said to be saved, and the
// thumbnail is made once there is room again.
TEST_F(CapturaImagenTest, AThumbnailThatCannotBeWrittenIsToldApartAndMadeLater) {
  const std::string lleno = dir_ / "Ana.JPG";
  std::filesystem::create_directory(lleno);  // stands in for a disk with no room for the file
  up->capturarImagen("icon", "Ana");
  Wait(2.1f);
  EXPECT_EQ(Line("texto1"), "CHARACTER SAVED!");
  EXPECT_EQ(Line("texto2"), PNGUploader::kTextoSinMiniatura);
  std::filesystem::remove(lleno);
  Press("btnCerrarInfoGuardado");
  up->capturarImagen("capture", "capture0");  // any later capture tries again
  Wait(2.1f);
  auto hecha = files::ReadWholeFile(lleno);
  ASSERT_TRUE(hecha);
  EXPECT_EQ(JpegSize(*hecha), std::pair(1024, 1024));
}

// A dialog open when the picture is taken (a panel left over a save, a
// question opened during the wait) is not in the thumbnail.
TEST_F(CapturaImagenTest, AThumbnailNeverContainsADialog) {
  auto tomar = [&](const std::string& nombre) {
    up->capturarImagen("icon", nombre);
    Wait(2.1f);
    Press("btnCerrarInfoGuardado");
    Frames(1);
    imaging::RgbaImage img;
    std::string error;
    auto bytes = files::ReadWholeFile(dir_ / (nombre + ".JPG"));
    EXPECT_TRUE(bytes && imaging::DecodeImage(bytes->data(), bytes->size(), img, error)) << error;
    return img;
  };
  const imaging::RgbaImage limpia = tomar("Limpia");
  cj->cambioMenu("Bio");  // the biography form over the character
  Frames(30);
  ASSERT_TRUE(Obj("infoBio")->activeInHierarchy());
  const imaging::RgbaImage conDialogo = tomar("ConDialogo");
  ASSERT_EQ(limpia.rgba.size(), conDialogo.rgba.size());
  double diferencia = 0;
  for (size_t i = 0; i < limpia.rgba.size(); ++i)
    diferencia += std::abs(static_cast<int>(limpia.rgba[i]) - static_cast<int>(conDialogo.rgba[i]));
  EXPECT_LT(diferencia / static_cast<double>(limpia.rgba.size()), 2.0) << "the same picture as without the dialog";
}

// The GIF records the character, never a dialog left open over it.
TEST_F(CapturaImagenTest, AGifStartsWithNoDialogOverTheCharacter) {
  cj->cambioMenu("Bio");
  Frames(30);
  ASSERT_TRUE(Obj("infoBio")->activeInHierarchy());
  Press("btnGif");
  EXPECT_FALSE(Obj("infoBio")->activeInHierarchy());
  EXPECT_TRUE(Obj("campoPersonaje")->activeInHierarchy());
}

// The editor with a usable GIF folder (set before the recorder starts).
class GifSinDialogoTest : public CapturaImagenTest {
 protected:
  void SetUp() override {
    GifRecorder::SetDefaultSaveFolder(dir_.path() + "/gif");
    CapturaImagenTest::SetUp();
  }
  void TearDown() override {
    CapturaImagenTest::TearDown();
    GifRecorder::SetDefaultSaveFolder("");
  }
};

// A dialog opened while the GIF records (a key, a delayed open) never shows
// in its frames: each frame is the character as it was before the dialog.
TEST_F(GifSinDialogoTest, ADialogOpenedWhileTheGifRecordsIsNeverInItsFrames) {
  auto* recorder = Obj("Main Camera")->GetComponent<GifRecorder>();
  ASSERT_NE(recorder, nullptr);
  std::vector<GifJob> jobs;
  recorder->SetWriter([&](const GifJob& j, const std::function<void(float)>&) {
    jobs.push_back(j);
    return GifResult{true, j.folder + "/" + j.fileName + ".gif", ""};
  });
  // Frames as the app runs them: a scene frame, then its drawing.
  auto dibujar = [&](int n) {
    for (int i = 0; i < n; ++i) {
      Scene::Current().Frame(1.0f / 60.0f);
      renderer_->DrawScene(Scene::Current());
    }
  };
  dibujar(2);
  Press("btnGif");
  dibujar(120);           // the GIF keeps its last three seconds: its first frame is before the dialog
  cj->cambioMenu("Bio");  // the biography form over the character
  dibujar(30);
  if (GameObject* ayuda = Obj("panelAyuda")) ayuda->SetActive(true);  // the keyboard help (F1)
  dibujar(5 * 60);
  recorder->WaitForWorker();
  ASSERT_EQ(jobs.size(), 1u);
  const GifJob& gif = jobs[0];
  ASSERT_GT(gif.frameCount(), 30u);
  const uint8_t* primero = gif.pixels.data();
  for (size_t f = 1; f < gif.frameCount(); ++f) {
    const uint8_t* cuadro = primero + f * gif.frameBytes();
    double diferencia = 0;
    for (size_t i = 0; i < gif.frameBytes(); ++i) diferencia += std::abs(static_cast<int>(cuadro[i]) - primero[i]);
    EXPECT_LT(diferencia / static_cast<double>(gif.frameBytes()), 2.0)
        << "frame " << f << " shows more than the character";
  }
}

TEST_F(CapturaImagenTest, UnreadableScreenIsReportedNotCalledSaved) {
  // Without a Renderer there is no screen to read pixels from. The SDL renderer and the surface
  // stay for TearDown to free.
  renderer_.reset();
  Press("btnFoto");
  Wait(2.1f);
  EXPECT_TRUE(gallery->saved.empty());
  EXPECT_EQ(Line("texto1"), "SAVE FAILED");
  EXPECT_TRUE(Obj("botones")->activeSelf());
}

}  // namespace
}  // namespace tav::test
