#include "platform/imaging/PictureLimits.h"

#include <cstring>
#include <string>

namespace tav::imaging {

Result<ImageHeader> CheckPictureHeader(const uint8_t* data, size_t size) {
  auto header = data ? ReadImageHeader(data, size) : std::nullopt;
  if (!header) return Fail("not a PNG or JPEG picture");
  if (static_cast<long long>(header->width) * header->height > kMaxPixels)
    return Fail("the picture has " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                " pixels, more than " + std::to_string(kMaxPixels / 1'000'000) + " megapixels");
  if (header->format == ImageFormat::Jpeg) {
    // Each scan starts with an SOS marker; inside entropy-coded data a 0xFF
    // byte is always followed by 0x00 or a restart marker, so counting the
    // byte pair FF DA counts the scans, without decoding one of them.
    size_t scans = 0;
    for (const uint8_t* p = data;
         (p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size - static_cast<size_t>(p - data))));) {
      if (static_cast<size_t>(p + 1 - data) >= size) break;
      if (p[1] == 0xDA && ++scans > static_cast<size_t>(kMaxJpegScans))
        return Fail("the JPEG is built of more than " + std::to_string(kMaxJpegScans) +
                    " progressive scans, which would take minutes to open");
      ++p;
    }
  }
  return *header;
}

}  // namespace tav::imaging
