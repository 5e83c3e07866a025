#pragma once
// Shapes shared by every hair-like layer (front hair, back hair, pigtails,
// tails, ears). These layers are tinted by multiplication, so they are drawn
// in light greys: base near white, shading 0.65-0.8, outlines about 0.3.
#include <functional>
#include <vector>

#include "Paint.h"

namespace artgen::hair {

inline const Rgb kBase = Grey(0.95), kLight = Grey(1.0), kShade = Grey(0.78), kDeep = Grey(0.66), kLine = Grey(0.32);
inline constexpr double kLineW = 3.4;

using Shape = std::function<void()>;

// Strokes every shape wide in `line`, then fills them all with `fill` (a
// function that sets the cairo source), so overlapping pieces read as one
// mass with a single outer outline.
void Group(cairo_t* cr, const std::vector<Shape>& shapes, const std::function<void()>& fill, Rgb line = kLine,
           double lw = kLineW);
// A lock of hair: a blade from a wide root to a pointed tip, bowed by `bend`
// pixels to the left of the root->tip direction (negative: to the right).
void Lock(cairo_t* cr, Pt root, Pt tip, double width, double bend);
// A thin strand line inside a lock.
void Strand(cairo_t* cr, Pt root, Pt tip, double bend, Rgb c, double lw);
// A wavy-ended mass: polyline `left` down, scalloped bottom, `right` up.
void Scallops(cairo_t* cr, Pt from, Pt to, int count, double depth);
// Rounds each shape: a shade crescent on the side away from (dx, dy) and
// the shape refilled by `fill` shifted by (dx, dy) over it, so ringlets,
// braid segments and tails read as volumes rather than flat cut-outs.
void Volume(cairo_t* cr, const Shape& shape, double dx, double dy, const std::function<void()>& fill,
            Rgb shade = kShade, double alpha = 0.9);
// A glossy highlight streak (the light catching the hair), clipped to `shape`.
void Shine(cairo_t* cr, const Shape& shape, const std::vector<Pt>& line, double width, double alpha = 0.85);
// Vertical gradient from base to shade over [y0, y1].
void BaseGradient(cairo_t* cr, double y0, double y1, Rgb top = kBase, Rgb bottom = kShade);

}  // namespace artgen::hair
