#pragma once
// PNG encoding of RGBA pictures with their alpha channel, and cropping a
// picture to the pixels it draws. Pure functions on buffers; safe from any
// thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/imaging/JpegCodec.h"

namespace tav::imaging {

// Encodes `img` (straight alpha, rows from the top) as an 8-bit RGBA PNG.
// False with a message on failure (out untouched).
bool EncodePngRgba(const RgbaImage& img, std::vector<uint8_t>& out, std::string& error);

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;  // rows from the top
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding every pixel whose alpha is not 0 (empty
// when the picture is fully transparent).
PixelRect OpaqueBounds(const RgbaImage& img);

// Cuts `img` down to its drawn pixels plus `margin` pixels on every side,
// kept inside the picture. A fully transparent picture is left whole.
void CropToDrawn(RgbaImage& img, int margin);

}  // namespace tav::imaging
