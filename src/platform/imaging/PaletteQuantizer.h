#pragma once
// One colour palette for a whole animation, and the mapping of its frames to
// palette indices.
//
// PaletteQuantizer::Build counts every colour of every frame, each pixel of
// each frame once (a still part of an animation weighs as often as it is
// shown). When the frames hold no more distinct colours than the palette may
// have, the palette is exactly those colours (a flat picture comes out
// unchanged). Otherwise the colours are split into boxes by median cut (each
// time the box of largest squared error, at the cut that leaves the least)
// and the boxes' means refined by k-means, both weighted by pixel counts and
// in RGB with squared distance: the error PSNR measures, so the palette is
// fitted to what the file is judged by.
//
// PaletteMapper gives each pixel its nearest palette colour, undithered:
// nearest is the least error a pixel can have, a colour always gets the same
// index (so what does not change between frames keeps its index), and flat
// areas stay flat, which is also what the GIF's compression packs best.
// Both are plain functions of their inputs; a mapper is used by one thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/imaging/ColourTable.h"
#include "platform/imaging/NearestColour.h"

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
  // 2 to 256. quality: 1 (finest) to 100 (fastest); it bounds the k-means
  // rounds (60 / quality, at least one; fewer when the palette settles).
  static GifPalette Build(const std::vector<const uint8_t*>& frames, size_t pixels, int maxColors, int quality);
};

class PaletteMapper {
 public:
  explicit PaletteMapper(const GifPalette& palette);
  // rgb: `pixels` pixels; out: as many indices. With the frame before and
  // its indices (`prevRgb`, `prevOut`, both or neither), pixels equal to
  // those of the frame before are not looked up again.
  void Map(const uint8_t* rgb, size_t pixels, uint8_t* out, const uint8_t* prevRgb = nullptr,
           const uint8_t* prevOut = nullptr);
  uint8_t Index(uint32_t colourKey);  // ColourTable::Key order
  const std::vector<Rgb8>& colors() const { return colors_; }

 private:
  std::vector<Rgb8> colors_;
  NearestColour nearest_;
  ColourTable<uint8_t> cache_;
  uint8_t lastIndex_ = 0;
};

}  // namespace tav
