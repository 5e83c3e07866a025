// The in-app picture list that stands in for a missing file chooser.
#include <fstream>

#include "editor/EditorFixture.h"
#include "media/ElegirImagen.h"
#include "platform/services/ImagePicker.h"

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

}  // namespace
}  // namespace tav::test
