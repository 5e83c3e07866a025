#include "platform/imaging/PictureLimits.h"

#include <string>

namespace tav::imaging {

Result<ImageHeader> CheckPictureHeader(const uint8_t* data, size_t size) {
  auto header = data ? ReadImageHeader(data, size) : std::nullopt;
  if (!header) return Fail("not a PNG or JPEG picture");
  if (static_cast<long long>(header->width) * header->height > kMaxPixels)
    return Fail("the picture has " + std::to_string(header->width) + " x " + std::to_string(header->height) +
                " pixels, more than " + std::to_string(kMaxPixels / 1'000'000) + " megapixels");
  return *header;
}

}  // namespace tav::imaging
