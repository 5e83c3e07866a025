#include "platform/files/DataLookup.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#ifndef TAVRELO_RESOURCE_DIR
#define TAVRELO_RESOURCE_DIR "resources"
#endif
#ifndef TAVRELO_ASSET_DIR
#define TAVRELO_ASSET_DIR "assets"
#endif

namespace tav::files {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string();
}

std::string BinaryFolder() {
#ifdef __EMSCRIPTEN__
  return {};
#else
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string dir(base);
  SDL_free(base);
  return dir;
#endif
}

}  // namespace

std::string LookUpDataFolder(const DataLookupInput& in) {
  namespace fs = std::filesystem;
  if (!in.override_.empty()) return in.override_;
  if (!in.binaryFolder.empty()) {
    std::error_code ec;
    const fs::path installed = (fs::path(in.binaryFolder) / ".." / "share" / "tavrelo").lexically_normal();
    if (fs::is_regular_file(installed / in.marker, ec)) {
      std::string s = installed.string();
      while (s.size() > 1 && s.back() == '/') s.pop_back();
      return s;
    }
  }
  return in.buildDefault;
}

std::string ResourceFolder() {
  static const std::string dir =
      LookUpDataFolder({Env("TAVRELO_RESOURCES"), BinaryFolder(), TAVRELO_RESOURCE_DIR, "sprites.manifest"});
  return dir;
}

std::string SceneFolder() {
  static const std::string dir =
      LookUpDataFolder({Env("TAVRELO_ASSETS"), BinaryFolder(), TAVRELO_ASSET_DIR, "scenes/Start.xml"});
  return dir;
}

}  // namespace tav::files
