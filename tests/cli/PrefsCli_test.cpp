// The prefs and character commands, run in-process on a temporary data
// folder.
#include "cli/PrefsCli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"

namespace {

using tav::PreferenceStore;
using tav::test::ReadFile;
using tav::test::TempDir;
using tav::test::WriteFile;

// Runs commands in-process on a temporary data folder and keeps exit code, output and errors
// apart, so a test can check each. Open reads the folder afresh rather than reusing a store held
// in memory.
class PrefsCliTest : public ::testing::Test {
 protected:
  struct Outcome {
    int code;
    std::string out, err;
  };
  Outcome Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", dir_ / "data"});
    std::ostringstream out, err;
    int code = RunCliCommand(args, out, err);
    return {code, out.str(), err.str()};
  }
  // Reads the data folder the way the app would.
  std::unique_ptr<PreferenceStore> Open() { return *PreferenceStore::OpenAt(dir_ / "data"); }

  TempDir dir_;
};

TEST_F(PrefsCliTest, RecognisesItsCommandsOnly) {
  struct {
    std::vector<const char*> argv;
    bool cli;
  } cases[] = {
      {{"tavrelo", "prefs", "list"}, true},
      {{"tavrelo", "--data-dir", "/x", "character", "export"}, true},
      {{"tavrelo"}, false},
      {{"tavrelo", "--headless", "prefs"}, false},
      {{"tavrelo", "--data-dir", "prefs"}, false},
      {{"tavrelo", "--data-dir", "/x", "--headless"}, false},
  };
  for (auto& c : cases)
    EXPECT_EQ(IsCliCommand(static_cast<int>(c.argv.size()), const_cast<char**>(c.argv.data())), c.cli) << c.argv.size();
}

TEST_F(PrefsCliTest, SetGetListDelete) {
  EXPECT_EQ(Run({"prefs", "set", "Monedas", "250", "--int"}).code, 0);
  EXPECT_EQ(Run({"prefs", "set", "Chest_Controller", "638412345678901234"}).code, 0);
  EXPECT_EQ(Run({"prefs", "set", "note", "a b", "--raw"}).code, 0);
  auto got = Run({"prefs", "get", "Monedas"});
  EXPECT_EQ(got.code, 0);
  EXPECT_EQ(got.out, "250\n");
  EXPECT_EQ(Run({"prefs", "get", "note"}).out, "a b\n");
  EXPECT_EQ(Open()->GetInt("Monedas"), std::optional<int32_t>(250));

  auto list = Run({"prefs", "list"});
  EXPECT_EQ(list.code, 0);
  // Keys come out sorted, not in the order they were set. Strings show their length, 18 digits
  // here and 3 characters for "a b", while integers show their value.
  EXPECT_EQ(list.out, "Chest_Controller\tstring\t18 bytes\nMonedas\tint\t250\nnote\tstring\t3 bytes\n");

  EXPECT_EQ(Run({"prefs", "delete", "note"}).code, 0);
  EXPECT_FALSE(Open()->HasKey("note"));
}

TEST_F(PrefsCliTest, FailuresPrintOneLineAndExitNonZero) {
  // Gives the failing calls a names list that they could damage; the last check compares the
  // stored list with this one.
  ASSERT_EQ(Run({"prefs", "set", "personajes", *Helper::Serialize(std::vector<std::string>{"Ana"})}).code, 0);
  // Exit code 1 means the command was understood but could not be carried out, 2 that the command
  // itself was wrong. Known keys have a fixed type: Monedas insists on --int, Tiempo_Espera
  // refuses it, and a key such as Ana must hold a character document unless --raw is given.
  struct {
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {{"prefs", "get", "missing"}, 1, "no key 'missing'"},
      {{"prefs", "delete", "missing"}, 1, "no key"},
      {{"prefs", "set", "Monedas", "lots", "--int"}, 1, "not a 32-bit integer"},
      {{"prefs", "set", "Monedas", "5"}, 1, "use --int"},
      {{"prefs", "set", "Tiempo_Espera", "5", "--int"}, 1, "leave out --int"},
      {{"prefs", "set", "personajes", "<ArrayOfString>"}, 1, "not an ArrayOfString document"},
      {{"prefs", "set", "fotosPersonajes", "3"}, 1, "not an int document"},
      {{"prefs", "set", "Ana", "<Personaje><Name>&nbsp;</Name></Personaje>"}, 1, "undefined entity"},
      {{"prefs", "set", "Ana", "hello"}, 1, "use --raw"},
      {{"prefs", "frobnicate"}, 2, "unknown command"},
      {{"prefs"}, 2, "missing command"},
      {{"character", "export", "Nobody", "x.xml"}, 1, "no character named 'Nobody'"},
      {{"character", "export", "Monedas", "x.xml"}, 1, "reserved"},
      {{"character", "import", "/no/such/file"}, 1, "cannot read"},
  };
  for (const auto& c : cases) {
    auto r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[1];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.rfind("tavrelo: ", 0), 0u) << r.err;
  }
  // Nothing above changed the names list.
  EXPECT_EQ(Open()->GetString("personajes"),
            std::optional<std::string>(*Helper::Serialize(std::vector<std::string>{"Ana"})));
}

TEST_F(PrefsCliTest, ExportGivesTheStoredDocumentAsItIs) {
  const std::string foreign = tav::test::Fixture("personaje_ajeno_crlf.xml");
  {
    auto s = Open();
    ASSERT_TRUE(s->SetString("Bo", foreign));
  }
  std::string file = dir_ / "bo.xml";
  EXPECT_EQ(Run({"character", "export", "Bo", file}).code, 0);
  EXPECT_EQ(ReadFile(file), foreign);
  EXPECT_EQ(Run({"character", "export", "Bo", "-"}).out, foreign);
  // A character the app stored declares "utf-16" (the store's form); the
  // exported file is UTF-8 and says so.
  ASSERT_EQ(Run({"prefs", "set", "Ana", "--raw", Helper::Serialize(Personaje("Ana")).value()}).code, 0);
  const std::string out = Run({"character", "export", "Ana", "-"}).out;
  EXPECT_EQ(out.rfind(R"(<?xml version="1.0" encoding="utf-8"?>)", 0), 0u) << out.substr(0, 60);
}

TEST_F(PrefsCliTest, ImportValidatesStoresInOwnFormAndAsksBeforeReplacing) {
  std::string file = dir_ / "in.xml";
  WriteFile(file, tav::test::Fixture("personaje_utf16le_bom.xml"));
  auto r = Run({"character", "import", file});
  ASSERT_EQ(r.code, 0) << r.err;
  {
    auto s = Open();
    // Without --as the key is the name found inside the document.
    auto stored = s->GetString("さくら 🌸");
    ASSERT_TRUE(stored);
    auto p = Helper::Deserialize<Personaje>(*stored);
    ASSERT_TRUE(p);
    EXPECT_EQ(*stored, *Helper::Serialize(*p)) << "stored in the app's own form";
    EXPECT_EQ(s->GetString("personajes"),
              std::optional<std::string>(*Helper::Serialize(std::vector<std::string>{"さくら 🌸"})));
  }

  auto again = Run({"character", "import", file});
  EXPECT_EQ(again.code, 1);
  EXPECT_NE(again.err.find("--force"), std::string::npos);
  EXPECT_EQ(Run({"character", "import", file, "--force"}).code, 0);

  EXPECT_EQ(Run({"character", "import", file, "--as", "Ana"}).code, 0);
  {
    auto s = Open();
    auto p = Helper::Deserialize<Personaje>(*s->GetString("Ana"));
    // --as must rename the record inside the document too, not just choose the key.
    EXPECT_EQ(p->Name(), std::optional<std::string>("Ana"));
    // A new name goes to the end, and the forced import of the first one has not listed it twice.
    EXPECT_EQ(*Helper::Deserialize<std::vector<std::string>>(*s->GetString("personajes")),
              (std::vector<std::string>{"さくら 🌸", "Ana"}));
  }

  auto reserved = Run({"character", "import", file, "--as", "Monedas"});
  EXPECT_EQ(reserved.code, 1);
  EXPECT_NE(reserved.err.find("reserved"), std::string::npos);

  WriteFile(file, "<ArrayOfString />");
  auto wrong = Run({"character", "import", file});
  EXPECT_EQ(wrong.code, 1);
  EXPECT_NE(wrong.err.find("not a character document"), std::string::npos) << wrong.err;

  // A record without a name has no key to go under, so the message points to --as.
  WriteFile(file, *Helper::Serialize(Personaje()));
  EXPECT_NE(Run({"character", "import", file}).err.find("--as NAME"), std::string::npos);
}

// The command works on its own data folder, which must not leave the process with a different
// current store. Comparing addresses shows that the very same object is back, and the missing key
// that nothing was written to it.
TEST_F(PrefsCliTest, LeavesTheCurrentStoreAsItFoundIt) {
  TempDir other;
  auto saved = PreferenceStore::ReplaceCurrent(*PreferenceStore::OpenAt(other.path()));
  PreferenceStore* mine = &PreferenceStore::Current();
  EXPECT_EQ(Run({"prefs", "set", "k", "v", "--raw"}).code, 0);
  EXPECT_EQ(&PreferenceStore::Current(), mine);
  EXPECT_FALSE(mine->HasKey("k"));
  // Puts back the store the test found, while the folder "other" still exists.
  PreferenceStore::ReplaceCurrent(std::move(saved));
}

}  // namespace

namespace {

TEST_F(PrefsCliTest, CodesMadeOnTheCommandLineStoreTheSameCharacter) {
  Personaje p(std::string("Ana"));
  p.SetGustos(std::string("tea"));
  p.SetElementos(Personaje::ListaElementos{
      Elemento(std::string("ojos_3"), ::Color{0.5f, 0.25f, 1, 1}, std::string("ojos"), true, ::Vector3{0, 2, 0})});
  p.SetObjetosD(Personaje::ListaObjetos{});
  {
    auto store = Open();
    auto old = PreferenceStore::ReplaceCurrent(std::move(store));
    ASSERT_TRUE(ManejadorDatos::Instance().guardar(p, "Ana"));
    PreferenceStore::ReplaceCurrent(std::move(old));
  }
  auto code = Run({"character", "code", "Ana"});
  ASSERT_EQ(code.code, 0) << code.err;
  EXPECT_EQ(code.out.rfind("TV1-", 0), 0u);
  std::string text = code.out.substr(0, code.out.find('\n'));
  auto back = Run({"character", "import-code", text, "--as", "Bea"});
  ASSERT_EQ(back.code, 0) << back.err;
  Personaje bea = p;
  bea.SetName(std::string("Bea"));
  EXPECT_EQ(Open()->GetString("Bea"), std::optional<std::string>(*Helper::Serialize(bea)));

  auto bad = Run({"character", "import-code", text.substr(0, text.size() / 2)});
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("damaged or incomplete"), std::string::npos) << bad.err;
  EXPECT_EQ(Run({"character", "code", "Nobody"}).code, 1);
}

}  // namespace

namespace {

TEST_F(PrefsCliTest, DeletingACharacterTakesItsPicturesAlong) {
  ASSERT_EQ(Run({"prefs", "set", "Ana", Helper::Serialize(Personaje("Ana")).value()}).code, 0);
  ASSERT_EQ(Run({"prefs", "set", "personajes", Helper::Serialize(std::vector<std::string>{"Ana"}).value()}).code, 0);
  for (const char* f : {"Ana.JPG", "Ana_LoadedFondo.JPG", "Anabel.JPG"})
    WriteFile(dir_ / (std::string("data/") + f), "x");
  auto r = Run({"character", "delete", "Ana"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data/Ana.JPG"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data/Ana_LoadedFondo.JPG"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "data/Anabel.JPG"));
}

}  // namespace
