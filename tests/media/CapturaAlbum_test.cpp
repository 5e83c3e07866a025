// The picture button on the real editor with a real album folder: a picture
// never replaces a file already there. A new data folder that shares the
// Pictures folder starts its counter again, so the next free number is used
// and the counter moves past it.
#include <SDL.h>

#include "data/DataTestSupport.h"
#include "data/ManejadorDatos.h"
#include "editor/EditorFixture.h"
#include "platform/files/AtomicFile.h"
#include "platform/render/Renderer.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace tav::test {
namespace {

class CapturaAlbumTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    GalleryService::SetCurrent(std::make_unique<DesktopGallery>(album_.path()));
    StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(true));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<Renderer>(sdl_);
  }
  void TearDown() override {
    EditorTest::TearDown();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    GalleryService::SetCurrent(nullptr);
    StoragePermission::SetCurrent(nullptr);
  }
  void Foto() {
    Press("btnFoto");
    Frames(140);  // two seconds, then the end of a frame
  }

  TempDir album_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(CapturaAlbumTest, APictureNeverReplacesAnEarlierOne) {
  ASSERT_TRUE(files::WriteFileAtomic(album_ / "capture0.JPG", {1, 2, 3}));
  ASSERT_TRUE(files::WriteFileAtomic(album_ / "capture1.JPG", {4, 5}));
  Foto();
  EXPECT_EQ(files::ReadWholeFile(album_ / "capture0.JPG")->size(), 3u);
  EXPECT_EQ(files::ReadWholeFile(album_ / "capture1.JPG")->size(), 2u);
  auto nueva = files::ReadWholeFile(album_ / "capture2.JPG");
  ASSERT_TRUE(nueva);
  EXPECT_GT(nueva->size(), 100u);
  Text* titulo = EncontrarObjetoInactivo::EncontrarObjeto(Obj("infoGuardado"), "texto1")->GetComponent<Text>();
  EXPECT_EQ(titulo->text, "Saved successfully");
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerIndiceFotos(), 3) << "the counter moves past the number used";
  Press("btnCerrarInfoGuardado");
  Foto();
  EXPECT_TRUE(files::ReadWholeFile(album_ / "capture3.JPG"));
}

}  // namespace
}  // namespace tav::test
