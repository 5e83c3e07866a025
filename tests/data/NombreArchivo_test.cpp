// Safe file-name stems for the files named after a character.
#include "data/NombreArchivo.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Nothing a stem holds may act as a path, a hidden file or a device.
void ExpectSafe(const std::string& stem) {
  EXPECT_FALSE(stem.empty());
  EXPECT_LE(stem.size(), kMaxStem) << stem;
  EXPECT_EQ(stem.find_first_of("/\\:*?\"<>|"), std::string::npos) << stem;
  EXPECT_EQ(stem.find(".."), std::string::npos) << stem;
  EXPECT_NE(stem.front(), '.') << stem;
  for (char c : stem) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << stem;
}

TEST(NombreArchivo, OrdinaryNamesStayAsTheyAre) {
  for (const char* name : {"Ana", "Sakura 2", "José", "さくら", "Ñandú_x-1", "🌸"})
    EXPECT_EQ(NombreArchivoSeguro(name), name);
}

TEST(NombreArchivo, DangerousNamesAreEscaped) {
  struct {
    std::string name;
    std::string stem;
  } cases[] = {
      {"../../x", "%2E%2E%2F%2E%2E%2Fx"},
      {"a/b", "a%2Fb"},
      {"a\\b", "a%5Cb"},
      {"CON", "%43ON"},
      {"nul", "%6Eul"},
      {"COM1", "%43OM1"},
      {"CONSOLE", "CONSOLE"},
      {"", "%"},
      {".", "%2E"},
      {"Ana.JPG", "Ana%2EJPG"},
      {" Ana ", "%20Ana%20"},
      {"50%", "50%25"},
      {"a~b", "a%7Eb"},
      {"tab\tnl\n", "tab%09nl%0A"},
      {std::string("a\0b", 3), "a%00b"},
      {"bad \xC3 utf8", "bad %C3 utf8"},
      {"\xED\xA0\x80", "%ED%A0%80"},  // a UTF-16 surrogate is not a character
  };
  for (const auto& c : cases) {
    std::string stem = NombreArchivoSeguro(c.name);
    EXPECT_EQ(stem, c.stem) << c.name;
    ExpectSafe(stem);
    EXPECT_EQ(NombreDesdeArchivo(stem), std::optional<std::string>(c.name)) << stem;
  }
}

TEST(NombreArchivo, LongNamesAreCutWithAHashAndStayDistinct) {
  std::string longName(5000, 'a');
  std::string stem = NombreArchivoSeguro(longName);
  ExpectSafe(stem);
  EXPECT_NE(stem.find('~'), std::string::npos);
  EXPECT_FALSE(NombreDesdeArchivo(stem).has_value());

  std::string otherEnd = longName;
  otherEnd.back() = 'b';
  EXPECT_NE(NombreArchivoSeguro(otherEnd), stem);

  // A cut never splits a multi-byte character or an escape.
  std::string japanese;
  for (int i = 0; i < 2000; ++i) japanese += "桜";
  std::string jstem = NombreArchivoSeguro(japanese);
  ExpectSafe(jstem);
  EXPECT_EQ(jstem.substr(0, jstem.find('~')).size() % 3, 0u);
  std::string slashes(300, '/');
  std::string sstem = NombreArchivoSeguro(slashes);
  ExpectSafe(sstem);
  EXPECT_EQ(sstem.substr(0, sstem.find('~')).size() % 3, 0u);
}

TEST(NombreArchivo, DistinctNamesGiveDistinctStems) {
  // Names built to collide under careless escaping: an escape's own text, a
  // cut marker, case and device names.
  std::vector<std::string> names = {"a/b",   "a%2Fb", "a%252Fb", "a_b", "a.b", "a%2Eb", "CON", "%43ON", "con",   "a~b",
                                    "a%7Eb", "",      "%",       " ",   "%20", "Ana",   "ana", "Ana ",  "Ana%20"};
  std::string base(200, 'x');
  for (char c : {'a', 'b', 'c'}) names.push_back(base + c);
  std::set<std::string> stems;
  for (const auto& n : names) stems.insert(NombreArchivoSeguro(n));
  EXPECT_EQ(stems.size(), names.size());
}

}  // namespace
