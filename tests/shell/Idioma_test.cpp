// Spanish beside English: every English text the app can show (the scenes'
// and templates' texts, the code's marked texts, the category names) has a
// Spanish one with the same values to fill in, and the start menu's language
// button switches every text of the screen and is remembered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "catalog/TablaCategorias.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/locale/Catalogue.h"
#include "shell/ShellFixture.h"
#include "shell/StartScript.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

struct Source {
  std::string text, where;
};

// Texts without a letter ("…", "+30", "?") read the same in every language.
bool HasLetter(const std::string& s) {
  for (unsigned char c : s)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return false;
}

// Shown texts of every scene and template file.
void SceneTexts(std::vector<Source>& out) {
  for (const char* folder : {"scenes", "templates"})
    for (const auto& e : fs::directory_iterator(fs::path(TAVRELO_SOURCE_DIR) / "assets" / folder)) {
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_file(e.path().c_str())) << e.path();
      // Text components, the keyboard help's lines and footer, and the
      // tooltips and hints of the icon buttons.
      for (const char* query : {"//Text/@text", "//tecla/@ayuda", "//Teclado/@pieAyuda", "//Globo/@texto",
                                "//Globo/@hecho", "//Globo/@hechoNo"})
        for (const pugi::xpath_node& n : doc.select_nodes(query)) {
          const std::string t = n.attribute().value();
          if (HasLetter(t)) out.push_back({t, e.path().filename().string()});
        }
    }
}

// The string literal starting at s[i] (just after its opening quote), with
// its escapes read as C++ reads them and adjacent literals joined.
std::string Literal(const std::string& s, size_t& i) {
  std::string out;
  while (i < s.size()) {
    for (; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] != '\\' || i + 1 >= s.size()) {
        out += s[i];
        continue;
      }
      const char e = s[++i];
      out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    }
    size_t next = i + 1;
    while (next < s.size() && std::isspace(static_cast<unsigned char>(s[next]))) ++next;
    if (next >= s.size() || s[next] != '"') break;
    i = next + 1;
  }
  return out;
}

// Texts the code marks for translation: Tr("..."), TrFormat("..."), N_("...").
void CodeTexts(std::vector<Source>& out) {
  const std::regex call(R"(\b(Tr|TrFormat|N_)\(")");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(TAVRELO_SOURCE_DIR) / "src")) {
    if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
    std::ifstream in(e.path());
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    for (auto it = std::sregex_iterator(s.begin(), s.end(), call); it != std::sregex_iterator(); ++it) {
      size_t i = static_cast<size_t>(it->position() + it->length());
      const std::string text = Literal(s, i);
      if (HasLetter(text)) out.push_back({text, e.path().filename().string()});
    }
  }
}

std::set<std::string> Placeholders(const std::string& s) {
  std::set<std::string> out;
  static const std::regex mark(R"(\{[1-9]\})");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), mark); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

Catalogue Spanish() {
  Catalogue c;
  std::string error;
  const auto bytes = files::ReadWholeFile(TAVRELO_RESOURCE_DIR "/locale/es.mo");
  EXPECT_TRUE(bytes) << "the Spanish catalogue was not compiled";
  if (bytes) {
    EXPECT_TRUE(c.Load(*bytes, error)) << error;
  }
  return c;
}

TEST(Idioma, EveryEnglishTextHasASpanishOneWithTheSameValues) {
  std::vector<Source> texts;
  SceneTexts(texts);
  CodeTexts(texts);
  for (const Categorias::Fila& f : Categorias::kTabla)
    if (!f.nombre.empty()) texts.push_back({std::string(f.nombre), "the category table"});
  ASSERT_GT(texts.size(), 150u) << "the texts were not found";
  const Catalogue es = Spanish();
  for (const Source& s : texts) {
    const std::string* t = es.Find(s.text);
    if (!t) {
      ADD_FAILURE() << "no Spanish for \"" << s.text << "\" (" << s.where << "): add it to po/es.po";
      continue;
    }
    EXPECT_EQ(Placeholders(*t), Placeholders(s.text)) << "\"" << s.text << "\" -> \"" << *t << "\"";
  }
}

class IdiomaInicio : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    files::SetDataFolder(dir_.path());
  }
  void TearDown() override {
    ShellTest::TearDown();
    locale::SetLanguage("en");
  }
  std::string RememberedFile() const { return files::InDataFolder(StartScript::kArchivoIdioma); }
};

TEST_F(IdiomaInicio, TheLanguageButtonSwitchesTheScreenAndIsRemembered) {
  LoadStart();
  Frames(70);
  ASSERT_TRUE(Obj("btnIdioma")) << "no language button in the start menu";
  EXPECT_EQ(Obj("btnIdioma")->FindChild("texto")->GetComponent<Text>()->text, "Español");
  Press("btnMenuInicio");
  Press("btnIdioma");
  EXPECT_EQ(locale::Language(), "es");
  EXPECT_EQ(locale::Remembered(RememberedFile()), "es");
  EXPECT_EQ(Obj("pie")->GetComponent<Text>()->text, "Hecho con cariño para quienes crean personajes");
  EXPECT_EQ(Obj("btnIdioma")->FindChild("texto")->GetComponent<Text>()->text, "English");
  EXPECT_FALSE(Active("LogoPanel")) << "the logo shows only on the first start";
  EXPECT_EQ(MusicPlaying(), 1) << "the music plays on, once";
  Press("btnMenuInicio");
  Press("btnIdioma");
  EXPECT_EQ(locale::Language(), "en");
  EXPECT_EQ(locale::Remembered(RememberedFile()), "en");
  EXPECT_EQ(Obj("pie")->GetComponent<Text>()->text, "Made with love for character makers");
}

}  // namespace
}  // namespace tav::test
