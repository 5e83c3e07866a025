// Picked pictures come from anywhere: the header reader and the decoders get
// arbitrary bytes. Pictures whose header claims more than a few megapixels
// are only header-read, as the picker refuses large ones before decoding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/Resize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto header = tav::imaging::ReadImageHeader(data, size);
  if (!header || static_cast<long long>(header->width) * header->height > 4'000'000) return 0;
  tav::imaging::RgbaImage img;
  std::string error;
  if (!tav::imaging::DecodeImage(data, size, img, error, 32, 32)) return 0;
  if (img.rgba.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4) __builtin_trap();
  int w = 0, h = 0;
  tav::imaging::FitSize(img.width, img.height, 64, w, h);
  tav::imaging::RgbaImage small = tav::imaging::ScaleDown(img, w, h);
  if (small.width != w || small.height != h) __builtin_trap();
  return 0;
}
