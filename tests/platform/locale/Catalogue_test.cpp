// The message catalogue: .mo files read in either byte order, damaged ones
// refused whole, the language chosen from the remembered choice and the
// environment, and texts with their values put in.
#include "platform/locale/Catalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace tav {
namespace {

// A .mo file holding `entries` (the header entry first when given), in the
// chosen byte order.
std::vector<uint8_t> Mo(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t v, size_t at) {
    for (int k = 0; k < 4; ++k)
      out[at + static_cast<size_t>(k)] = static_cast<uint8_t>(bigEndian ? v >> (24 - 8 * k) : v >> (8 * k));
  };
  const uint32_t n = static_cast<uint32_t>(entries.size());
  const uint32_t originals = 28, translations = 28 + 8 * n;
  out.resize(28 + 16 * n);
  put(0x950412de, 0);
  put(0, 4);
  put(n, 8);
  put(originals, 12);
  put(translations, 16);
  put(0, 20);
  put(0, 24);
  for (uint32_t i = 0; i < n; ++i) {
    for (int side = 0; side < 2; ++side) {
      const std::string& s = side == 0 ? entries[i].first : entries[i].second;
      put(static_cast<uint32_t>(s.size()), (side == 0 ? originals : translations) + 8 * i);
      put(static_cast<uint32_t>(out.size()), (side == 0 ? originals : translations) + 8 * i + 4);
      out.insert(out.end(), s.begin(), s.end());
      out.push_back(0);
    }
  }
  return out;
}

TEST(Catalogue, ReadsBothByteOrdersAndSkipsTheHeaderAndUntranslatedTexts) {
  for (bool big : {false, true}) {
    Catalogue c;
    std::string error;
    ASSERT_TRUE(
        c.Load(Mo({{"", "Language: es\n"}, {"Save", "Guardar"}, {"Load", ""}, {"SHOW", "MOSTRAR"}}, big), error))
        << error;
    EXPECT_EQ(c.size(), 2u);
    ASSERT_NE(c.Find("Save"), nullptr);
    EXPECT_EQ(*c.Find("Save"), "Guardar");
    EXPECT_EQ(c.Find("Load"), nullptr) << "an empty translation is no translation";
    EXPECT_EQ(c.Find(""), nullptr);
    EXPECT_EQ(c.Find("save"), nullptr) << "texts are matched exactly";
  }
}

TEST(Catalogue, DamagedFilesAreRefusedWhole) {
  const std::vector<uint8_t> good = Mo({{"Save", "Guardar"}, {"Load", "Cargar"}});
  auto with = [&](size_t at, uint8_t v) {
    auto b = good;
    b[at] = v;
    return b;
  };
  struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + 20)},
      {"cut in the strings", std::vector<uint8_t>(good.begin(), good.end() - 3)},
      {"wrong magic", with(0, 0x00)},
      {"a later revision", with(6, 0x01)},
      {"count past the end", with(8, 0xff)},
      {"a string offset past the end", with(28 + 4 + 3, 0x7f)},
      {"a string length past the end", with(28 + 8 + 2, 0x7f)},
  };
  for (const auto& c : cases) {
    Catalogue cat;
    std::string error;
    EXPECT_FALSE(cat.Load(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(cat.size(), 0u) << c.what;
  }
}

std::map<std::string, std::string>& FakeEnv() {
  static std::map<std::string, std::string> env;
  return env;
}
std::string ReadFakeEnv(const char* name) {
  auto it = FakeEnv().find(name);
  return it == FakeEnv().end() ? std::string() : it->second;
}

TEST(Catalogue, TheRememberedChoiceWinsThenTheEnvironmentInGettextOrder) {
  struct {
    std::string remembered;
    std::map<std::string, std::string> env;
    std::string want;
  } cases[] = {
      {"", {}, "en"},
      {"", {{"LANG", "es_ES.UTF-8"}}, "es"},
      {"", {{"LANG", "es_MX"}}, "es"},
      {"", {{"LANG", "de_DE.UTF-8"}}, "en"},
      {"", {{"LANG", "C.UTF-8"}}, "en"},
      {"", {{"LC_MESSAGES", "es_AR.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "es"},
      {"", {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "en"},
      {"", {{"LANGUAGE", "fr:es:en"}, {"LANG", "en_US.UTF-8"}}, "es"},
      {"", {{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, "es"},
      {"en", {{"LANG", "es_ES.UTF-8"}}, "en"},
      {"es", {{"LANGUAGE", "en"}}, "es"},
      {"xx", {{"LANG", "es_ES.UTF-8"}}, "es"},  // a remembered language we no longer speak
  };
  for (const auto& c : cases) {
    FakeEnv() = c.env;
    EXPECT_EQ(locale::Choose(c.remembered, ReadFakeEnv), c.want) << "remembered '" << c.remembered << "'";
  }
  FakeEnv().clear();
}

TEST(Catalogue, TextsShowInTheChosenLanguageWithTheirValuesInAnyOrder) {
  std::string error;
  ASSERT_TRUE(locale::SetCatalogue(
      "es", Mo({{"Save", "Guardar"}, {"You won {1} Coins!", "¡Has ganado {1} monedas!"}, {"{1} of {2}", "{2}: {1}"}}),
      error))
      << error;
  EXPECT_EQ(locale::Language(), "es");
  EXPECT_EQ(Tr("Save"), "Guardar");
  EXPECT_EQ(Tr("Not in the catalogue"), "Not in the catalogue");
  EXPECT_EQ(TrFormat("You won {1} Coins!", "30"), "¡Has ganado 30 monedas!");
  EXPECT_EQ(TrFormat("{1} of {2}", "3", "Ana"), "Ana: 3");
  EXPECT_EQ(TrFormat("Left {1} {2}", "a"), "Left a {2}") << "a missing value leaves its mark";
  EXPECT_TRUE(locale::SetLanguage("en"));
  EXPECT_EQ(Tr("Save"), "Save");
  EXPECT_FALSE(locale::SetLanguage("xx"));
  EXPECT_EQ(locale::Language(), "en");
}

}  // namespace
}  // namespace tav
