#pragma once
// The shop-only pigtail kinds from kFirstShopPigtail on: their pieces and
// the lines drawn on them, used by the pigtail painter in Pigtails.cpp.
#include <cairo.h>

#include <functional>

#include "HairKit.h"

namespace artgen {

inline constexpr int kFirstShopPigtail = 14;

struct PigtailRoot {
  Pt at;       // where the tail leaves the head (x already on side s)
  int s;       // -1 viewer's left, +1 right
  double end;  // how far down the longest piece reaches
};

// Adds the pieces of one side's pigtail to `add` (each a path builder).
void AddShopPigtail(cairo_t* cr, int kind, const PigtailRoot& r, const std::function<void(hair::Shape)>& add);
// Strands, bands and curls painted over those pieces.
void DrawShopPigtailDetail(cairo_t* cr, int kind, const PigtailRoot& r);

}  // namespace artgen
