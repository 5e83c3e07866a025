#pragma once
// The nearest of a set of colours by squared RGB distance (the measure PSNR
// uses). The colours are kept sorted by r + g + b: a colour whose sum lies
// further off than the best distance so far cannot be nearer, so a search
// looks at a few neighbours in that order instead of at every colour.
// Immutable once built; safe to share between threads.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tav {

struct ColourF {
  float r = 0, g = 0, b = 0;
};

class NearestColour {
 public:
  explicit NearestColour(const std::vector<ColourF>& colours);
  // Index (into the colours given) of the nearest one; `guess` (any valid
  // index, such as the answer for a similar colour) only speeds the search.
  // Of equally near colours, the one given first.
  uint32_t Find(const ColourF& c, uint32_t guess = 0) const;
  size_t size() const { return sorted_.size(); }

 private:
  struct Entry {
    float sum, r, g, b;
    uint32_t index;
  };
  std::vector<Entry> sorted_;
  std::vector<uint32_t> rank_;  // index -> position in sorted_
};

}  // namespace tav
