#pragma once
// Ear kinds sold only in the shop (kinds kFirstPremiumEar and up), each with
// a silhouette no free kind has. Drawn in the light greys of HairKit.h so
// the ear colour tints them like the free ears.
#include <cairo.h>

namespace artgen {

inline constexpr int kFirstPremiumEar = 16;

// Adds the outline of one ear (side s: -1 viewer's left, +1 right) to the path.
void PremiumEarShape(cairo_t* cr, int kind, int s);
// Paints what lies on or around that ear: inner ear, lining, rings, ribbons.
void PremiumEarDetail(cairo_t* cr, int kind, int s);

}  // namespace artgen
