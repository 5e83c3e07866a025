#pragma once
// Small drawing vocabulary shared by every painter: colours, a seeded random
// source, path shapes and fills. Everything here is pure and thread-safe; a
// cairo context is only ever used by the thread that created it.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
  double r = 1, g = 1, b = 1;
};

Rgb Hex(uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);  // multiply each channel, clamped to [0, 1]
Rgb Grey(double v);
Rgb Hsv(double hueDeg, double s, double v);
double Luma(Rgb c);

// Deterministic random source (splitmix64). Seeded from a sprite name so the
// same sprite is drawn the same way whichever thread draws it.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  explicit Rng(const std::string& name);
  uint64_t Next();
  double Uniform(double lo, double hi);
  int Int(int lo, int hi);  // inclusive
  bool Chance(double p);

 private:
  uint64_t state_;
};

struct Pt {
  double x = 0, y = 0;
};

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Closed smooth curve through the points (Catmull-Rom turned into Béziers).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void Star(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points, double rotDeg);
void Heart(cairo_t* cr, double cx, double cy, double size);
// Vertical / radial gradient sources.
void LinearV(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha = 1.0);
void LinearH(cairo_t* cr, double x0, Rgb left, double x1, Rgb right, double alpha = 1.0);
void Radial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha = 1.0);

// Fill the current path with the current source, then stroke it with `line`.
void FillStroke(cairo_t* cr, Rgb line, double width);
void StrokeColor(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
void FillColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Line colour of an untinted part drawn with fill `c`: same hue, darker.
Rgb InkOf(Rgb c);

// Named palettes for clothes and props, pastel first.
const std::vector<Rgb>& Pastels();
const std::vector<Rgb>& Brights();

}  // namespace artgen
