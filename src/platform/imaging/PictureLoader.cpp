#include "platform/imaging/PictureLoader.h"

#include <SDL.h>

#include <chrono>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/Resize.h"

namespace tav::imaging {

bool LoadPicture(const std::string& path, int maxSize, RgbaImage& out, std::string& error) {
  auto bytes = files::ReadWholeFile(path);
  if (!bytes) {
    error = "cannot read the file";
    return false;
  }
  auto header = ReadImageHeader(bytes->data(), bytes->size());
  if (!header) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (static_cast<long long>(header->width) * header->height > kMaxPixels) {
    error = "the picture has " + std::to_string(header->width) + " x " + std::to_string(header->height) +
            " pixels, more than 50 megapixels";
    return false;
  }
  int w = 0, h = 0;
  FitSize(header->width, header->height, maxSize, w, h);
  RgbaImage full;
  if (!DecodeImage(bytes->data(), bytes->size(), full, error, w, h)) return false;
  // A DCT-scaled JPEG is still at least w × h, so the target keeps the
  // proportions of the full picture.
  out = ScaleDown(full, w, h);
  return true;
}

PictureLoad::PictureLoad(std::string path, int maxSize) : path_(std::move(path)) {
  result_ = std::async(std::launch::async, [p = path_, maxSize] {
    Result r;
    r.ok = LoadPicture(p, maxSize, r.image, r.error);
    // SDL keeps its error text per thread; a thread it did not start must
    // free that itself.
    SDL_TLSCleanup();
    return r;
  });
}

PictureLoad::~PictureLoad() {
  // A load nobody waits for any more still has to end before its thread goes.
  if (result_.valid()) result_.wait();
}

bool PictureLoad::ready() const {
  return result_.valid() && result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

PictureLoad::Result PictureLoad::Take() { return result_.get(); }

}  // namespace tav::imaging
