// Undo and redo over every kind of change, the history's bounds, and the
// recovery of the working character after an abrupt end.
#include "history/Historial.h"

#include <chrono>
#include <functional>
#include <thread>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/DataTestSupport.h"
#include "editor/EditorFixture.h"
#include "history/EstadoEditor.h"
#include "library/IntercambioPersonaje.h"
#include "media/Record.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

class HistorialTest : public EditorTest {
 protected:
  Historial* H() { return Historial::Instance(); }
  historia::EstadoEditor Estado() { return historia::Capturar(*cj); }
  // Two states are equal here when slots, stickers and biography all match. These are the parts an
  // undo is expected to bring back.
  static bool Igual(const historia::EstadoEditor& a, const historia::EstadoEditor& b) {
    return a.slots == b.slots && a.stickers == b.stickers && a.bio == b.bio;
  }
  // An object without a Button counts as not interactable, so a true answer proves both that the
  // button is there and that it is enabled.
  bool Interactable(const std::string& name) {
    auto* b = Obj(name)->GetComponent<Button>();
    return b && b->IsInteractable();
  }
  // Loads the editor scene again on the same store, as a new start would.
  void Reiniciar(const std::function<void()>& entre = {}) {
    // The old editor has to be gone before entre runs. Otherwise its closing could write over what
    // entre puts in the store for the next start.
    Scene::Current().Clear(true);
    // The default argument is an empty function, which tests as false, so plain restarts skip this
    // step.
    if (entre) entre();
    SceneLoadResult r = SceneManager::LoadScene("Editor");
    ASSERT_TRUE(r.ok) << r.error;
    Frames(2);
    cj = ControlJuego::Find();
  }
};

// One row of the table below: a name for the failure trace and the action itself. The actions may
// open a panel first, and since each must add exactly one step, opening must add none.
struct Cambio {
  const char* nombre;
  std::function<void(HistorialTest&, ControlJuego&)> hacer;
};

TEST_F(HistorialTest, EveryKindOfChangeIsOneStepThatUndoAndRedoPutBackExactly) {
  const std::vector<Cambio> cambios = {
      {"item",
       [](HistorialTest&, ControlJuego&) {
         Open("cabelloFrente");
         Press("cabelloFrente_5");
       }},
      {"swatch",
       [](HistorialTest&, ControlJuego&) {
         Open("cabelloFrente");
         Press("btnColor");
         Press("swatch9");
       }},
      {"flip",
       [](HistorialTest&, ControlJuego&) {
         Open("orejas");
         Press("btnGirar");
       }},
      {"move",
       [](HistorialTest&, ControlJuego&) {
         Open("boca");
         Press("btnArriba");
       }},
      {"dress",
       [](HistorialTest&, ControlJuego&) {
         Open("vestido");
         Press("vestido_2");
       }},
      {"random", [](HistorialTest&, ControlJuego&) { Press("btnRandom"); }},
      {"reset", [](HistorialTest&, ControlJuego&) { Press("btnReset"); }},
      {"sticker",
       [](HistorialTest&, ControlJuego&) {
         Open("broche");
         Press("broche_1");
       }},
      {"label",
       [](HistorialTest&, ControlJuego&) {
         Open("letras");
         Press("btnAgregarTexto");
       }},
      {"biography", [](HistorialTest&, ControlJuego& c) { c.personajeRef().SetGustos(std::string("tea")); }},
      {"load",
       [](HistorialTest&, ControlJuego& c) {
         Personaje p;
         p.SetElementos(Personaje::ListaElementos{
             Elemento(std::string("ojos_3"), ::Color{1, 0, 0, 1}, std::string("ojos"), true, ::Vector3{0, 2, 0})});
         p.SetObjetosD(Personaje::ListaObjetos{std::make_shared<ObjetoDragable>(10.0f, 20.0f, "broche_2")});
         c.colocarPersonaje(p);
       }},
  };
  // Each change starts from a state made by the changes before it.
  for (const Cambio& c : cambios) {
    SCOPED_TRACE(c.nombre);
    Frames(1);
    const historia::EstadoEditor antes = Estado();
    const size_t pasos = H()->historia().pasos();
    c.hacer(*this, *cj);
    Frames(1);
    const historia::EstadoEditor despues = Estado();
    ASSERT_FALSE(Igual(antes, despues)) << "the change changed nothing";
    EXPECT_EQ(H()->historia().pasos(), pasos + 1) << "one action, one step";
    Press("btnDeshacer");
    EXPECT_TRUE(Igual(Estado(), antes));
    EXPECT_TRUE(Interactable("btnRehacer"));
    Press("btnRehacer");
    EXPECT_TRUE(Igual(Estado(), despues));
  }
}

TEST_F(HistorialTest, ButtonsAndKeysFollowWhatCanBeUndoneAndRedone) {
  EXPECT_FALSE(Interactable("btnDeshacer"));
  EXPECT_FALSE(Interactable("btnRehacer"));
  const std::string pelo = SpriteOf("cabelloFrente");
  Open("cabelloFrente");
  Press("cabelloFrente_5");
  EXPECT_TRUE(Interactable("btnDeshacer"));
  EXPECT_FALSE(Interactable("btnRehacer"));

  Input::AddKey(Key::Z, kModCtrl);
  Frames(1);
  EXPECT_EQ(SpriteOf("cabelloFrente"), pelo);
  // The only step has been undone, so nothing is left before it.
  EXPECT_FALSE(Interactable("btnDeshacer"));
  // Ctrl+Shift+Z and Ctrl+Y must both redo. The undo between them gives the second one something
  // to bring back.
  Input::AddKey(Key::Z, kModCtrl | kModShift);
  Frames(1);
  EXPECT_EQ(SpriteOf("cabelloFrente"), "cabelloFrente_5");
  Input::AddKey(Key::Z, kModCtrl);
  Frames(1);
  Input::AddKey(Key::Y, kModCtrl);
  Frames(1);
  EXPECT_EQ(SpriteOf("cabelloFrente"), "cabelloFrente_5");

  // A new change after an undo drops what could be redone.
  Press("btnDeshacer");
  // The hair panel is still open after the undo, so the other item can be pressed directly.
  Press("cabelloFrente_7");
  EXPECT_FALSE(Interactable("btnRehacer"));
}

TEST_F(HistorialTest, AHeldPointerIsOneStepHoweverManyFramesItLasts) {
  Open("broche");
  Press("broche_1");
  const size_t pasos = H()->historia().pasos();
  // Drag the new sticker over several frames.
  const Vec3 donde = Obj("ObjetosDrag")->child(0)->transform().position();
  auto touch = [&](TouchPhase phase, float dx) {
    Input::BeginFrame();
    Input::TouchEvent(0, phase, Screen::CanvasToScreen({donde.x + dx, donde.y}));
    Frames(1);
  };
  touch(TouchPhase::Began, 0);
  for (int i = 1; i <= 10; ++i) touch(TouchPhase::Moved, 10.0f * static_cast<float>(i));
  touch(TouchPhase::Ended, 100);
  Input::BeginFrame();
  Frames(1);
  EXPECT_EQ(H()->historia().pasos(), pasos + 1);
}

TEST_F(HistorialTest, HistoryKeepsAtLeastAHundredStepsWithinAMegabyte) {
  Open("cabelloFrente");
  for (int i = 0; i < 300; ++i) {
    // Even rounds put on item 4 and odd rounds item 3, each followed by a full random roll. This
    // gives the history hundreds of changes of the larger kind.
    cj->ponerItem("cabelloFrente", "cabelloFrente_" + std::to_string(i % 2 ? 3 : 4));
    Press("btnRandom");
  }
  // Old steps may be dropped to stay under 1,048,576 bytes, but never so many that fewer than a
  // hundred remain.
  EXPECT_GE(H()->historia().pasos(), 100u);
  EXPECT_LT(H()->historia().bytes(), size_t{1} << 20);
  for (int i = 0; i < 100; ++i) Press("btnDeshacer");
  // Still enabled after a hundred undos, so at least one older step is left.
  EXPECT_TRUE(Interactable("btnDeshacer"));
}

TEST_F(HistorialTest, AnUnsavedCharacterComesBackAtTheNextStartAndOneUndoReturnsToTheDefault) {
  const std::string pelo = SpriteOf("cabelloFrente");
  Open("cabelloFrente");
  Press("cabelloFrente_5");
  Press("btnGirar");
  Open("broche");
  Press("broche_2");
  // The recovery record has to be written before the scene is cleared, or the restart could find
  // an older one or none. The character is not marked as saved, and that is why it comes back.
  H()->EsperarAutoguardado();
  const historia::EstadoEditor editado = Estado();

  Reiniciar();
  EXPECT_EQ(SpriteOf("cabelloFrente"), "cabelloFrente_5");
  EXPECT_EQ(Estado().stickers, editado.stickers);
  EXPECT_TRUE(Slot::Girado(Obj("cabelloFrente")));
  Text* pista = Obj("pistaCategorias")->GetComponent<Text>();
  EXPECT_EQ(pista->text, Historial::kMensajeRecuperado);
  // The hair item, its flip and the sticker were separate changes, but the recovery puts them back
  // as one step, so one undo takes them all away.
  Press("btnDeshacer");
  EXPECT_EQ(SpriteOf("cabelloFrente"), pelo);
  EXPECT_TRUE(Estado().stickers.empty());
  // Once the character changes the news is stale: the line shows its own
  // words again.
  EXPECT_EQ(pista->text, "Start here, or pick a category above");
}

// A character loaded from the list, a file or a code is the editor's state
// at once: it is autosaved without waiting for the next edit or the usual
// pause, so a crash right after the load brings it back.
TEST_F(HistorialTest, ALoadFromAnySourceIsAutosavedAtOnce) {
  Personaje p("Cargada");
  p.SetElementos(Personaje::ListaElementos{Elemento("cabelloFrente_7", ::Color{}, "cabelloFrente", false, {})});
  p.SetObjetosD(Personaje::ListaObjetos{});
  ASSERT_TRUE(ManejadorDatos::Instance().guardar(p, "Cargada"));
  auto archivo = ArchivoPersonaje::Escribir(p, std::nullopt);
  ASSERT_TRUE(archivo);
  tav::test::WriteFile(dir_ / "c.tavrelo", *archivo);
  auto codigo = CodigoPersonaje::Codificar(p);
  ASSERT_TRUE(codigo);
  struct {
    const char* fuente;
    std::function<void()> cargar;
  } casos[] = {
      {"list", [&] { cj->cargarPersonaje("Cargada"); }},
      {"file", [&] { ASSERT_TRUE(IntercambioPersonaje::Instance()->AbrirArchivo(dir_ / "c.tavrelo")); }},
      {"code", [&] { ASSERT_TRUE(IntercambioPersonaje::Instance()->AbrirCodigo(*codigo)); }},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.fuente);
    cj->ponerItem("cabelloFrente", "cabelloFrente_2");
    H()->Registrar();
    H()->EsperarAutoguardado();
    ASSERT_EQ(PreferenceStore::Current().GetString(Historial::kClaveRecuperacion)->find("cabelloFrente_7"),
              std::string::npos);
    c.cargar();
    Frames(1);  // far less than the pause before an edit's autosave
    bool guardado = false;
    for (int i = 0; i < 200 && !guardado; ++i) {
      auto doc = PreferenceStore::Current().GetString(Historial::kClaveRecuperacion);
      guardado = doc && doc->find("cabelloFrente_7") != std::string::npos;
      if (!guardado) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(guardado);
  }
}

TEST_F(HistorialTest, TheGifSavedNoticeGoesAtTheNextEditNotAtABrowse) {
  Record* rec = Obj("Main Camera")->GetComponent<Record>();
  ASSERT_NE(rec, nullptr);
  Text* linea = Obj("textoGif")->GetComponent<Text>();
  rec->OnFileSaved(1, "tavrelo.gif");
  Frames(1);
  EXPECT_EQ(linea->text, "File saved on Gallery, it might take a few minutes to show");
  EXPECT_TRUE(Obj("avisoGif")->activeInHierarchy());
  Press("BtncabelloFrente");  // opening a panel changes nothing
  Frames(1);
  EXPECT_EQ(linea->text, "File saved on Gallery, it might take a few minutes to show");
  Press("cabelloFrente_3");
  Frames(1);
  EXPECT_EQ(linea->text, "");
  EXPECT_FALSE(Obj("avisoGif")->activeSelf());
}

TEST_F(HistorialTest, TheEditorsOwnKeysAreNoCharacterNames) {
  // Characters are stored under their own names in the same store as these records. One named like
  // a key here would take its place.
  for (const char* k : {Historial::kClaveRecuperacion, Historial::kClaveCierre, "editor.bloqueos"})
    EXPECT_TRUE(ManejadorDatos::EsNombreReservado(k)) << k;
  // Sharing its first letters with "editor.bloqueos" is not enough to make a name reserved.
  EXPECT_FALSE(ManejadorDatos::EsNombreReservado("editora"));
}

TEST_F(HistorialTest, ASavedCharacterClosedNormallyIsNotBroughtBack) {
  const std::string pelo = SpriteOf("cabelloFrente");
  Open("cabelloFrente");
  Press("cabelloFrente_5");
  // This mark is what separates the test from the recovery test above: the same kind of change,
  // but the next start must ignore it.
  H()->MarcarGuardado();
  Reiniciar();
  EXPECT_EQ(SpriteOf("cabelloFrente"), pelo);
  // A recovered character would have left one step to undo, so a disabled button also shows that
  // nothing was recovered.
  EXPECT_FALSE(Interactable("btnDeshacer"));
}

TEST_F(HistorialTest, ADamagedRecoveryRecordIsSetAsideAndTheDefaultCharacterShows) {
  const std::string pelo = SpriteOf("cabelloFrente");
  // Written after the editor has closed, as a crash would leave them.
  Reiniciar([] {
    ASSERT_TRUE(PreferenceStore::Current().SetString(Historial::kClaveRecuperacion, "<Personaje><broken"));
    ASSERT_TRUE(PreferenceStore::Current().SetInt(Historial::kClaveCierre, 0));
  });
  EXPECT_EQ(SpriteOf("cabelloFrente"), pelo);
  // The unreadable text is moved unchanged to a key ending in ".damaged". The next start does not
  // meet it again, and its content is not lost.
  EXPECT_FALSE(PreferenceStore::Current().HasKey(Historial::kClaveRecuperacion));
  EXPECT_EQ(PreferenceStore::Current().GetString(std::string(Historial::kClaveRecuperacion) + ".damaged"),
            std::optional<std::string>("<Personaje><broken"));
  EXPECT_FALSE(Interactable("btnDeshacer"));
}

}  // namespace
}  // namespace tav::test
