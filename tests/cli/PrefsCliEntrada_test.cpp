// The command line refuses what the app would refuse, before it changes
// anything: bad documents, names XML cannot carry, oversized files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/PrefsCli.h"
#include "data/CodigoPersonaje.h"
#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "support/Hostiles.h"

namespace {

using tav::PreferenceStore;
using tav::test::TempDir;
using tav::test::WriteFile;

// Runs commands in-process against a data folder of its own. The helpers that look at the result
// open the store again from disk, so a test sees what a command really wrote.
class PrefsCliEntrada : public ::testing::Test {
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
  // Copies the keys with their typed values so that two states can be compared as a whole.
  std::map<std::string, PreferenceStore::Value> Snapshot() {
    auto s = *PreferenceStore::OpenAt(dir_ / "data");
    std::map<std::string, PreferenceStore::Value> all;
    for (const auto& k : s->List().value()) all[k.key] = **s->Get(k.key);
    return all;
  }
  std::vector<std::string> Names() {
    auto s = *PreferenceStore::OpenAt(dir_ / "data");
    auto list = s->GetString("personajes");
    // A store without a names list counts as having no characters.
    return list ? *Helper::Deserialize<std::vector<std::string>>(*list) : std::vector<std::string>{};
  }
  TempDir dir_;
};

TEST_F(PrefsCliEntrada, BadDocumentsAreRefusedAndTheStoreIsUnchanged) {
  std::string file = dir_ / "in.xml";
  WriteFile(file, *Helper::Serialize(Personaje("Ana")));
  ASSERT_EQ(Run({"character", "import", file}).code, 0);
  const std::string xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
  struct {
    std::string doc;
    const char* says;
  } cases[] = {
      {"<Personaje><Name>Bo\xFF</Name></Personaje>", "invalid UTF-8 at byte 19"},
      {"<Personaje><Name>Bo\xC0\xAF</Name></Personaje>", "invalid UTF-8"},
      {"<Personaje><Name>Bo\xED\xA0\x80</Name></Personaje>", "invalid UTF-8"},
      {"<Personaje><Name>Bo&#x0;x</Name></Personaje>", "U+0000"},
      {"<Personaje><Name>Bo&#x1;</Name></Personaje>", "U+0001"},
      {"<Personaje><Name>Bo&#xFFFE;</Name></Personaje>", "U+FFFE"},
      {"<Personaje><Name>Bo&nbsp;</Name></Personaje>", "undefined entity"},
      {"<Personaje><Name>Bo</Name><ObjetosD><ObjetoDragable xsi:type=\"ObjetoDragableLetra\"/></ObjetosD></Personaje>",
       "not bound"},
      {"<Personaje" + xsi +
           "><Name>Bo</Name><ObjetosD><ObjetoDragable xsi:type=\"x:ObjetoDragableLetra\"/></ObjetosD></Personaje>",
       "not bound"},
  };
  auto before = Snapshot();
  for (const auto& c : cases) {
    WriteFile(file, c.doc);
    auto r = Run({"character", "import", file, "--force"});
    EXPECT_EQ(r.code, 1) << c.doc;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(Snapshot(), before) << c.doc;
  }
}

TEST_F(PrefsCliEntrada, NamesMustBeSavableAndCharacterKeysHoldCharacterDocuments) {
  std::string file = dir_ / "in.xml";
  WriteFile(file, *Helper::Serialize(Personaje("Ana")));
  ASSERT_EQ(Run({"character", "import", file}).code, 0);
  auto before = Snapshot();
  // The name check has to hold on both ways in, import --as and prefs set. In the last case the
  // document is good and the key alone is at fault.
  struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"character", "import", file, "--as", ""}, "A character needs a name."},
      {{"character", "import", file, "--as", "A\x01"}, "control character U+0001"},
      {{"prefs", "set", "Bo", "not a document"}, "not a Personaje document"},
      {{"prefs", "set", "A\x01", *Helper::Serialize(Personaje("x"))}, "control character U+0001"},
  };
  for (const auto& c : cases) {
    auto r = Run(c.args);
    EXPECT_EQ(r.code, 1) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  EXPECT_EQ(Snapshot(), before);
  // The same text that was refused above is now stored, since --raw skips the document check.
  EXPECT_EQ(Run({"prefs", "set", "Bo", "not a document", "--raw"}).code, 0) << "--raw stores it as given";
}

// Deleting through either command must remove both the record and its entry in the names list, so
// Ana alone is left of the three.
TEST_F(PrefsCliEntrada, CharactersAreListedAndDeletedWithTheirNames) {
  std::string file = dir_ / "in.xml";
  for (const char* n : {"Ana", "Bo", "Cy"}) {
    WriteFile(file, *Helper::Serialize(Personaje(n)));
    ASSERT_EQ(Run({"character", "import", file}).code, 0);
  }
  EXPECT_EQ(Run({"character", "list"}).out, "Ana\nBo\nCy\n");
  EXPECT_EQ(Run({"character", "delete", "Bo"}).code, 0);
  EXPECT_EQ(Run({"prefs", "delete", "Cy"}).code, 0) << "a character key goes with its name";
  EXPECT_EQ(Names(), std::vector<std::string>{"Ana"});
  auto all = Snapshot();
  EXPECT_FALSE(all.count("Bo") || all.count("Cy"));
  EXPECT_EQ(Run({"character", "list"}).out, "Ana\n");
  EXPECT_NE(Run({"character", "delete", "Bo"}).err.find("no character named 'Bo'"), std::string::npos);
  // Monedas is a key the app keeps for its own data, so it cannot be deleted as if it were a
  // character.
  EXPECT_NE(Run({"character", "delete", "Monedas"}).err.find("reserved"), std::string::npos);
}

TEST_F(PrefsCliEntrada, OversizedFileIsRefusedFromItsSize) {
  // A gigabyte (sparse: no disk is used) that takes well over the limit
  // below to read, so a file read before its size is judged shows in the
  // time even on a loaded machine, while opening the store stays far under.
  std::string file = dir_ / "big.xml";
  WriteFile(file, "<Personaje><Name>aaaa");
  std::filesystem::resize_file(file, 1ull << 30);
  auto t0 = std::chrono::steady_clock::now();
  auto r = Run({"character", "import", file, "--as", "Big"});
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the file is 1 GB"), std::string::npos) << r.err;
  EXPECT_LT(ms, 400.0) << "the file is not read (opening the store is most of this)";
  EXPECT_TRUE(Names().empty());
}

// Only a regular file is read, and an app-exported file is judged as the
// app judges it: its document and its picture each against their own limit.
TEST_F(PrefsCliEntrada, ImportReadsRegularFilesAndJudgesDocumentAndPictureApart) {
  auto t0 = std::chrono::steady_clock::now();
  auto zero = Run({"character", "import", "/dev/zero", "--as", "Z"});
  EXPECT_EQ(zero.code, 1);
  EXPECT_NE(zero.err.find("not a regular file"), std::string::npos) << zero.err;
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));

  namespace hostil = tav::test::hostil;
  const hostil::Bytes fondo = hostil::JpegDeTamano(5u << 20);
  const std::string file = dir_ / "ana.tavrelo";
  std::string archivo = hostil::ArchivoConFondo(fondo);
  ASSERT_GT(archivo.size(), 4u << 20);
  WriteFile(file, archivo);
  auto r = Run({"character", "import", file, "--as", "Ana"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Names(), std::vector<std::string>{"Ana"});
  EXPECT_EQ(tav::test::ReadFile(dir_ / "data/Ana_LoadedFondo.JPG"), std::string(fondo.begin(), fondo.end()))
      << "its picture is the character's background";
}

// The command line takes the names the app's save question takes.
TEST_F(PrefsCliEntrada, ImportedNamesFollowTheAppsNameRules) {
  Personaje conSalto(std::string("Ana\nBo"));
  const std::string codigoSalto = *CodigoPersonaje::Codificar(conSalto);
  const std::string codigo = *CodigoPersonaje::Codificar(Personaje(std::string("Cy")));
  const std::string file = dir_ / "in.xml";
  WriteFile(file, *Helper::Serialize(conSalto));
  const std::vector<std::string> casos[] = {
      {"character", "import-code", codigoSalto},
      {"character", "import-code", codigo, "--as", "A\tB"},
      {"character", "import", file},
      {"character", "import", file, "--as", "Tab\t"},
  };
  for (const auto& args : casos) {
    auto r = Run(args);
    EXPECT_EQ(r.code, 1) << args.back();
    EXPECT_NE(r.err.find("control characters"), std::string::npos) << r.err;
  }
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(Run({"character", "import-code", codigo}).code, 0);
}

}  // namespace
