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
// Trims shared by clothes and accessories.
inline const Rgb kGold = Hex(0xffd45c);
// A ribbon bow of size `s` centred at (x, y), with two tails.
void Bow(cairo_t* cr, double x, double y, double s, Rgb c);
// White scalloped lace along y from x0 to x1 (scallops of radius r hang below y).
void Lace(cairo_t* cr, double x0, double x1, double y, double r, Rgb line);
// A faceted gem with a highlight.
void Gem(cairo_t* cr, double x, double y, double r, Rgb c);
// A round button with a rim and two holes.
void Button(cairo_t* cr, double x, double y, double r, Rgb c);
// Gold edging along the current path builder's outline (stroked, not filled).
void GoldEdge(cairo_t* cr, const std::function<void()>& path, double w = 5);
// Stitches: a dashed line along the path builder.
void Stitch(cairo_t* cr, const std::function<void()>& path, Rgb c, double w = 2);
// Deterministic fabric for item `i` of a set (palette and print spread out).
Fabric FabricFor(int i, bool premium);

}  // namespace artgen
