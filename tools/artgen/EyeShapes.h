#pragma once
// What the eye layers (ojos, sclera, pupila) share between the open eyes
// (Eyes.cpp) and the poses of a blink (EyeBlink.cpp): the shapes, the lids as
// curves, and the pieces both draw. Figure units (see Figure.h).
#include <cairo.h>

#include <cstdint>

#include "Figure.h"

namespace artgen {
class Library;
}

namespace artgen::eyes {

inline constexpr int kShapes = 12;  // per set, free and premium

struct EyeShape {
  double top;     // lid arch, times kEyeRy
  double bottom;  // lower lid curve, times kEyeRy
  double lift;    // outer corner lift in px (positive: up, cat-like)
  double width;   // times kEyeRx
  int lashes;     // 0 plain lid, 1 flick, 2 three lashes, 3 thick wing, 4 soft lower lashes too
  int iris;       // iris pattern
  uint32_t hue;   // pale hue of the untinted iris
};
const EyeShape& ShapeOf(int i, bool premium);

enum class Look { kOpen, kSparkly, kClosed };
Look LookOf(int i, bool premium);

// Points of the opening for one side (s = -1 left, +1 right).
struct Opening {
  Pt inner, outer;
  double topY, botY;
};
Opening OpeningOf(const EyeShape& e, int s);

// A cubic Bezier curve.
struct Curve {
  Pt p0, p1, p2, p3;
  Pt At(double t) const;
};
// The upper lid of the open eye, inner corner to outer corner.
Curve TopLid(const Opening& o, int s);
// The lower lid, outer corner back to inner corner.
Curve BottomLid(const Opening& o, int s);
// Appends the curve (a line to its start first when `join`, else a move).
void AddCurve(cairo_t* cr, const Curve& c, bool join = false);
// The opening closed by `top` (a lid from the inner to the outer corner).
void OpeningPath(cairo_t* cr, const Opening& o, int s, const Curve& top);
inline void OpeningPath(cairo_t* cr, const EyeShape& e, int s) {
  const Opening o = OpeningOf(e, s);
  OpeningPath(cr, o, s, TopLid(o, s));
}
// Thickness of the upper lash line.
inline double LashWidth(const EyeShape& e) { return e.lashes == 3 ? 15 : 11; }

// The iris of `pattern` centred on (x, y), in the pale `hue`.
void IrisPattern(cairo_t* cr, int pattern, double x, double y, Rgb hue);
// Sparkly eyes: star and glint windows cut through the iris.
void SparkleWindows(cairo_t* cr, double x, double y, int s);
// The lash line along `lid` and the shape's lashes at the outer corner.
void LashLine(cairo_t* cr, const EyeShape& e, const Opening& o, int s, const Curve& lid);
// Pupil and highlights of pupil kind v, both eyes.
void DrawPupil(cairo_t* cr, int v);

// The blink poses of every eye layer (EyeBlink.cpp).
void AddBlinkPoses(Library& lib);

}  // namespace artgen::eyes
