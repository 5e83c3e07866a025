// Every hostile fixture dropped on the editor's window, as a stranger's file
// arrives: the frame of the drop ends at once, the user is told in plain
// words, and the editor goes on. Character files are dropped anywhere;
// pictures while the background panel is open (a pick). The time of each
// drop frame is printed; the bound asserted here is generous (shared,
// sanitised builds), the aim is a frame within 100 ms.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "data/ArchivoPersonaje.h"
#include "editor/EditorFixture.h"
#include "library/IntercambioPersonaje.h"
#include "media/PNGUploader.h"
#include "platform/ui/Text.h"
#include "support/Hostiles.h"

namespace tav::test {
namespace {

namespace hostil = tav::test::hostil;

class HostilesSoltadosTest : public EditorTest {
 protected:
  // Whether an active text of the scene says `palabras`.
  static bool Dice(const std::string& palabras) {
    bool dice = false;
    Scene::Current().Walk([&](GameObject* g) {
      Text* t = g->GetComponent<Text>();
      if (t && g->activeInHierarchy() && t->text.find(palabras) != std::string::npos) dice = true;
      return !dice;
    });
    return dice;
  }
  // Drops `path` for one frame; returns that frame's wall time in ms.
  static double Soltar(const std::string& path) {
    Input::BeginFrame();
    Input::AddDroppedFile(path);
    const auto inicio = std::chrono::steady_clock::now();
    Frames(1);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    Input::BeginFrame();
    return ms;
  }
  std::string Escribir(const std::string& nombre, const std::string& bytes) {
    const std::string path = (std::filesystem::path(dir_.path()) / nombre).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Texto(const hostil::Bytes& b) { return std::string(b.begin(), b.end()); }
};

struct Fijo {
  std::string archivo;
  std::string contenido;  // "" for the special files made below
  const char* dice;
};

TEST_F(HostilesSoltadosTest, EachHostileFileDroppedIsToldAboutAndTheFrameEndsAtOnce) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Personaje largo(std::string("Largo"));
  std::string lineas;
  for (int i = 0; i < 20000; ++i) lineas += "line\n";
  largo.SetResumen(std::string(200000, 'r'));
  largo.SetObjetosD(Personaje::ListaObjetos{
      std::make_shared<ObjetoDragableLetra>(nan, nan, "textoDrag1", "../../../../usr/share/fonts/x", lineas, 9999)});
  const std::string archivoLargo = *ArchivoPersonaje::Escribir(largo, std::nullopt);

  const std::vector<Fijo> archivos = {
      {"jpeg20000.tavrelo", hostil::ArchivoConFondo(hostil::JpegQueDice(20000, 20000)), "50 megapixels"},
      {"png16000.tavrelo", hostil::ArchivoConFondo(hostil::PngQueDice(16000, 16000)), "50 megapixels"},
      {"escaneos.tavrelo", hostil::ArchivoConFondo(hostil::JpegConEscaneos(205388)), "scans"},
      {"fifo.tavrelo", "", "not a regular file"},
      {"cero.tavrelo", "", "not a regular file"},
      {"largo.tavrelo", archivoLargo, "24 characters"},
  };
  const std::vector<Fijo> imagenes = {
      {"jpeg20000.jpg", Texto(hostil::JpegQueDice(20000, 20000)), "50 megapixels"},
      {"png16000.png", Texto(hostil::PngQueDice(16000, 16000)), "50 megapixels"},
      {"escaneos.jpg", Texto(hostil::JpegConEscaneos(205388)), "scans"},
      {"fifo.png", "", "not a regular file"},
      {"cero.png", "", "not a regular file"},
      {"texto.png", std::string(1 << 20, 'x'), "not a PNG or JPEG"},
  };
  const std::filesystem::path d(dir_.path());
  for (const char* f : {"fifo.tavrelo", "fifo.png"}) ASSERT_EQ(::mkfifo((d / f).c_str(), 0600), 0);
  for (const char* f : {"cero.tavrelo", "cero.png"}) std::filesystem::create_symlink("/dev/zero", d / f);

  auto probar = [&](const Fijo& f) {
    SCOPED_TRACE(f.archivo);
    const std::string path = f.contenido.empty() ? (d / f.archivo).string() : Escribir(f.archivo, f.contenido);
    const double ms = Soltar(path);
    // A picked picture loads on a worker; its answer comes within frames.
    for (int i = 0; i < 600 && PNGUploader::Find()->cargandoFondo(); ++i) Frames(1);
    std::printf("[ drop     ] %-20s %7.1f ms\n", f.archivo.c_str(), ms);
    EXPECT_LT(ms, 1000.0) << "the frame of the drop";
    EXPECT_TRUE(Dice(f.dice)) << "the user is told: " << f.dice;
    Frames(1);  // the editor goes on
  };
  for (const Fijo& f : archivos) probar(f);
  Open("fondo");
  for (const Fijo& f : imagenes) probar(f);
  EXPECT_EQ(SpriteOf("fondo"), "fondo_0") << "no refused picture became the background";
}

}  // namespace
}  // namespace tav::test
