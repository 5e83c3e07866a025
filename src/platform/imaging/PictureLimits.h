#pragma once
// The limits every picture from outside the app is held to (picked or
// dropped pictures, a character file's background, stored thumbnails and
// backgrounds), whichever decoder then reads the pixels. They are judged
// from the file's size and its header before anything is decoded, so a few
// bytes claiming a huge picture cost nothing. Pure; safe from any thread.
#include <cstddef>
#include <cstdint>

#include "platform/imaging/JpegCodec.h"
#include "platform/prefs/Result.h"

namespace tav::imaging {

// Width × height above which a picture is refused (200 MB of RGBA).
inline constexpr long long kMaxPixels = 50'000'000;
// A picture file larger than this is refused from its size, unread.
inline constexpr size_t kMaxPictureFileBytes = size_t{100} << 20;
// Progressive JPEG scans a decode works through at most; a file with more
// is refused (the decoder is asked to stop there).
inline constexpr int kMaxJpegScans = 500;

// The header of a PNG or JPEG within the limits; otherwise a plain-words
// reason: not a PNG or JPEG picture, "the picture has W x H pixels, more
// than 50 megapixels", or a JPEG of more than kMaxJpegScans scans (their
// markers are counted; nothing is decoded).
Result<ImageHeader> CheckPictureHeader(const uint8_t* data, size_t size);

}  // namespace tav::imaging
