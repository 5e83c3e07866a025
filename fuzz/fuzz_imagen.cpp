// Pictures come from anywhere (picked, dropped, a character file's
// background, files in the data folder): the bytes go through the very
// calls the app makes, with the app's own limits — the header-first size
// limit, the scan limit of progressive JPEGs, the scaling to the background
// size — so a picture that would cost too much is refused here as in the
// app, and anything accepted must come out the size it claims.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLimits.h"
#include "platform/imaging/PictureLoader.h"
#include "platform/imaging/Resize.h"

namespace {
void Check(bool ok) {
  if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto header = tav::imaging::CheckPictureHeader(data, size);
  std::string error;
  // A picked or dropped picture, and a character file's background.
  tav::imaging::RgbaImage fondo;
  const bool picked = tav::imaging::LoadPictureBytes(data, size, 1080, fondo, error);
  Check(!picked || header);  // nothing over the limits gets through
  if (picked) {
    int w = 0, h = 0;
    tav::imaging::FitSize(header->width, header->height, 1080, w, h);
    Check(fondo.width == w && fondo.height == h);
    Check(fondo.rgba.size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  }
  if (!header) return 0;
  // A thumbnail as the saved-character list reads it (DCT-scaled).
  tav::imaging::RgbaImage img;
  if (!tav::imaging::DecodeImage(data, size, img, error, 64, 64)) return 0;
  Check(img.width >= 1 && img.height >= 1 && img.width <= header->width && img.height <= header->height);
  Check(img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4);
  return 0;
}
