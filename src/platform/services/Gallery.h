#pragma once
// The photo gallery and the storage permission it needs.
//
// GalleryService saves picture bytes into a named album. The desktop gallery
// keeps one album: its folder (--gallery-dir, by default the Pictures folder's
// "Tavrelo"), created when first needed; every picture is written through a
// temporary file and renamed into place.
//
// Where else a saved file goes is the gallery's to say (CopiesGoTo): in the
// browser the album lives in the page's storage, and the page hands every
// picture and GIF saved into it to the user as a download as well.
//
// StoragePermission answers whether pictures may be written to the gallery.
// The desktop grants it when the album folder can be created and written.
//
// Each has one current instance (the desktop one unless replaced, e.g. by a
// test double or the scenario command "permission"). Main thread only, but
// for SavePicture: a service taken on the main thread may save from one
// worker at a time while it is not replaced (the PNG export writes so).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"
#include "platform/prefs/Result.h"

namespace tav {

// Where a copy of each file saved into the album (and into the camera
// folder, its neighbour) goes besides, for the user's message.
enum class CopiesTo { Nowhere, Downloads };

class GalleryService {
 public:
  virtual ~GalleryService() = default;
  // This device's gallery with its album in `folder`: the desktop's, or the
  // browser's (BrowserGallery) in the web build.
  static std::unique_ptr<GalleryService> ForFolder(std::string folder);

  // Saves `bytes` as `fileName` in `album`, replacing a picture of that name.
  virtual Status SavePicture(const std::string& album, const std::string& fileName,
                             const std::vector<uint8_t>& bytes) = 0;
  // Saves `bytes` as a new picture in `album` under the first name of
  // `nameFor` that no picture has; never replaces one. Returns the file name
  // used. (This default, for galleries that cannot tell, saves under
  // nameFor(0).)
  virtual Result<std::string> SaveNewPicture(const std::string& album, const files::NameFor& nameFor,
                                             const std::vector<uint8_t>& bytes) {
    const std::string name = nameFor(0);
    if (Status s = SavePicture(album, name, bytes); !s) return s.failure();
    return name;
  }
  // Where the album's pictures live on this device ("" when not a folder).
  virtual std::string AlbumDir(const std::string& album) const = 0;
  virtual CopiesTo CopiesGoTo() const { return CopiesTo::Nowhere; }

  static GalleryService& Current();
  static void SetCurrent(std::unique_ptr<GalleryService> g);
};

class DesktopGallery : public GalleryService {
 public:
  explicit DesktopGallery(std::string folder) : folder_(std::move(folder)) {}
  Status SavePicture(const std::string& album, const std::string& fileName, const std::vector<uint8_t>& bytes) override;
  Result<std::string> SaveNewPicture(const std::string& album, const files::NameFor& nameFor,
                                     const std::vector<uint8_t>& bytes) override;
  std::string AlbumDir(const std::string&) const override { return folder_; }

 private:
  std::string folder_;
};

// The web build's gallery: the album folder lies in the page's storage,
// and the page offers each new file in it as a download (web/app.js).
class BrowserGallery : public DesktopGallery {
 public:
  using DesktopGallery::DesktopGallery;
  CopiesTo CopiesGoTo() const override { return CopiesTo::Downloads; }
};

// Test double: keeps every saved picture in memory; `copies` answers
// CopiesGoTo.
class MemoryGallery : public GalleryService {
 public:
  struct Saved {
    std::string album, fileName;
    std::vector<uint8_t> bytes;
  };
  Status SavePicture(const std::string& album, const std::string& fileName,
                     const std::vector<uint8_t>& bytes) override {
    saved.push_back({album, fileName, bytes});
    return {};
  }
  std::string AlbumDir(const std::string&) const override { return {}; }
  CopiesTo CopiesGoTo() const override { return copies; }
  std::vector<Saved> saved;
  CopiesTo copies = CopiesTo::Nowhere;
};

class StoragePermission {
 public:
  virtual ~StoragePermission() = default;
  virtual bool Granted() = 0;

  static StoragePermission& Current();
  static void SetCurrent(std::unique_ptr<StoragePermission> p);
};

class DesktopStoragePermission : public StoragePermission {
 public:
  explicit DesktopStoragePermission(std::string folder) : folder_(std::move(folder)) {}
  // Creates the folder if needed and proves it writable with a probe file.
  bool Granted() override;

 private:
  std::string folder_;
};

// Test double and scenario override: a fixed answer.
class FixedStoragePermission : public StoragePermission {
 public:
  explicit FixedStoragePermission(bool granted) : granted_(granted) {}
  bool Granted() override { return granted_; }

 private:
  bool granted_;
};

// A desktop user folder: $XDG_<NAME>_DIR, else the entry of the user-dirs
// file ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/...), else
// ~/<fallback> (e.g. "DOWNLOAD", "Downloads").
std::string DesktopUserDir(const std::string& name, const std::string& fallback);
// $HOME (the current folder when unset).
std::string DesktopHomeDir();
// The user's Pictures folder: DesktopUserDir("PICTURES", "Pictures").
std::string DesktopPicturesDir();

}  // namespace tav
