#pragma once
// JPEG encoding and picture decoding for captures, thumbnails and picked
// pictures (TurboJPEG for JPEG; PNG through the direct decoder when it takes
// the file, SDL_image otherwise). Pure functions on byte buffers; safe from any thread (each call uses its own codec
// handle).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav::imaging {

// The picture captures and saved backgrounds are written with.
inline constexpr int kJpegQuality = 75;

// Encodes w × h RGB pixels (3 bytes a pixel, rows packed). `bottomUp`: the
// first row is the bottom of the picture (as screen read-back delivers it).
// False with a message on failure (out untouched).
bool EncodeJpegRgb(const uint8_t* rgb, int w, int h, bool bottomUp, int quality, std::vector<uint8_t>& out,
                   std::string& error);
// The same for RGBA pixels (alpha dropped), rows top to bottom.
bool EncodeJpegRgba(const uint8_t* rgba, int w, int h, int quality, std::vector<uint8_t>& out, std::string& error);

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageHeader {
  ImageFormat format = ImageFormat::Unknown;
  int width = 0, height = 0;
};

// The format and size read from a file's first bytes, without decoding the
// pixels. nullopt when the bytes are neither a PNG nor a JPEG header.
std::optional<ImageHeader> ReadImageHeader(const uint8_t* data, size_t size);

struct RgbaImage {
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom
  int width = 0, height = 0;
};

// Decodes a PNG or JPEG. A JPEG larger than `atLeastW` × `atLeastH` on both
// sides may come back smaller through the codec's fast DCT scaling, but never
// below those sizes (0: full size). False with a message on failure.
bool DecodeImage(const uint8_t* data, size_t size, RgbaImage& out, std::string& error, int atLeastW = 0,
                 int atLeastH = 0);

}  // namespace tav::imaging
