#include "platform/locale/Catalogue.h"

#include <cstring>
#include <fstream>

#include "platform/files/AtomicFile.h"
#include "platform/files/DataLookup.h"
#include "platform/log/Log.h"

namespace tav {
namespace {

constexpr uint32_t kMagic = 0x950412de;

uint32_t Read32(const std::vector<uint8_t>& b, size_t at, bool swap) {
  uint32_t v;
  std::memcpy(&v, b.data() + at, 4);
  if (swap) v = (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
  return v;
}

struct State {
  Catalogue catalogue;
  std::string language = "en";
};
State& S() {
  static State s;
  return s;
}

}  // namespace

bool Catalogue::Load(const std::vector<uint8_t>& b, std::string& error) {
  entries_.clear();
  if (b.size() < 28) return error = "too short for a catalogue", false;
  bool swap = false;
  if (Read32(b, 0, false) != kMagic) {
    if (Read32(b, 0, true) != kMagic) return error = "not a catalogue (wrong magic number)", false;
    swap = true;
  }
  if (Read32(b, 4, swap) >> 16 != 0) return error = "unknown catalogue revision", false;
  const uint64_t n = Read32(b, 8, swap), originals = Read32(b, 12, swap), translations = Read32(b, 16, swap);
  if (originals + n * 8 > b.size() || translations + n * 8 > b.size())
    return error = "the catalogue's tables run past its end", false;
  // A string entry: its length and offset, then a NUL the length leaves out.
  auto text = [&](uint64_t table, uint64_t i, std::string& out) {
    const uint64_t len = Read32(b, static_cast<size_t>(table + i * 8), swap);
    const uint64_t off = Read32(b, static_cast<size_t>(table + i * 8 + 4), swap);
    if (off + len >= b.size()) return false;
    out.assign(reinterpret_cast<const char*>(b.data() + off), static_cast<size_t>(len));
    return true;
  };
  for (uint64_t i = 0; i < n; ++i) {
    std::string id, tr;
    if (!text(originals, i, id) || !text(translations, i, tr)) {
      entries_.clear();
      return error = "a text of the catalogue lies past its end", false;
    }
    // The header (empty id) and plural or context entries are not looked up.
    if (id.empty() || tr.empty() || id.find('\0') != std::string::npos || id.find('\x04') != std::string::npos)
      continue;
    entries_.emplace(std::move(id), std::move(tr));
  }
  return true;
}

const std::string* Catalogue::Find(std::string_view english) const {
  auto it = entries_.find(std::string(english));
  return it == entries_.end() ? nullptr : &it->second;
}

namespace locale {

const std::vector<std::string>& Available() {
  static const std::vector<std::string> langs = {"es"};
  return langs;
}

namespace {
bool Speaks(const std::string& lang) {
  if (lang == "en") return true;
  for (const auto& l : Available())
    if (l == lang) return true;
  return false;
}
// "es_ES.UTF-8@euro" -> "es"
std::string LanguagePart(const std::string& name) {
  const size_t end = name.find_first_of("_.@");
  return name.substr(0, end);
}
}  // namespace

std::string Choose(const std::string& remembered, std::string (*env)(const char* name)) {
  if (!remembered.empty() && Speaks(remembered)) return remembered;
  // LANGUAGE lists languages in order of preference; the first we speak wins.
  const std::string list = env("LANGUAGE");
  for (size_t start = 0; !list.empty() && start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string lang = LanguagePart(list.substr(start, end - start));
    if (!lang.empty() && Speaks(lang)) return lang;
    start = end + 1;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string v = env(var);
    if (v.empty()) continue;
    const std::string lang = LanguagePart(v);
    return Speaks(lang) ? lang : "en";
  }
  return "en";
}

bool SetCatalogue(const std::string& language, const std::vector<uint8_t>& mo, std::string& error) {
  Catalogue c;
  if (!c.Load(mo, error)) return false;
  S().catalogue = std::move(c);
  S().language = language;
  return true;
}

bool SetLanguage(const std::string& language) {
  if (language == "en" || !Speaks(language)) {
    S().catalogue.Clear();
    S().language = "en";
    return language == "en";
  }
  const std::string path = files::ResourceFolder() + "/locale/" + language + ".mo";
  std::string error = "cannot read " + path;
  const auto bytes = files::ReadWholeFile(path);
  if (!bytes || !SetCatalogue(language, *bytes, error)) {
    Log::Write("locale: " + error + "; the app speaks English");
    S().catalogue.Clear();
    S().language = "en";
    return false;
  }
  return true;
}

const std::string& Language() { return S().language; }

std::string Remembered(const std::string& file) {
  std::ifstream in(file);
  std::string lang;
  if (!in || !std::getline(in, lang)) return {};
  return Speaks(lang) ? lang : std::string();
}

void Remember(const std::string& file, const std::string& language) {
  const std::string text = language + "\n";
  if (Status st = files::WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end())); !st)
    Log::Write("locale: cannot remember the language: " + st.error());
}

}  // namespace locale

std::string Tr(std::string_view english) {
  if (const std::string* t = S().catalogue.Find(english)) return *t;
  return std::string(english);
}

std::string TrFormat(std::string_view english, const std::vector<std::string>& args) {
  const std::string pattern = Tr(english);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '}') {
      const size_t k = static_cast<size_t>(pattern[i + 1] - '1');
      if (k < args.size()) {
        out += args[k];
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace tav
