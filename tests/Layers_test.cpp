// The layers of src/ as a rule the build checks: a file includes headers of
// its own level or a lower one only. Levels, lowest first (src/README.md):
//   0 platform/          the engine; knows nothing of the app
//   1 catalog/           category keys, sprite library, premium catalogue
//   2 data/              records, their XML, the data manager
//   3 stage/             what the rooms share of the editor scene
//   4 economy/ history/ keys/ library/ media/ random/ stickers/ shell/   the rooms (peers)
//   5 editor/            the editor controller, above every room
//   6 cli/ and src/*.cpp the entry points
// data/ and catalog/ also include no screen code of the engine (UI,
// rendering, input, drawing, physics, animation, audio); data/ not even
// the scene tree. A folder missing from the table is itself an error, so a
// new folder gets a level when it is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int>& Niveles() {
  static const std::map<std::string, int> m = {{"platform", 0}, {"catalog", 1}, {"data", 2},    {"stage", 3},
                                               {"economy", 4},  {"history", 4}, {"library", 4}, {"media", 4},
                                               {"stickers", 4}, {"shell", 4},   {"keys", 4},    {"random", 4},
                                               {"editor", 5},   {"cli", 6},     {".", 6}};
  return m;
}

// Engine folders that data/ and catalog/ must not include.
const std::map<std::string, std::set<std::string>>& Prohibidos() {
  static const std::set<std::string> pantalla = {"ui", "render", "input", "draw", "physics", "anim", "audio"};
  static const std::map<std::string, std::set<std::string>> m = {{"catalog", pantalla}, {"data", [] {
                                                                                           auto s = pantalla;
                                                                                           s.insert("scene");
                                                                                           return s;
                                                                                         }()}};
  return m;
}

std::string Carpeta(const fs::path& rel) {
  auto it = rel.begin();
  return std::next(it) == rel.end() ? std::string(".") : it->string();
}

// Every include of a header of a higher level (or a forbidden engine
// folder) among the .h/.cpp files under `src`, one line each.
std::vector<std::string> IncludesHaciaArriba(const fs::path& src) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> faltas;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const fs::path rel = fs::relative(e.path(), src);
    const std::string desde = Carpeta(rel);
    auto nivel = Niveles().find(desde);
    if (nivel == Niveles().end()) {
      faltas.push_back(rel.generic_string() + ": folder \"" + desde + "\" has no level in the layer table");
      continue;
    }
    std::ifstream in(e.path());
    std::string linea;
    std::smatch m;
    while (std::getline(in, linea)) {
      if (!std::regex_search(linea, m, include)) continue;
      const fs::path destino(m[1].str());
      if (std::next(destino.begin()) == destino.end()) continue;  // a header beside the file
      const std::string hacia = destino.begin()->string();
      auto otro = Niveles().find(hacia);
      if (otro == Niveles().end()) continue;  // not a folder of src/
      if (otro->second > nivel->second)
        faltas.push_back(rel.generic_string() + ": " + desde + " (level " + std::to_string(nivel->second) +
                         ") includes " + destino.generic_string() + " (level " + std::to_string(otro->second) + ")");
      auto p = Prohibidos().find(desde);
      if (hacia == "platform" && p != Prohibidos().end()) {
        auto sub = std::next(destino.begin());
        if (sub != destino.end() && p->second.count(sub->string()))
          faltas.push_back(rel.generic_string() + ": " + desde + " includes screen code " + destino.generic_string());
      }
    }
  }
  return faltas;
}

class LayersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = fs::temp_directory_path() /
            ("tav_layers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(raiz_);
  }
  void TearDown() override { fs::remove_all(raiz_); }
  // A tree of one file holding one include; returns its root.
  fs::path Arbol(const std::string& nombre, const std::string& archivo, const std::string& incluye) {
    const fs::path raiz = raiz_ / nombre;
    fs::create_directories((raiz / archivo).parent_path());
    std::ofstream(raiz / archivo) << "#pragma once\n#include <string>\n#include \"" << incluye << "\"\n";
    return raiz;
  }
  fs::path raiz_;
};

TEST_F(LayersFixture, FlagsEveryUpwardIncludeAndOnlyThose) {
  struct Caso {
    const char* archivo;
    const char* incluye;
    bool falta;
  };
  const Caso casos[] = {
      {"platform/scene/A.cpp", "data/Personaje.h", true},          // engine -> app
      {"platform/ui/B.cpp", "platform/scene/Scene.h", false},      // inside the engine
      {"history/C.cpp", "editor/ControlJuego.h", true},            // room -> editor
      {"stage/D.cpp", "library/Menu.h", true},                     // shared floor -> room
      {"library/E.cpp", "media/PNGUploader.h", false},             // rooms are peers
      {"editor/F.cpp", "history/Historial.h", false},              // editor -> room
      {"editor/G.cpp", "stage/Slot.h", false},                     // down two floors
      {"data/H.h", "platform/ui/Text.h", true},                    // data -> screen code
      {"data/I.cpp", "platform/scene/GameObject.h", true},         // records know no scene
      {"data/J.cpp", "stage/Slot.h", true},                        // data -> screen folder
      {"catalog/K.cpp", "platform/scene/ComponentInfo.h", false},  // the sprite dictionary is a component
      {"catalog/L.cpp", "platform/render/Renderer.h", true},       // catalog -> screen code
      {"media/M.cpp", "Helper.h", false},                          // beside the file
  };
  int n = 0;
  for (const Caso& c : casos) {
    const auto faltas = IncludesHaciaArriba(Arbol(std::to_string(n++), c.archivo, c.incluye));
    EXPECT_EQ(faltas.size(), c.falta ? 1u : 0u)
        << c.archivo << " includes " << c.incluye << (faltas.empty() ? "" : ": " + faltas.front());
  }
}

TEST_F(LayersFixture, AFolderWithoutALevelIsReported) {
  const auto faltas = IncludesHaciaArriba(Arbol("t", "nuevo/N.cpp", "platform/scene/Scene.h"));
  ASSERT_EQ(faltas.size(), 1u);
  EXPECT_NE(faltas.front().find("\"nuevo\" has no level"), std::string::npos) << faltas.front();
}

TEST(Layers, SourceTreeIncludesOnlyDownward) {
  const fs::path src = fs::path(TAVRELO_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src / "platform"));
  const auto faltas = IncludesHaciaArriba(src);
  std::string todas;
  for (const auto& f : faltas) todas += "\n  " + f;
  EXPECT_TRUE(faltas.empty()) << faltas.size() << " upward includes:" << todas;
}

}  // namespace
