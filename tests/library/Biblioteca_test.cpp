// Saving, listing, loading and deleting named characters and the biography
// form, on the real Editor scene through its buttons.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "data/Helper.h"
#include "data/NombreArchivo.h"
#include "library/BibliotecaPersonajes.h"
#include "library/LibraryFixture.h"
#include "library/ListaPersonajes.h"
#include "library/NombrePersonaje.h"
#include "platform/files/AtomicFile.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "support/RecordingDrawContext.h"

namespace tav::test {
namespace {

class BibliotecaTest : public LibraryTest {
 protected:
  static std::string Xml(const Personaje& p) {
    auto r = Helper::Serialize(p);
    return r ? *r : "<" + r.error() + ">";
  }
  void OpenList() { Menu("btnMenuLoad"); }
  static std::string OverwriteText(const std::string& name) { return BibliotecaPersonajes::TextoSobrescribir(name); }
  // Presses a button of the list entry of `name`.
  void PressEntry(const std::string& name, const char* button) {
    GameObject* entry = nullptr;
    for (auto& ch : Obj("PanelPersonajes")->children())
      if (!ch->destroyed() && ch->name() == name + "Panel") entry = ch.get();
    ASSERT_NE(entry, nullptr) << name;
    ASSERT_TRUE(EventSystem::current()->PressObject(EncontrarObjetoInactivo::EncontrarObjeto(entry, button)));
    Frames(1);
  }
  void FillBio(const std::string& name, const std::string& age = "") {
    Menu("btnMenuBio");
    EventSystem::current()->SetText(Field("InputName"), name);
    EventSystem::current()->SetText(Field("InputAge"), age);
    Press("btnGuardarBio");
    Wait(0.8f);
  }
};

TEST_F(BibliotecaTest, SaveAsksForANameRefusesAnEmptyOneAndStoresUnderTheTypedOne) {
  Menu("btnMenuSave");
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "ARE YOU SURE?");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "give your character a name:");
  EXPECT_TRUE(Shown("inputNombre"));
  Press("btnConfirmar");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "Empty names are not allowed");
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_TRUE(Saved().empty());

  TypeName("Ana");
  Press("btnConfirmar");
  EXPECT_TRUE(Stored("Ana"));
  EXPECT_EQ(Saved(), std::vector<std::string>{"Ana"});
  EXPECT_FALSE(Shown("panelConfirmar"));
  // A save takes the name off the character in the editor, so the next save asks for one again, as
  // the end of this test shows.
  EXPECT_EQ(Name(), "<none>");
  EXPECT_EQ(Field("inputNombre").text(), "");
  EXPECT_FALSE(FileExists("Ana.JPG")) << "the thumbnail waits two seconds";
  // Just past the two seconds, so the file must exist now although it did not right after the
  // save.
  Wait(2.1f);
  EXPECT_TRUE(FileExists("Ana.JPG"));

  Menu("btnMenuSave");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "give your character a name:") << "the name was cleared";
}

TEST_F(BibliotecaTest, ATakenNameAsksToOverrideAndKeepsItsPlaceInTheList) {
  SaveAs("Ana");
  SaveAs("Bea");
  cj->generadorRandom();
  Menu("btnMenuSave");
  TypeName("Ana");
  Press("btnConfirmar");
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "ALREADY EXISTS");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), OverwriteText("Ana"));
  EXPECT_TRUE(Shown("inputNombre")) << "another name can be typed instead";
  EXPECT_EQ(Field("inputNombre").text(), "Ana");
  const auto before = *ManejadorDatos::Instance().Cargar("Ana");

  Press("btnCancelar");  // closing leaves the stored one untouched
  Wait(0.8f);
  EXPECT_EQ(Xml(**ManejadorDatos::Instance().Cargar("Ana")), Xml(*before));

  Menu("btnMenuSave");  // the typed name was kept: straight to the overwrite question
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "ALREADY EXISTS");
  Press("btnConfirmar");
  EXPECT_NE(Xml(**ManejadorDatos::Instance().Cargar("Ana")), Xml(*before));
  EXPECT_EQ(Saved(), (std::vector<std::string>{"Ana", "Bea"}));
}

// The overwrite question names the character and offers to save under
// another name ("Save as"); the name field has the keyboard focus whenever
// a save question shows it.
TEST_F(BibliotecaTest, TheOverwriteQuestionSavesUnderAnotherNameWhenOneIsTyped) {
  Menu("btnMenuSave");
  EXPECT_TRUE(Field("inputNombre").isFocused()) << "typing goes to the name at once";
  TypeName("Ana");
  Press("btnConfirmar");
  Wait(2.2f);
  const auto ana = *ManejadorDatos::Instance().Cargar("Ana");
  OpenList();
  PressEntry("Ana", "btnCargar");
  Wait(0.8f);
  cj->generadorRandom();
  Menu("btnMenuSave");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), OverwriteText("Ana"));
  EXPECT_TRUE(Field("inputNombre").isFocused());
  TypeName("Ana copy");
  Press("btnConfirmar");
  Wait(2.2f);
  EXPECT_EQ(Saved(), (std::vector<std::string>{"Ana", "Ana copy"}));
  EXPECT_EQ(Xml(**ManejadorDatos::Instance().Cargar("Ana")), Xml(*ana)) << "the first one is untouched";
  EXPECT_TRUE(FileExists(NombreArchivoSeguro("Ana copy") + ".JPG")) << "with its own thumbnail";

  // Another taken name asks again, naming that one.
  cj->personaje->SetName("Ana copy");
  Menu("btnMenuSave");
  TypeName("Ana");
  Press("btnConfirmar");
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_EQ(Line("panelConfirmar", "texto2"), OverwriteText("Ana"));
}

TEST_F(BibliotecaTest, ALoadedCharacterKeepsItsNameAndBiography) {
  // The biography gets an age but no name, so the name is the one typed in the save question.
  FillBio("", "17");
  SaveAs("Ana");
  // The editor is reset first, so the age found later can only have come from the stored record.
  cj->reestablecerPersonaje();
  Wait(0.1f);
  OpenList();
  EXPECT_EQ(Listed(), std::vector<std::string>{"Ana"});
  PressEntry("Ana", "btnCargar");
  Wait(0.8f);
  EXPECT_FALSE(Shown("infoGuardar"));
  // A load keeps the name on the character, unlike a save. That is why the next save goes straight
  // to the overwrite question.
  EXPECT_EQ(Name(), "Ana");
  EXPECT_EQ(cj->personaje->Edad().value_or(""), "17");
  Menu("btnMenuSave");
  EXPECT_EQ(Line("panelConfirmar", "texto1"), "ALREADY EXISTS");
}

// The outcome of a save is stale once the user goes on: opening the menu
// closes it, and so does loading (the message may be back over the list).
TEST_F(BibliotecaTest, OpeningTheMenuOrLoadingClosesTheSavedMessage) {
  SaveAs("Ana");
  ASSERT_TRUE(Shown("infoGuardado"));
  ASSERT_EQ(Line("infoGuardado", "texto1"), "CHARACTER SAVED!");
  OpenList();
  EXPECT_FALSE(Shown("infoGuardado")) << "opening the menu leaves the saved message up";
  ASSERT_TRUE(Shown("infoGuardar"));
  Obj("infoGuardado")->SetActive(true);
  PressEntry("Ana", "btnCargar");
  Wait(0.8f);
  EXPECT_FALSE(Shown("infoGuardado")) << "loading leaves the saved message up";
  EXPECT_FALSE(Shown("infoGuardar"));
  EXPECT_EQ(Name(), "Ana");
}

TEST_F(BibliotecaTest, ANameFromTheBiographyDecidesTheNextSave) {
  FillBio("Cleo");
  Menu("btnMenuSave");
  EXPECT_FALSE(Shown("panelConfirmar")) << "a new name saves without a question";
  EXPECT_TRUE(Stored("Cleo"));
  // Long enough for the delayed thumbnail of this save to be finished before the form is opened
  // again.
  Wait(2.2f);
  // Emptying the name in the form removes it from the character, so the save has to ask again.
  FillBio("");
  Menu("btnMenuSave");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "give your character a name:");
}

// The biography card keeps every value in its row: a long one is cut with
// "...", and the name stays shown after the character is saved under it.
TEST_F(BibliotecaTest, TheBiographyCardKeepsEveryValueInItsRow) {
  Menu("btnMenuBio");
  EventSystem::current()->SetText(Field("InputName"), "Ana");
  EventSystem::current()->SetText(Field("InputLikes"), "strawberries, long walks and the stars at night");
  EventSystem::current()->SetText(Field("InputSummary"), std::string(300, 'x'));
  Press("btnGuardarBio");
  Wait(0.8f);
  Menu("btnMenuSave");  // a new name: saved without a question
  ASSERT_TRUE(Stored("Ana"));
  Wait(2.2f);
  cj->OcultarMostrar("Bio");
  Frames(1);
  ASSERT_TRUE(Shown("bio"));
  RecordingDrawContext ctx;
  for (const char* campo : {"bioNombre", "bioEdad", "bioGustos", "bioDisgustos", "bioResumen"}) {
    SCOPED_TRACE(campo);
    Text* t = Obj(campo)->GetComponent<Text>();
    ctx.calls.clear();
    t->Draw(ctx);
    ASSERT_EQ(ctx.calls.size(), 1u);
    TextStyle st = t->style();
    EXPECT_LE(ctx.MeasureText(ctx.calls[0].what, st, -1).x, Obj(campo)->transform().size().x) << ctx.calls[0].what;
    EXPECT_FALSE(st.wrap) << "one line: it never runs into the next row";
  }
  EXPECT_EQ(Obj("bioNombre")->GetComponent<Text>()->text, "Ana") << "the saved character's name";
  ctx.calls.clear();
  Obj("bioGustos")->GetComponent<Text>()->Draw(ctx);
  EXPECT_EQ(ctx.calls[0].what.substr(ctx.calls[0].what.size() - 3), "...");
}

TEST_F(BibliotecaTest, BiographyFormShowsAndTakesTheCurrentValues) {
  FillBio("Ana", "17");
  Menu("btnMenuBio");
  EXPECT_EQ(Field("InputName").text(), "Ana");
  EXPECT_EQ(Field("InputAge").text(), "17");
  EXPECT_EQ(Field("InputLikes").text(), "");
  EventSystem::current()->SetText(Field("InputLikes"), "cats");
  EventSystem::current()->SetText(Field("InputSummary"), "A knight.");
  Press("btnGuardarBio");
  // The fallback "-" differs from the expected text, so a missing value cannot pass as a stored
  // one.
  EXPECT_EQ(cj->personaje->Gustos().value_or("-"), "cats");
  EXPECT_EQ(cj->personaje->Resumen().value_or("-"), "A knight.");
  Press("btnOcultar");
  EXPECT_EQ(Line("bio", "bioNombre"), "Ana");
  EXPECT_EQ(Line("bio", "bioGustos"), "cats");
  // A field left empty is shown as a dash in the biography view.
  EXPECT_EQ(Line("bio", "bioDisgustos"), "-");
}

TEST_F(BibliotecaTest, NamesDifferingInCaseAreTwoCharactersAndListingTwiceShowsEachOnce) {
  SaveAs("Ana");
  SaveAs("ana");
  EXPECT_EQ(Saved(), (std::vector<std::string>{"Ana", "ana"}));
  SaveAs("Bea");
  OpenList();
  Press("btnCerrarGuardar");
  Wait(0.8f);
  OpenList();
  Frames(1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Ana", "ana", "Bea"}));
  // Two fills follow each other with no frame between them, so each must remove the entries of the
  // one before by itself or names would appear twice.
  cj->cargarPersonajes();  // outside a frame, where old entries go at once
  cj->cargarPersonajes();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Ana", "ana", "Bea"}));
}

TEST_F(BibliotecaTest, DeletingAsksFirstThenRelistsOrShowsTheEmptyList) {
  SaveAs("Ana");
  SaveAs("Bea");
  ASSERT_TRUE(files::WriteFileAtomic(dir_ / "Ana_LoadedFondo.JPG", {1}));
  ASSERT_TRUE(files::WriteFileAtomic(dir_ / "Ana_notes.JPG", {1}));
  OpenList();
  PressEntry("Ana", "btnBorrar");
  // The question names who goes.
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "Ana will be deleted: this action can not be undone.");
  EXPECT_TRUE(Shown("infoGuardar"));
  Press("btnConfirmar");
  Frames(1);
  EXPECT_EQ(Saved(), std::vector<std::string>{"Bea"});
  EXPECT_EQ(Listed(), std::vector<std::string>{"Bea"});
  EXPECT_TRUE(Shown("infoGuardar"));
  // The thumbnail and background the app made for Ana go with her; a file
  // of another character, or of nobody, stays.
  EXPECT_FALSE(FileExists("Ana.JPG"));
  EXPECT_FALSE(FileExists("Ana_LoadedFondo.JPG"));
  EXPECT_TRUE(FileExists("Bea.JPG"));
  EXPECT_TRUE(FileExists("Ana_notes.JPG"));

  PressEntry("Bea", "btnBorrar");
  Press("btnConfirmar");
  EXPECT_FALSE(Shown("infoGuardar"));
  EXPECT_TRUE(Shown("PanelInfo"));
  EXPECT_EQ(Line("PanelInfo", "texto1"), "EMPTY LIST!");
  EXPECT_EQ(Line("PanelInfo", "texto2"), "There is no characters yet!");
  Press("btnCerrarInfo");
  EXPECT_FALSE(Shown("PanelInfo"));
  EXPECT_TRUE(Shown("ObjetosDrag"));
}

TEST_F(BibliotecaTest, CancelingTheDeleteQuestionKeepsTheList) {
  SaveAs("Ana");
  OpenList();
  PressEntry("Ana", "btnBorrar");
  Press("btnCancelar");
  Wait(0.8f);
  EXPECT_FALSE(Shown("panelConfirmar"));
  EXPECT_TRUE(Shown("infoGuardar"));
  EXPECT_TRUE(Stored("Ana"));
}

TEST_F(BibliotecaTest, StickersAreStoredAndShownAgainOnceTheSaveIsDone) {
  cj->ConstruirPanelCategoria("broche");
  Frames(1);
  Press("broche_3");
  // Checked before saving, so a sticker that was never placed is not mistaken for one lost in the
  // save.
  ASSERT_EQ(Obj("ObjetosDrag")->childCount(), 1u);
  SaveAs("Ana");
  EXPECT_TRUE(Shown("ObjetosDrag")) << "the stickers must not vanish from the editor after a save";
  auto stored = *ManejadorDatos::Instance().Cargar("Ana");
  // The stickers may be absent from a character, so this is asserted before they are read.
  ASSERT_TRUE(stored->ObjetosD());
  EXPECT_EQ(stored->ObjetosD()->size(), 1u);
  EXPECT_FALSE(stored->Elementos()->empty());
  // Opening and closing the list must bring the stickers back just as the save does.
  Menu("btnMenuLoad");
  Press("btnCerrarGuardar");
  Wait(0.8f);
  EXPECT_TRUE(Shown("ObjetosDrag"));
}

// Names the save refuses, with the question left open and nothing stored.
TEST_F(BibliotecaTest, RefusedNamesKeepTheQuestionOpenAndStoreNothing) {
  // Each pair is a name and the reason shown for refusing it. The reserved names come from the
  // store's own list, so a key added there is tested without a change here.
  std::vector<std::pair<std::string, std::string>> cases;
  for (auto key : ManejadorDatos::ClavesReservadas())
    cases.push_back({std::string(key), "That name is reserved, please choose another one."});
  cases.push_back({std::string(300, 'x'), "Names can have at most 100 characters."});
  cases.push_back({"Ana\tBea", "Names cannot contain control characters."});
  cases.push_back({"bell\x07", "Names cannot contain control characters."});
  // Characters share the store with these values. A save under a reserved name would replace one
  // of them, so both are compared again after all the attempts.
  const auto monedas = PreferenceStore::Current().GetInt("Monedas");
  const auto lista = PreferenceStore::Current().GetString("personajes");
  for (const auto& [name, message] : cases) {
    SCOPED_TRACE(name);
    // A refused name leaves the question open, so it has to be closed before the next case can
    // start from the menu.
    cj->cerrarPanel();
    Menu("btnMenuSave");
    TypeName(name);
    Press("btnConfirmar");
    EXPECT_EQ(Line("panelConfirmar", "texto2"), message);
    EXPECT_TRUE(Shown("panelConfirmar"));
    EXPECT_TRUE(Shown("inputNombre"));
    EXPECT_EQ(Field("inputNombre").text(), name) << "left to be corrected";
    EXPECT_EQ(Name(), "<none>");
  }
  EXPECT_EQ(PreferenceStore::Current().GetInt("Monedas"), monedas);
  EXPECT_EQ(PreferenceStore::Current().GetString("personajes"), lista);
  EXPECT_TRUE(Saved().empty());
  // The field drops a newline; the rule itself refuses it.
  EXPECT_EQ(NombrePersonaje::Rechazo("Ana\nBea"), "Names cannot contain control characters.");
  // The limit is inclusive: a hundred characters pass, and no reason is given.
  EXPECT_EQ(NombrePersonaje::Rechazo(std::string(100, 'x')), std::nullopt);

  // A reserved name given in the biography form: the save asks for another one.
  cj->cerrarPanel();
  Wait(0.8f);
  // The form takes a reserved name without complaint; the check comes with the save.
  FillBio("Monedas");
  Menu("btnMenuSave");
  // A name from the biography normally saves without a question. A refused one opens it with the
  // field shown, so another can be typed.
  EXPECT_TRUE(Shown("inputNombre"));
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "That name is reserved, please choose another one.");
  EXPECT_EQ(PreferenceStore::Current().GetInt("Monedas"), monedas);
}

// Names a file name cannot hold are kept as typed; their files stay inside
// the data folder under a safe stem.
TEST_F(BibliotecaTest, AnyPrintableNameIsStoredAsTypedWithItsFilesInTheDataFolder) {
  const std::vector<std::string> names = {"a/b",     "..",     "../../escape", "back\\slash",
                                          ".hidden", "さくら", "Ana 🌸",        std::string(100, 'z')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    cj->cerrarPanel();
    SaveAs(name);
    EXPECT_TRUE(Stored(name));
    EXPECT_TRUE(FileExists(NombreArchivoSeguro(name) + ".JPG"));
  }
  EXPECT_EQ(Saved(), names);
  size_t entries = 0;
  for (auto& f : std::filesystem::recursive_directory_iterator(dir_.path())) {
    ++entries;
    EXPECT_EQ(f.path().parent_path(), std::filesystem::path(dir_.path())) << f.path();
  }
  EXPECT_GE(entries, names.size());
  OpenList();
  EXPECT_EQ(Listed(), names);
}

TEST_F(BibliotecaTest, ANameWithoutAReadableRecordKeepsTheCurrentCharacter) {
  SaveAs("Ana");
  SaveAs("Bea");
  // Two ways for a load to fail while the name is still listed: Bea's record cannot be read, and
  // Ana's is gone.
  ASSERT_TRUE(PreferenceStore::Current().SetString("Bea", "<not a character"));
  ASSERT_TRUE(PreferenceStore::Current().Delete("Ana"));
  // An age and the hair sprite mark the current character, so a load that fails halfway and
  // changes part of it would be seen.
  cj->personajeRef().SetEdad(std::string("17"));
  const std::string before = Slot::SpriteName(Obj("cabelloFrente"));
  for (const char* name : {"Ana", "Bea"}) {
    SCOPED_TRACE(name);
    cj->cerrarPanel();
    OpenList();
    PressEntry(name, "btnCargar");
    // This message has its own panel, panelConfirmacion, and not the panelConfirmar used for
    // questions.
    EXPECT_TRUE(Shown("panelConfirmacion"));
    EXPECT_EQ(Line("panelConfirmacion", "texto1"), name);
    EXPECT_EQ(Line("panelConfirmacion", "texto2"), "This character could not be loaded.");
    EXPECT_EQ(cj->personaje->Edad().value_or(""), "17");
    EXPECT_EQ(Slot::SpriteName(Obj("cabelloFrente")), before);
  }
  // A failed load repairs and removes nothing: the damaged text and both names stay.
  EXPECT_EQ(PreferenceStore::Current().GetString("Bea"), "<not a character");
  EXPECT_EQ(Saved(), (std::vector<std::string>{"Ana", "Bea"}));
}

TEST_F(BibliotecaTest, AMissingOrDamagedThumbnailShowsThePlaceholder) {
  SaveAs("Ana");
  SaveAs("Bea");
  std::filesystem::remove(dir_ / "Ana.JPG");
  WriteFile(dir_ / "Bea.JPG", "not a picture");
  OpenList();
  ListaPersonajes* lista = ListaPersonajes::Buscar();
  for (const char* name : {"Ana", "Bea"}) {
    GameObject* icon = EncontrarObjetoInactivo::EncontrarObjeto(Obj(std::string(name) + "Panel"), "icon");
    EXPECT_EQ(icon->GetComponent<Image>()->sprite, lista->placeholder) << name;
  }
  // The thumbnail only decorates the entry, so a damaged one must not keep the character from
  // loading.
  PressEntry("Bea", "btnCargar");
  EXPECT_EQ(Name(), "Bea");
}

TEST_F(BibliotecaTest, ALongListIsMadeOverFramesAndReadsThumbnailsOnlyNearTheView) {
  // These forty go straight to the store. Only "last" is saved through the editor, which makes the
  // thumbnail looked at below.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(ManejadorDatos::Instance().guardar(Personaje(), "p" + std::to_string(i)));
  SaveAs("last");
  // Called directly and without a frame, so the list can be seen while it holds only its first
  // batch.
  cj->cambioMenu("load");
  ListaPersonajes* lista = ListaPersonajes::Buscar();
  EXPECT_FALSE(lista->completa()) << "the entries past the first screenfuls follow in the next frames";
  EXPECT_EQ(Listed().size(), ListaPersonajes::kPrimeraTanda);
  Frames(1);
  ASSERT_TRUE(lista->completa());
  std::vector<std::string> expected;
  for (int i = 0; i < 40; ++i) expected.push_back("p" + std::to_string(i));
  expected.push_back("last");
  EXPECT_EQ(Listed(), expected);
  // The list has 41 entries. Between 6 and 24 reads means that the entries near the view were read
  // and the rest were left alone.
  EXPECT_GT(lista->iconosLeidos(), 5u);
  EXPECT_LT(lista->iconosLeidos(), 25u);
  GameObject* icon = EncontrarObjetoInactivo::EncontrarObjeto(Obj("lastPanel"), "icon");
  EXPECT_EQ(icon->GetComponent<Image>()->sprite, lista->placeholder) << "far below the view";
  auto* scroll = Obj("vistaPersonajes")->GetComponent<ScrollRect>();
  // Position 0 is the bottom of the list, where the last entry comes into view and its thumbnail
  // has to be read.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(1);
  EXPECT_NE(icon->GetComponent<Image>()->sprite, lista->placeholder);
  EXPECT_LE(icon->GetComponent<Image>()->sprite->rect.w, 200) << "decoded near the size shown";
}

TEST_F(BibliotecaTest, AStoreThatCannotBeWrittenLeavesTheQuestionOpen) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / PreferenceStore::kFileName).c_str(), &db), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(db,
                   "CREATE TRIGGER solo_lectura BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read-only'); END;"
                   "CREATE TRIGGER solo_lectura2 BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'read-only'); END;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
  Menu("btnMenuSave");
  TypeName("Ana");
  Press("btnConfirmar");
  EXPECT_EQ(Line("panelConfirmar", "texto2"), "Your character could not be saved.");
  EXPECT_TRUE(Shown("panelConfirmar"));
  EXPECT_FALSE(Stored("Ana"));
  Wait(2.2f);
  EXPECT_FALSE(FileExists("Ana.JPG"));
  EXPECT_FALSE(Shown("infoGuardado")) << "nothing reported as saved";
}

}  // namespace
}  // namespace tav::test
