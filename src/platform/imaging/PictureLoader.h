#pragma once
// Loading a picture from outside (picked, dropped, a character file's
// background): the file is read only when it is a regular file within
// kMaxPictureFileBytes, and the size is read from its header first, so a
// file that is not a PNG or JPEG, or a picture over kMaxPixels, is refused
// before anything is decoded (PictureLimits); otherwise it is decoded and
// scaled with an area filter so that neither side exceeds maxSize,
// proportions kept. LoadPicture is pure and safe from any thread;
// PictureLoad runs it on a worker thread so that no frame waits for it.
#include <future>
#include <optional>
#include <string>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLimits.h"

namespace tav::imaging {

// False with a one-line reason on failure.
bool LoadPicture(const std::string& path, int maxSize, RgbaImage& out, std::string& error);
// The same for a picture already in memory.
bool LoadPictureBytes(const uint8_t* data, size_t size, int maxSize, RgbaImage& out, std::string& error);

class PictureLoad {
 public:
  struct Result {
    bool ok = false;
    RgbaImage image;
    std::string error;
  };
  // Starts loading on a worker thread.
  PictureLoad(std::string path, int maxSize);
  ~PictureLoad();
  PictureLoad(const PictureLoad&) = delete;
  PictureLoad& operator=(const PictureLoad&) = delete;

  const std::string& path() const { return path_; }
  // Whether the worker has finished (never blocks).
  bool ready() const;
  // The outcome; call once, after ready() (blocks until then otherwise).
  Result Take();

 private:
  std::string path_;
  std::future<Result> result_;
};

}  // namespace tav::imaging
