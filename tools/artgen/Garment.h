#pragma once
// Fabrics for clothes and props: a base colour, an accent and a print,
// painted inside whatever shape the garment gives.
#include <functional>

#include "Paint.h"

namespace artgen {

enum class Print { Plain, StripesH, StripesV, Dots, Stars, Hearts, Plaid, Diagonal, Checker, Flowers, Gingham, Count };

struct Fabric {
  Rgb base;
  Rgb accent;
  Print print = Print::Plain;
  bool gradient = false;  // premium: soft vertical gradient and sheen
};

// Outlined garment piece: outline (ink of the base colour), fabric fill, print
// clipped to the shape, a soft shade along the bottom.
void Cloth(cairo_t* cr, const std::function<void()>& shape, const Fabric& f, double top, double bottom);
void PrintInside(cairo_t* cr, const std::function<void()>& shape, Print p, Rgb accent, double scale = 1.0);
// Deterministic fabric for item `i` of a set (palette and print spread out).
Fabric FabricFor(int i, bool premium);

}  // namespace artgen
