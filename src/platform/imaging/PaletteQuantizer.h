#pragma once
// One colour palette for a whole animation, and the mapping of its frames to
// palette indices.
//
// PaletteQuantizer::Build looks at every frame: when they hold no more
// distinct colours than the palette may have, the palette is exactly those
// colours (a flat picture comes out unchanged). Otherwise the colours are
// binned, the bins are split by median cut in the Oklab space (a space in
// which equal distances look about equally different) and the boxes are
// refined by a few rounds of k-means there.
//
// PaletteMapper maps RGB pixels to the nearest palette colour, with ordered
// dithering whose threshold depends only on the pixel's position: a pixel
// that does not change between two frames keeps its index, so the dither
// pattern never crawls over still parts of an animation. Both are plain
// functions of their inputs and safe to use from any thread.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav {

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

struct GifPalette {
  std::vector<Rgb8> colors;  // 1 to 256 entries
  bool exact = false;        // every pixel of the frames is one of the colours
};

class PaletteQuantizer {
 public:
  // frames: RGB pixels, 3 bytes a pixel, `pixels` pixels each. maxColors:
  // 2 to 256. sampleStep: 1 looks at every pixel when binning, n at every
  // n-th (faster, coarser); the exact-colour check always sees every pixel.
  static GifPalette Build(const std::vector<const uint8_t*>& frames, size_t pixels, int maxColors, int sampleStep);
};

class PaletteMapper {
 public:
  explicit PaletteMapper(const GifPalette& palette);
  // rgb: w × h pixels, rows top-down; out: w × h indices.
  void Map(const uint8_t* rgb, int w, int h, uint8_t* out);
  // Peak-to-peak strength of the dither in 8-bit levels (0: none).
  int ditherAmplitude() const { return amplitude_; }

 private:
  uint16_t Nearest(int r, int g, int b) const;
  std::vector<Rgb8> colors_;
  std::vector<uint16_t> lut_;  // 6 bits a channel -> index, 0xFFFF not yet known
  int amplitude_ = 0;
};

}  // namespace tav
