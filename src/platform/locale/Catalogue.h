#pragma once
// The message catalogue: every text the user sees is written in English in
// the code and the scene files and looked up here for the chosen language.
// Catalogues are GNU .mo files (compiled from po/LANG.po at build time) in
// the resource folder's locale/ folder, read by this code alone, so a
// browser build reads them the same way from its packaged files.
//
//   Tr("Save")                       the text in the current language
//   TrFormat("You won {1} Coins!", n) the same, then {1}, {2}... replaced
//
// English is the source language: with no catalogue loaded (English, or a
// language we have no catalogue for) every text is its English self, and a
// text missing from a catalogue shows in English. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tav {

class Catalogue {
 public:
  // Parses a .mo file (either byte order). False with a reason when it is
  // truncated or its tables point outside it; the catalogue is then empty.
  bool Load(const std::vector<uint8_t>& bytes, std::string& error);
  // The translation, or nullptr when the text has none (or an empty one).
  const std::string* Find(std::string_view english) const;
  size_t size() const { return entries_.size(); }
  // English text -> translation, every entry (checks of the catalogue).
  const std::unordered_map<std::string, std::string>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::unordered_map<std::string, std::string> entries_;
};

namespace locale {

// The languages there are catalogues for, besides English ("es").
const std::vector<std::string>& Available();
// The language to use: `remembered` when it is one we speak ("en" or an
// available one), else the first of LANGUAGE (a colon-separated list),
// LC_ALL, LC_MESSAGES, LANG that is set; its language part ("es_ES.UTF-8"
// -> "es") when we speak it, else "en". `env` reads a variable ("" when unset).
std::string Choose(const std::string& remembered, std::string (*env)(const char* name));
// Loads the catalogue of `language` from the resource folder ("en": none).
// False (and English) when the file is missing or damaged; the reason is logged.
bool SetLanguage(const std::string& language);
const std::string& Language();
// Loads a catalogue from bytes (tests).
bool SetCatalogue(const std::string& language, const std::vector<uint8_t>& mo, std::string& error);

// The language remembered in `file` ("" when none), and remembering one.
std::string Remembered(const std::string& file);
void Remember(const std::string& file, const std::string& language);

}  // namespace locale

// The text in the current language (English when it has no translation).
std::string Tr(std::string_view english);
// Tr, then "{1}".."{9}" replaced by the arguments in order.
std::string TrFormat(std::string_view english, const std::vector<std::string>& args);
template <typename... A>
std::string TrFormat(std::string_view english, const A&... args) {
  return TrFormat(english, std::vector<std::string>{std::string(args)...});
}

// Marks an English text kept in a constant for translation where it is shown
// (Tr(constant)); it returns the text unchanged.
constexpr const char* N_(const char* english) { return english; }

}  // namespace tav
