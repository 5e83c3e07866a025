#pragma once
// The premium hat shapes (gorroCompra): kinds of their own, not the free
// hats recoloured. Drawn in hat units (brim line at y = 170, see Hats.cpp);
// every kind covers the crown dome so no crown curl shows through.
#include <cairo.h>

#include "Garment.h"

namespace artgen {

inline constexpr int kPremiumHatKinds = 16;
// kind: 0 cowboy, 1 bunny-ear band, 2 tiara on a veil, 3 halo and angel cap,
// 4 straw boater, 5 pixie hood, 6 bear-ear beanie, 7 sailor cap, 8 wizard hat,
// 9 chef's toque, 10 fur trapper, 11 strawberry, 12 frog, 13 tricorn,
// 14 mortarboard, 15 toadstool.
void DrawPremiumHatShape(cairo_t* cr, int kind, const Fabric& f);

// Where a premium trim sits on shape `kind`, in hat units relative to the
// centre line: a badge (star, heart, flowers) on a plain part of the hat, and
// a line of sparkles across it, clear of the face, eyes and rims.
struct TrimSpot {
  Pt badge;
  Pt sparklesFrom, sparklesTo;
};
TrimSpot PremiumTrimSpot(int kind);

}  // namespace artgen
