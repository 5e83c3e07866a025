#pragma once
// colitas: pigtails, tied at the sides of the head and hanging beside it.
// Tinted like hair, so drawn in light greys.
#include <cairo.h>

namespace artgen {

void DrawFreePigtails(cairo_t* cr, int i);     // colitas_0 ... colitas_9
void DrawPremiumPigtails(cairo_t* cr, int i);  // colitasCompra_0 ... colitasCompra_15

}  // namespace artgen
