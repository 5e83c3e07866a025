// The character as a file and as a code, on the real editor scene: out and
// back in identically, undoable, and refusals that change nothing.
#include "library/IntercambioPersonaje.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "editor/EditorFixture.h"
#include "history/EstadoEditor.h"
#include "history/Historial.h"
#include "platform/files/AppFolders.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Gallery.h"
#include "platform/ui/Text.h"
#include "stage/Dialogos.h"
#include "support/Hostiles.h"

namespace tav::test {
namespace {

class IntercambioTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    galeria_ = (std::filesystem::path(dir_.path()) / "gallery").string();
    GalleryService::SetCurrent(std::make_unique<DesktopGallery>(galeria_));
    StoragePermission::SetCurrent(std::make_unique<FixedStoragePermission>(true));
    Clipboard::SetCurrent(std::make_unique<MemoryClipboard>());
  }
  void TearDown() override {
    Clipboard::SetCurrent(nullptr);
    EditorTest::TearDown();
  }
  IntercambioPersonaje* X() { return IntercambioPersonaje::Instance(); }
  historia::EstadoEditor Estado() { return historia::Capturar(*cj); }
  static bool Igual(const historia::EstadoEditor& a, const historia::EstadoEditor& b) {
    return a.slots == b.slots && a.stickers == b.stickers && a.bio == b.bio;
  }
  void Vestir() {
    Open("cabelloFrente");
    Press("cabelloFrente_5");
    Press("btnColor");
    Press("swatch9");
    Press("btnGirar");
    Press("btnArriba");
    Open("vestido");
    Press("vestido_2");
    Open("broche");
    Press("broche_2");
    Open("letras");
    Press("btnAgregarTexto");
    // The bio entry is set on the character itself, not through the form, so that the third part
    // compared by Igual has something to lose as well.
    cj->personajeRef().SetGustos(std::string("tea"));
    Frames(1);
  }
  // The body line of the message panel.
  std::string Mensaje() {
    GameObject* panel = Obj("panelConfirmacion");
    GameObject* linea = panel ? panel->FindChild("texto2") : nullptr;
    // When FindChild gives nothing, the scene is walked for an active object of the same name; the
    // `!linea` test keeps the first one found.
    if (!linea)
      Scene::Current().Walk([&](GameObject* g) {
        if (!linea && g->name() == "texto2" && g->activeInHierarchy()) linea = g;
        return !linea;
      });
    Text* t = linea ? linea->GetComponentInChildren<Text>(true) : nullptr;
    // No line gives an empty text, so a search in it ends in npos and the test fails with a
    // message instead of crashing.
    return t ? t->text : "";
  }
  std::string galeria_;
};

TEST_F(IntercambioTest, AnExportedFileDroppedBackBringsTheSameCharacterUndoably) {
  Vestir();
  const historia::EstadoEditor vestido = Estado();
  Press("btnMenu");
  Press("btnMenuExportFile");
  ASSERT_FALSE(X()->ultimoArchivo().empty());
  ASSERT_TRUE(std::filesystem::exists(X()->ultimoArchivo()));
  EXPECT_EQ(std::filesystem::path(X()->ultimoArchivo()).extension(), ".tavrelo");

  Press("btnReset");
  // If the reset changed nothing, the comparison after the drop would pass even with the file
  // ignored.
  ASSERT_FALSE(Igual(Estado(), vestido));
  const historia::EstadoEditor reiniciado = Estado();
  // Counted after the reset, so the reset's own step is not taken for the opening's.
  const size_t pasos = Historial::Instance()->historia().pasos();
  // The file arrives as input and the editor has to pick it up in its own frame; AbrirArchivo is
  // not called here.
  Input::BeginFrame();
  Input::AddDroppedFile(X()->ultimoArchivo());
  Frames(1);
  Input::BeginFrame();  // the drop belongs to that one frame
  Frames(1);
  EXPECT_EQ(Historial::Instance()->historia().pasos(), pasos + 1) << "opening is one step";
  EXPECT_TRUE(Igual(Estado(), vestido));
  EXPECT_FALSE(PreferenceStore::Current().HasKey("Ana")) << "nothing stored under a name";
  // Undo must lead to the reset state, which was shown above to differ from the dressed one.
  Press("btnDeshacer");
  EXPECT_TRUE(Igual(Estado(), reiniciado));
}

TEST_F(IntercambioTest, ACopiedCodePastedBackBringsTheSameCharacter) {
  Vestir();
  const historia::EstadoEditor vestido = Estado();
  Press("btnMenu");
  Press("btnMenuCopyCode");
  auto code = Clipboard::Current().GetText();
  ASSERT_TRUE(code);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(code->rfind("TV1-", 0), 0u);
  Press("btnReset");
  X()->PegarCodigo();
  Frames(1);
  EXPECT_TRUE(Igual(Estado(), vestido));
}

// Like the menu's other commands, these close the menu, so the message or
// the opened character is not left under it.
TEST_F(IntercambioTest, TheMenuClosesOnExportCopyAndPaste) {
  // The order matters: copying comes before pasting, so the paste finds a code on the clipboard.
  for (const char* boton : {"btnMenuExportFile", "btnMenuCopyCode", "btnMenuPasteCode"}) {
    SCOPED_TRACE(boton);
    Press("btnMenu");
    ASSERT_TRUE(Obj("panelMenu")->activeSelf());
    Press(boton);
    EXPECT_FALSE(Obj("panelMenu")->activeSelf());
    Dialogos::Mostrar(Obj("panelConfirmacion"), false);
  }
}

TEST_F(IntercambioTest, RefusedFilesAndCodesSaySoAndChangeNothing) {
  Vestir();
  const historia::EstadoEditor antes = Estado();
  const std::string malo = (std::filesystem::path(dir_.path()) / "malo.tavrelo").string();
  // Well-formed XML under the usual extension, so only its content can be the reason for refusing
  // it.
  WriteFile(malo, "<?xml version=\"1.0\"?><Gato/>");
  EXPECT_FALSE(X()->AbrirArchivo(malo));
  EXPECT_NE(Mensaje().find("not a character"), std::string::npos) << Mensaje();
  EXPECT_FALSE(X()->AbrirArchivo(malo + ".missing"));
  // Exported codes start with TV1-, so this prefix announces another format number.
  Clipboard::Current().SetText("TV9-abc-00000000");
  X()->PegarCodigo();
  EXPECT_NE(Mensaje().find("newer version"), std::string::npos) << Mensaje();
  EXPECT_TRUE(Igual(Estado(), antes));
}

// Files crafted to hurt: each is refused at once, says why in plain words
// and leaves the character as it was. Its picture is judged from its header
// (a huge size over a few bytes), held to a scan count, and only a regular
// file is read at all.
TEST_F(IntercambioTest, HostileFilesAreRefusedAtOnceWithAMessage) {
  namespace hostil = tav::test::hostil;
  Vestir();
  const historia::EstadoEditor antes = Estado();
  const std::filesystem::path d(dir_.path());
  struct Caso {
    const char* archivo;
    std::string contenido;
    const char* dice;
  };
  const Caso casos[] = {
      {"jpeg20000.tavrelo", hostil::ArchivoConFondo(hostil::JpegQueDice(20000, 20000)), "50 megapixels"},
      {"png16000.tavrelo", hostil::ArchivoConFondo(hostil::PngQueDice(16000, 16000)), "50 megapixels"},
      {"escaneos.tavrelo", hostil::ArchivoConFondo(hostil::JpegConEscaneos(20000)), "scans"},
      {"fifo.tavrelo", "", "not a regular file"},
      {"cero.tavrelo", "", "not a regular file"},
  };
  ASSERT_EQ(::mkfifo((d / "fifo.tavrelo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", d / "cero.tavrelo");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const std::string path = (d / c.archivo).string();
    if (!c.contenido.empty()) WriteFile(path, c.contenido);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_FALSE(X()->AbrirArchivo(path));
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
    EXPECT_NE(Mensaje().find(c.dice), std::string::npos) << Mensaje();
    EXPECT_TRUE(Igual(Estado(), antes));
  }
}

}  // namespace
}  // namespace tav::test
