// The in-app picture list that stands in for a missing file chooser.
#include "media/ElegirImagen.h"

#include <fstream>
#include <set>

#include "data/ArchivoPersonaje.h"
#include "editor/EditorFixture.h"
#include "library/IntercambioPersonaje.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/services/ImagePicker.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

using ElegirImagenTest = EditorTest;

TEST_F(ElegirImagenTest, ListsPicturesNewestFirstAndAnswersThePick) {
  namespace fs = std::filesystem;
  const std::string pics = dir_ / "Pictures";
  fs::create_directories(fs::path(pics) / "Tavrelo");
  // Every file holds the same single letter, so the listing can tell types only by file name. The
  // write time is set back by `age` hours to fix the order without waiting.
  auto touch = [](const std::string& p, int age) {
    std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(age));
  };
  touch(pics + "/vieja.JPG", 5);
  touch(pics + "/nueva.png", 1);
  touch(pics + "/Tavrelo/capture0.JPG", 3);
  touch(pics + "/notas.txt", 0);
  touch(pics + "/dibujo.gif", 0);
  // Sorting runs across both folders: 1 hour, then 3 hours from Tavrelo, then 5 hours. The two
  // newest files are left out by type, and .JPG counts in capitals too.
  auto lista = ElegirImagen::Listar({pics, pics + "/Tavrelo"}, {"image/png", "image/jpeg"});
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(fs::path(lista[0]).filename(), "nueva.png");
  EXPECT_EQ(fs::path(lista[1]).filename(), "capture0.JPG");
  EXPECT_EQ(fs::path(lista[2]).filename(), "vieja.JPG");
  EXPECT_EQ(ElegirImagen::Listar({pics}, {"image/png"}).size(), 1u) << "only the offered types";

  ElegirImagen* e = ElegirImagen::Find();
  ASSERT_NE(e, nullptr);
  // Set only around Mostrar, which therefore has to read the folder during the call; later tests
  // do not inherit it.
  setenv("XDG_PICTURES_DIR", pics.c_str(), 1);
  std::vector<std::optional<std::string>> answers;
  e->Mostrar({"Select a PNG image", {"image/png", "image/jpeg"}, 1080}, [&](auto a) { answers.push_back(a); });
  unsetenv("XDG_PICTURES_DIR");
  Frames(1);
  EXPECT_TRUE(Obj("panelElegirImagen")->activeSelf());
  Press("imagen_nueva.png");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], pics + "/nueva.png");
  EXPECT_FALSE(Obj("panelElegirImagen")->activeSelf());

  e->Mostrar({"Select a PNG image", {"image/png"}, 1080}, [&](auto a) { answers.push_back(a); });
  Frames(1);
  Press("btnCancelarImagen");
  // Both calls add to the same list, so a size of 2 shows that each was answered exactly once.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1]) << "cancel answers no picture";
}

TEST_F(ElegirImagenTest, EachPictureShowsAThumbnailAndABrokenOneKeepsItsFrame) {
  namespace fs = std::filesystem;
  const std::string pics = dir_ / "Pictures";
  fs::create_directories(pics);
  // A real 40 x 20 JPEG, and a file that only has the name of a picture.
  std::vector<uint8_t> rgba(40 * 20 * 4, 200), jpeg;
  std::string error;
  ASSERT_TRUE(imaging::EncodeJpegRgba(rgba.data(), 40, 20, 75, jpeg, error)) << error;
  std::ofstream(pics + "/foto.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  std::ofstream(pics + "/rota.png") << "not a picture";
  ElegirImagen* e = ElegirImagen::Find();
  ASSERT_NE(e, nullptr);
  setenv("XDG_PICTURES_DIR", pics.c_str(), 1);
  e->Mostrar({"Choose a picture", {"image/png", "image/jpeg"}, 1080}, [](auto) {});
  unsetenv("XDG_PICTURES_DIR");
  Frames(3);
  auto miniatura = [&](const char* file) {
    GameObject* entrada = Obj(std::string("imagen_") + file);
    EXPECT_NE(entrada, nullptr) << file << " is listed";
    return entrada ? entrada->FindChild("miniatura")->GetComponent<Image>() : nullptr;
  };
  Image* buena = miniatura("foto.jpg");
  Image* rota = miniatura("rota.png");
  ASSERT_TRUE(buena && rota);
  ASSERT_NE(buena->sprite, nullptr);
  EXPECT_EQ(buena->sprite->rect.w, 40);
  EXPECT_EQ(rota->sprite, nullptr);
  Press("btnCancelarImagen");
}

// Stands in for a desktop without zenity or kdialog: every pick goes to the
// in-app list, as DesktopImagePicker's fallback sends it.
TEST_F(ElegirImagenTest, ImportFileListsCharacterFilesWhereUsersKeepThem) {
  namespace fs = std::filesystem;
  const std::string home = dir_ / "home";
  const char* before = std::getenv("HOME");
  const std::string oldHome = before ? before : "";
  for (const char* d : {"Downloads", "Documents", "Pictures"}) fs::create_directories(fs::path(home) / d);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  Personaje ana("Ana");
  ana.SetElementos(Personaje::ListaElementos{});
  std::ofstream(home + "/Downloads/Ana.tavrelo") << *ArchivoPersonaje::Escribir(ana, std::nullopt);
  std::ofstream(home + "/Documents/Bea.tavrelo") << *ArchivoPersonaje::Escribir(Personaje("Bea"), std::nullopt);
  std::ofstream(home + "/Documents/Ana.tavrelo") << *ArchivoPersonaje::Escribir(ana, std::nullopt);
  fs::last_write_time(home + "/Documents/Ana.tavrelo", fs::file_time_type::clock::now() - std::chrono::hours(1));
  std::ofstream(home + "/Cy.tavrelo") << *ArchivoPersonaje::Escribir(Personaje("Cy"), std::nullopt);
  std::ofstream(home + "/Downloads/foto.png") << "x";
  // The desktop's own picker on a desktop without a file chooser: the
  // request reaches the in-app list.
  const char* path = std::getenv("PATH");
  const std::string oldPath = path ? path : "";
  fs::create_directories(dir_ / "no-chooser");
  setenv("PATH", (dir_ / "no-chooser").c_str(), 1);
  ImagePicker::SetCurrent(std::make_unique<DesktopImagePicker>());

  IntercambioPersonaje::Instance()->ImportarArchivo();
  Frames(1);
  EXPECT_TRUE(Obj("panelElegirImagen")->activeSelf());
  for (const char* n : {"imagen_Ana.tavrelo", "imagen_Bea.tavrelo", "imagen_Cy.tavrelo"}) EXPECT_TRUE(Obj(n)) << n;
  EXPECT_FALSE(Obj("imagen_foto.png")) << "only character files";
  // One name in two folders: each entry says which folder it is in.
  std::multiset<std::string> words;
  Scene::Current().Walk([&](GameObject* g) {
    if (g->name().rfind("imagen_", 0) == 0)
      if (auto* t = g->GetComponentInChildren<Text>(true)) words.insert(t->text);
    return true;
  });
  EXPECT_EQ(words, (std::multiset<std::string>{"Ana.tavrelo (Downloads)", "Ana.tavrelo (Documents)", "Bea.tavrelo",
                                               "Cy.tavrelo"}));
  Press("imagen_Ana.tavrelo");
  Frames(1);
  EXPECT_FALSE(Obj("panelElegirImagen")->activeSelf());
  EXPECT_EQ(cj->personaje->Name(), std::optional<std::string>("Ana")) << "the picked file is opened";

  // Nothing to show: the list says so instead of staying empty.
  for (const char* f : {"/Downloads/Ana.tavrelo", "/Documents/Ana.tavrelo", "/Documents/Bea.tavrelo", "/Cy.tavrelo"})
    fs::remove(home + f);
  IntercambioPersonaje::Instance()->ImportarArchivo();
  Frames(1);
  const ElegirImagen* e = ElegirImagen::Find();
  ASSERT_TRUE(e->vacio.get());
  EXPECT_NE(e->vacio->text.find("No character files"), std::string::npos) << e->vacio->text;
  Press("btnCancelarImagen");
  ImagePicker::SetCurrent(nullptr);
  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace tav::test
