#include "platform/services/Gallery.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/files/AtomicFile.h"

namespace tav {
namespace {

std::unique_ptr<GalleryService>& GalleryPtr() {
  static std::unique_ptr<GalleryService> g;
  return g;
}
std::unique_ptr<StoragePermission>& PermissionPtr() {
  static std::unique_ptr<StoragePermission> p;
  return p;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string();
}

std::string DefaultAlbum() { return (std::filesystem::path(DesktopPicturesDir()) / "Tavrelo").string(); }

}  // namespace

GalleryService& GalleryService::Current() {
  if (!GalleryPtr()) GalleryPtr() = std::make_unique<DesktopGallery>(DefaultAlbum());
  return *GalleryPtr();
}
std::unique_ptr<GalleryService> GalleryService::ForFolder(std::string folder) {
#ifdef __EMSCRIPTEN__
  return std::make_unique<BrowserGallery>(std::move(folder));
#else
  return std::make_unique<DesktopGallery>(std::move(folder));
#endif
}

void GalleryService::SetCurrent(std::unique_ptr<GalleryService> g) { GalleryPtr() = std::move(g); }

StoragePermission& StoragePermission::Current() {
  if (!PermissionPtr()) PermissionPtr() = std::make_unique<DesktopStoragePermission>(DefaultAlbum());
  return *PermissionPtr();
}
void StoragePermission::SetCurrent(std::unique_ptr<StoragePermission> p) { PermissionPtr() = std::move(p); }

Status DesktopGallery::SavePicture(const std::string&, const std::string& fileName, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // An existing folder leaves ec clear, so this can run before every save.
  std::filesystem::create_directories(folder_, ec);
  if (ec) return Fail("cannot make the album folder " + folder_ + ": " + ec.message());
  return files::WriteFileAtomic((std::filesystem::path(folder_) / fileName).string(), bytes);
}

Result<std::string> DesktopGallery::SaveNewPicture(const std::string&, const files::NameFor& nameFor,
                                                   const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return Fail("cannot make the album folder " + folder_ + ": " + ec.message());
  return files::WriteNewFileAtomic(folder_, nameFor, bytes);
}

bool DesktopStoragePermission::Granted() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return false;
  // The process id keeps two running copies of the app from removing each other's probe.
  const std::string probe = (std::filesystem::path(folder_) / (".probe" + std::to_string(::getpid()))).string();
  bool ok = static_cast<bool>(files::WriteFileAtomic(probe, {}));
  // A failed removal does not change the answer, which was taken from the write.
  std::filesystem::remove(probe, ec);
  return ok;
}

std::string DesktopUserDir(const std::string& name, const std::string& fallback) {
  const std::string var = "XDG_" + name + "_DIR";
  std::string xdg = Env(var.c_str());
  if (!xdg.empty()) return xdg;
  namespace fs = std::filesystem;
  const std::string envHome = Env("HOME");
  const fs::path homePath = envHome.empty() ? fs::path(".") : fs::path(envHome);
  const std::string home = homePath.string();
  const std::string envConfig = Env("XDG_CONFIG_HOME");
  const fs::path config = envConfig.empty() ? homePath / ".config" : fs::path(envConfig);
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    // XDG_PICTURES_DIR="$HOME/Pictures"
    const std::string key = var + "=";
    auto at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
    std::string v = line.substr(at + key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
      v.pop_back();
      v.erase(0, 1);
    }
    if (v.rfind("$HOME", 0) == 0) v.replace(0, 5, home);
    if (!v.empty() && v[0] == '/' && fs::path(v).lexically_normal() != fs::path(home).lexically_normal() &&
        fs::path(v).lexically_normal() != (fs::path(home) / "").lexically_normal())
      return v;
  }
  return (homePath / fallback).string();
}

std::string DesktopPicturesDir() { return DesktopUserDir("PICTURES", "Pictures"); }

std::string DesktopHomeDir() {
  const std::string home = Env("HOME");
  return home.empty() ? std::string(".") : home;
}

}  // namespace tav
