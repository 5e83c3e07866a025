#include "platform/resources/Resources.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "platform/files/DataLookup.h"
#include "platform/log/Log.h"

namespace tav {
namespace fs = std::filesystem;

// ---------------------------------------------------------------- textures

namespace {
// An id is an index into this vector, so entries are never erased singly. Adding one may move the
// others, so a pointer from Get must not be kept across an Add call.
std::vector<TextureStore::Entry>& Textures() {
  static std::vector<TextureStore::Entry> t;
  return t;
}
}  // namespace

namespace {
bool FileThere(const std::string& file) {
  std::error_code ec;
  return fs::exists(file, ec);
}

TextureStore::Entry MakeEntry(std::string file, std::vector<uint8_t> rgba, int width, int height, uint32_t version) {
  TextureStore::Entry e;
  e.file = std::move(file);
  e.rgba = std::move(rgba);
  e.width = width;
  e.height = height;
  e.version = version;
  e.alive = true;
  return e;
}
}  // namespace

int TextureStore::AddFile(const std::string& file, int width, int height) {
  auto& t = Textures();
  t.push_back(MakeEntry(file, {}, width, height, 1));
  t.back().awaited = !FileThere(file);
  return static_cast<int>(t.size()) - 1;
}

int TextureStore::AddChunk(const std::string& file, uint64_t offset, uint64_t bytes, int width, int height) {
  auto& t = Textures();
  t.push_back(MakeEntry(file, {}, width, height, 1));
  t.back().offset = offset;
  t.back().bytes = bytes;
  t.back().awaited = !FileThere(file);
  return static_cast<int>(t.size()) - 1;
}

int TextureStore::AddPixels(std::vector<uint8_t> rgba, int width, int height) {
  auto& t = Textures();
  // Reuse a released slot so long sessions of captures do not grow the
  // table; the new version tells the renderer to upload again.
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].alive && t[i].file.empty()) {
      // The old version is read before the entry is replaced: a slot released at version 1 comes
      // back as 2, so a cache holding the former pixels sees the change.
      t[i] = MakeEntry({}, std::move(rgba), width, height, t[i].version + 1);
      return static_cast<int>(i);
    }
  }
  t.push_back(MakeEntry({}, std::move(rgba), width, height, 1));
  return static_cast<int>(t.size()) - 1;
}

// Only pixel entries can be released. The version stays in the table for AddPixels to count on
// from, and Get returns nullptr until the slot is reused.
void TextureStore::Release(int id) {
  auto& t = Textures();
  if (id < 0 || static_cast<size_t>(id) >= t.size()) return;
  if (!t[static_cast<size_t>(id)].file.empty()) return;  // atlas pages stay
  t[static_cast<size_t>(id)].alive = false;
  t[static_cast<size_t>(id)].rgba.clear();
  t[static_cast<size_t>(id)].rgba.shrink_to_fit();
}

const TextureStore::Entry* TextureStore::Get(int id) {
  auto& t = Textures();
  if (id < 0 || static_cast<size_t>(id) >= t.size()) return nullptr;
  const auto& e = t[static_cast<size_t>(id)];
  return e.alive ? &e : nullptr;
}

void TextureStore::NoteMissing(int id) {
  auto& t = Textures();
  if (id >= 0 && static_cast<size_t>(id) < t.size() && !t[static_cast<size_t>(id)].file.empty())
    t[static_cast<size_t>(id)].awaited = true;
}

size_t TextureStore::FilesArrived() {
  size_t arrived = 0;
  std::unordered_map<std::string, bool> there;  // asked once a file
  for (Entry& e : Textures()) {
    if (!e.awaited || !e.alive) continue;
    auto it = there.find(e.file);
    if (it == there.end()) {
      std::error_code ec;
      it = there.emplace(e.file, fs::exists(e.file, ec)).first;
    }
    if (!it->second) continue;
    e.awaited = false;
    ++e.version;
    ++arrived;
  }
  return arrived;
}

// Ids and versions start over, so sprites loaded earlier no longer match their textures, and a
// TextureCache, which compares only id and version, has to be cleared as well.
void TextureStore::Reset() { Textures().clear(); }

// ---------------------------------------------------------------- manifests

namespace {

struct Folder {
  bool exists = false;
  std::unordered_map<std::string, SpritePtr> sprites;
  // set name -> members in index order
  std::map<std::string, std::vector<SpritePtr>> sets;
};

struct State {
  std::string root;
  std::unordered_map<std::string, Folder> folders;
};

State& S() {
  static State s = [] {
    State st;
    st.root = files::ResourceFolder();
    return st;
  }();
  return s;
}

// The whole string must be consumed, so "12a" fails, as does a number too large for int.
bool ParseInt(const std::string& s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "abc_12" -> ("abc", 12); false when the name does not end in _<digits>.
bool SplitIndexed(const std::string& name, std::string& set, int& index) {
  auto us = name.rfind('_');
  if (us == std::string::npos || us + 1 >= name.size()) return false;
  std::string digits = name.substr(us + 1);
  // Leading zeros are refused so that an index has one spelling: "abc_0" is member 0, but "abc_01"
  // is an ordinary name.
  if (digits.size() > 1 && digits[0] == '0') return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  if (!ParseInt(digits, index)) return false;
  set = name.substr(0, us);
  return true;
}

const Folder& LoadFolder(const std::string& folder) {
  auto& st = S();
  auto it = st.folders.find(folder);
  if (it != st.folders.end()) return it->second;
  Folder& f = st.folders[folder];
  fs::path dir = fs::path(st.root) / folder;
  std::ifstream in(dir / "sprites.manifest");
  if (!in) return f;
  f.exists = true;
  std::map<int, int> pageTexture;
  std::map<std::string, std::map<int, SpritePtr>> indexed;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string kind;
    ls >> kind;
    if (kind == "page") {
      int idx = 0, w = 0, h = 0;
      std::string file;
      if (!(ls >> idx >> file >> w >> h)) {
        Log::Write("resources: bad page line " + std::to_string(lineNo) + " in " + folder);
        continue;
      }
      pageTexture[idx] = TextureStore::AddFile((dir / file).string(), w, h);
    } else if (kind == "chunk") {
      int idx = 0, w = 0, h = 0;
      uint64_t offset = 0, bytes = 0;
      std::string file;
      if (!(ls >> idx >> file >> offset >> bytes >> w >> h) || bytes == 0) {
        Log::Write("resources: bad chunk line " + std::to_string(lineNo) + " in " + folder);
        continue;
      }
      pageTexture[idx] = TextureStore::AddChunk((dir / file).string(), offset, bytes, w, h);
    } else if (kind == "sprite") {
      auto sp = std::make_shared<Sprite>();
      sp->folder = folder;
      int page = 0;
      if (!(ls >> sp->name >> page >> sp->rect.x >> sp->rect.y >> sp->rect.w >> sp->rect.h >> sp->frame.x >>
            sp->frame.y >> sp->frame.w >> sp->frame.h)) {
        Log::Write("resources: bad sprite line " + std::to_string(lineNo) + " in " + folder);
        continue;
      }
      auto pt = pageTexture.find(page);
      sp->texture = (pt != pageTexture.end() && sp->rect.w > 0 && sp->rect.h > 0) ? pt->second : -1;
      std::string set;
      int index = 0;
      if (SplitIndexed(sp->name, set, index)) indexed[set][index] = sp;
      f.sprites[sp->name] = sp;
    }
  }
  // A set is its members 0..n-1; a gap ends it (later members are not reachable by index).
  for (auto& [name, members] : indexed) {
    std::vector<SpritePtr> v;
    for (int i = 0;; ++i) {
      auto m = members.find(i);
      if (m == members.end()) break;
      v.push_back(m->second);
    }
    if (v.size() != members.size())
      Log::Write("resources: set " + folder + "/" + name + " has a gap after member " + std::to_string(v.size()));
    if (!v.empty()) f.sets[name] = std::move(v);
  }
  return f;
}

// "ui/icons/star" gives "ui/icons" and "star"; a path without a slash gives an empty folder, which
// means the root itself.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    folder.clear();
    name = path;
  } else {
    folder = path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

// The order of `exts` is the order of preference. The error_code overload makes an unreadable path
// count as absent instead of throwing.
std::string FirstExisting(const std::string& base, std::initializer_list<const char*> exts) {
  for (const char* e : exts) {
    fs::path p = fs::path(S().root) / (base + e);
    std::error_code ec;
    if (fs::exists(p, ec)) return p.string();
  }
  return {};
}

}  // namespace

void Resources::SetRoot(const std::string& dir) {
  S().root = dir;
  // Folders are keyed relative to the root, so those parsed under the old one would answer for the
  // new.
  S().folders.clear();
}

const std::string& Resources::Root() { return S().root; }

SpritePtr Resources::LoadSprite(const std::string& path) {
  std::string folder, name;
  SplitPath(path, folder, name);
  const Folder& f = LoadFolder(folder);
  auto it = f.sprites.find(name);
  return it == f.sprites.end() ? nullptr : it->second;
}

SpritePtr Resources::LoadVariant(const Sprite& base, const std::string& suffix) {
  const Folder& f = LoadFolder(base.folder);
  auto it = f.sprites.find(base.name + suffix);
  return it == f.sprites.end() ? nullptr : it->second;
}

// The path names the set without an index: "ui/star" returns star_0, star_1 and so on. The vector
// is a copy, but its sprites are shared with the cache.
std::vector<SpritePtr> Resources::LoadSpriteSet(const std::string& path) {
  std::string folder, name;
  SplitPath(path, folder, name);
  const Folder& f = LoadFolder(folder);
  auto it = f.sets.find(name);
  return it == f.sets.end() ? std::vector<SpritePtr>{} : it->second;
}

FontPtr Resources::LoadFont(const std::string& path, int size) {
  std::string file = FirstExisting(path, {".ttf", ".otf", ".subset.ttf"});
  if (file.empty()) return nullptr;
  auto f = std::make_shared<Font>();
  std::string folder;
  SplitPath(path, folder, f->name);
  f->path = file;
  f->size = size;
  return f;
}

namespace {
// Whether <root>/late.files names `rel` (relative to the root): files that
// arrive after the start, a path a line (the web build's later downloads).
bool ComesLater(const std::string& rel) {
  static std::string root;
  static std::vector<std::string> later;
  if (root != S().root) {
    root = S().root;
    later.clear();
    std::ifstream in(fs::path(root) / "late.files");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) later.push_back(line);
  }
  return std::find(later.begin(), later.end(), rel) != later.end();
}
}  // namespace

AudioClipPtr Resources::LoadAudio(const std::string& path) {
  std::string file = FirstExisting(path, {".wav", ".ogg"});
  // A clip still downloading is its path already; playing it waits for it.
  for (const char* ext : {".wav", ".ogg"})
    if (file.empty() && ComesLater(path + ext)) file = (fs::path(S().root) / (path + ext)).string();
  if (file.empty()) return nullptr;
  auto c = std::make_shared<AudioClip>();
  std::string folder;
  SplitPath(path, folder, c->name);
  c->path = file;
  return c;
}

// Sprites still held keep their textures, as the store is untouched; a folder parsed again
// registers its pages under new ids.
void Resources::ClearCache() { S().folders.clear(); }

namespace {
uint64_t gArrivals = 0;
}  // namespace

void Resources::NoteArrivals() {
  TextureStore::FilesArrived();
  ++gArrivals;
}

uint64_t Resources::arrivals() { return gArrivals; }

}  // namespace tav
