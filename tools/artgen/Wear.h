#pragma once
// Garment geometry on the common figure: bodices, sleeves, skirts, shorts and
// leg pieces, each a path builder that painters pass to Cloth().
#include "Figure.h"

namespace artgen::wear {

// Bodice from the neckline to `hemY`, `grow` pixels looser than the body.
void Bodice(cairo_t* cr, double hemY, double grow, double hemFlare = 0);
// Sleeve over arm `side` from the shoulder to fraction `t` of the arm.
void Sleeve(cairo_t* cr, int side, double t, double grow, double puff = 0);
// A-line skirt from `waistY` to `hemY`; `waves` > 0 scallops the hem.
void Skirt(cairo_t* cr, double waistY, double hemY, double flare, int waves);
// Shorts to `hemY` (two legs).
void Shorts(cairo_t* cr, double hemY, double grow);
// A leg tube from fraction t0 to t1 of the leg, for trousers and socks.
void LegTube(cairo_t* cr, int side, double t0, double t1, double grow);
// Hips band covering the pelvis down to the crotch (top of trousers).
void Hips(cairo_t* cr, double topY, double grow);

}  // namespace artgen::wear
