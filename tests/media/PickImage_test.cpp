// Picking a picture as the background: the picker's answers, the checks
// before decoding, scaling, the crop that covers the field, dropping a file,
// and the picture travelling with a saved character.
#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "editor/EditorFixture.h"
#include "media/PNGUploader.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

// Drives a picture from the picker or a dropped file into the editor's background slot. A test
// queues an answer or a drop, runs frames until the uploader has finished loading, then looks at
// the slot's sprite, its texture and the log. Loading can span several frames, so results are
// checked only after WaitForLoad. The last test carries the picture on through saving and
// restoring a character.
class PickImageTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    files::SetDataFolder(dir_.path());
    auto p = std::make_unique<ScriptedImagePicker>();
    picker = p.get();
    ImagePicker::SetCurrent(std::move(p));
    up = PNGUploader::Find();
    ASSERT_NE(up, nullptr);
  }
  void TearDown() override {
    ImagePicker::SetCurrent(nullptr);
    EditorTest::TearDown();
  }
  // Presses the background panel's upload button with `answer` queued.
  void Pick(std::optional<std::string> answer) {
    // Queued before the press, which is what asks the picker; nullopt stands for a cancelled pick.
    picker->answers.push_back(std::move(answer));
    if (!Scene::Current().Find("PANELfondo")) Open("fondo");
    Press("fondo_none");
    WaitForLoad();
  }
  void WaitForLoad() {
    // Runs one frame before trusting an idle uploader, because a dropped file is only noticed
    // inside a frame. The delay gives a load real time to progress, which simulated frames do not.
    // After 600 rounds it gives up, so a stuck load fails the caller's checks and does not hang
    // the test.
    for (int i = 0; i < 600 && (up->cargandoFondo() || i < 2); ++i) {
      Frames(1);
      if (!up->cargandoFondo()) break;
      SDL_Delay(1);
    }
    Frames(1);
  }
  std::string Png(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 30, 160, 90, 255));
    const std::string path = dir_ / name;
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
    return path;
  }
  std::string Raw(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir_ / name;
    EXPECT_TRUE(files::WriteFileAtomic(path, bytes));
    return path;
  }
  // Null when the slot has no sprite. The entry belongs to the picture shown at the time of the
  // call, so tests fetch it again after each pick.
  static const TextureStore::Entry* FondoTexture() {
    SpritePtr sp = Slot::Sprite(Obj("fondo"));
    return sp ? TextureStore::Get(sp->texture) : nullptr;
  }

  ScriptedImagePicker* picker = nullptr;
  PNGUploader* up = nullptr;
};

TEST_F(PickImageTest, PickedPicturesBecomeTheBackgroundScaledAndCropped) {
  Log::Clear();
  Pick(std::nullopt);
  EXPECT_EQ(SpriteOf("fondo"), "fondo_0") << "a cancelled pick changes nothing";
  ASSERT_EQ(picker->requests.size(), 1u);
  EXPECT_EQ(picker->requests[0].title, "Choose a picture") << "the title says what the list holds";
  EXPECT_EQ(picker->requests[0].maxSize, 1080);
  EXPECT_EQ(picker->requests[0].types[0], "image/png");
  EXPECT_TRUE(Log::Contains("Permission result: "));
  EXPECT_TRUE(Log::Contains("Image path: null"));

  Pick(Png("grande.png", 4000, 3000));
  ASSERT_EQ(SpriteOf("fondo"), "LoadedFondo");
  const TextureStore::Entry* t = FondoTexture();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 1080);
  EXPECT_EQ(t->height, 810);
  EXPECT_EQ(t->rgba[1], 160);
  EXPECT_EQ(Slot::Sprite(Obj("fondo"))->rect, (RectI{135, 0, 810, 810}))
      << "the centred square covers the square field, not stretched";

  imaging::RgbaImage px{std::vector<uint8_t>(1600 * 1200 * 4, 200), 1600, 1200};
  std::vector<uint8_t> jpeg;
  std::string err;
  ASSERT_TRUE(imaging::EncodeJpegRgba(px.rgba.data(), 1600, 1200, 90, jpeg, err));
  Pick(Raw("foto.jpg", jpeg));
  t = FondoTexture();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 1080);
  EXPECT_EQ(t->height, 810);
}

TEST_F(PickImageTest, UnusablePicturesAreRefusedAndTheBackgroundStays) {
  std::vector<uint8_t> ihdr80mp = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                   0,    13,  'I',  'H',  'D',  'R',  0,    0,    0x27, 0x10,  // 10000 wide
                                   0,    0,   0x1F, 0x40,                                      // 8000 high
                                   8,    6,   0,    0,    0};
  std::vector<uint8_t> corrupt = ihdr80mp;
  corrupt[18] = 0;  // 16 wide, 8000 >> ... a small size, but no pixel data follows
  corrupt[19] = 16;
  corrupt[22] = 0;
  corrupt[23] = 16;
  const std::string text = "hello, I am not a picture";
  struct {
    std::string path, why;
  } casos[] = {{Raw("enorme.png", ihdr80mp), "megapixels"},
               {Raw("roto.png", corrupt), "png"},
               {Raw("texto.png", std::vector<uint8_t>(text.begin(), text.end())), "not a PNG or JPEG"},
               {dir_ / "no-existe.png", "cannot read"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.path);
    Log::Clear();
    Pick(c.path);
    EXPECT_EQ(SpriteOf("fondo"), "fondo_0");
    EXPECT_TRUE(Log::Contains("Couldn't load texture from " + c.path));
    EXPECT_TRUE(Log::Contains(c.why));
    GameObject* info = Obj("infoGuardado");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->activeSelf()) << "the user is told";
    bool dice = false;
    Scene::Current().Walk([&](GameObject* g) {
      if (Text* t = g->GetComponent<Text>(); t && g->activeInHierarchy() && t->text.find(c.why) != std::string::npos)
        dice = true;
      return !dice;
    });
    EXPECT_TRUE(dice) << "the message names the reason";
  }
}

TEST_F(PickImageTest, DroppedPictureIsAPickOnlyWhileTheBackgroundPanelIsOpen) {
  const std::string png = Png("soltado.png", 200, 100);
  std::string soltar;
  // Drops arrive with a frame's input, before its updates; each frame's
  // input starts empty, as the runner makes it.
  const int hook = Scene::Current().AddHook(Scene::Phase::PreUpdate, [&] {
    Input::BeginFrame();
    if (!soltar.empty()) Input::AddDroppedFile(soltar);
    // Emptied after use, so that a file is dropped in one frame only; setting soltar again queues
    // the next drop.
    soltar.clear();
  });
  soltar = png;
  WaitForLoad();
  EXPECT_EQ(SpriteOf("fondo"), "fondo_0") << "no background panel, no pick";
  Open("fondo");
  soltar = Raw("Ana.tavrelo", {'x'});
  WaitForLoad();
  EXPECT_EQ(SpriteOf("fondo"), "fondo_0") << "a file that is not a picture is left to other handlers";
  soltar = png;
  WaitForLoad();
  EXPECT_EQ(SpriteOf("fondo"), "LoadedFondo");
  // The hook refers to the local soltar, so it must be gone before the test returns.
  Scene::Current().RemoveHook(hook);
}

TEST_F(PickImageTest, PickedBackgroundIsSavedWithTheCharacterAndRestored) {
  Pick(Png("mio.png", 300, 200));
  ASSERT_EQ(SpriteOf("fondo"), "LoadedFondo");
  // The name is set before saving because the background's file name starts with it.
  cj->personajeRef().SetName("Ana");
  cj->construirPersonaje();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Ana_LoadedFondo.JPG"));
  Personaje ana = cj->personajeRef().Clone();

  cj->ponerItem("fondo", "fondo_1");  // another background chosen, then Ana loaded again
  cj->colocarPersonaje(ana);
  ASSERT_EQ(SpriteOf("fondo"), "LoadedFondo");
  const TextureStore::Entry* t = FondoTexture();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 300);
  // The background went through a JPEG, which is lossy, so the green of 160 may come back slightly
  // changed.
  EXPECT_NEAR(t->rgba[1], 160, 6);

  // An ordinary background at the next save writes no background file.
  std::filesystem::remove(dir_ / "Ana_LoadedFondo.JPG");
  cj->ponerItem("fondo", "fondo_1");
  cj->construirPersonaje();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Ana_LoadedFondo.JPG"));
}

}  // namespace
}  // namespace tav::test
