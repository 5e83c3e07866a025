#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Rgb Hex(uint32_t rgb) { return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0}; }

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scale(Rgb c, double k) {
  auto cl = [](double v) { return std::clamp(v, 0.0, 1.0); };
  return {cl(c.r * k), cl(c.g * k), cl(c.b * k)};
}

Rgb Grey(double v) { return {v, v, v}; }

Rgb Hsv(double h, double s, double v) {
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
  const int i = static_cast<int>(h);
  const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

Rng::Rng(const std::string& name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char ch : name) {
    // Without the unsigned cast, bytes above 127 would be sign-extended where char is signed,
    // giving another seed on those platforms.
    h ^= static_cast<unsigned char>(ch);
    h *= 1099511628211ull;
  }
  state_ = h;
}

uint64_t Rng::Next() {
  // The state advances on each call, so inserting one draw in a painter changes all draws after
  // it.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Uniform(double lo, double hi) {
  // Keeps the top 53 bits and divides by 2^53, so the fraction lies in [0, 1).
  return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }

bool Rng::Chance(double p) { return Uniform(0, 1) < p; }

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A unit circle is drawn under a scaled matrix, which is restored before any stroke so the line
  // keeps an even width. Both radii must be non-zero, as cairo rejects a matrix that cannot be
  // inverted.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: 40 by 16 with r = 12 uses 8, a pill shape.
  // cairo_arc itself adds the straight sides between corners.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {
void CatmullSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, double t) {
  // A tension of 1 gives the usual Catmull-Rom curve, 0 straight segments.
  const double k = t / 6.0;
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                 p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}
}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
  const size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) CatmullSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], tension);
  cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p, double tension) {
  const size_t n = p.size();
  if (n < 2) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  // The end points stand in for their own missing neighbours.
  for (size_t i = 0; i + 1 < n; ++i)
    CatmullSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(i + 2, n - 1)], tension);
}

void Star(cairo_t* cr, double cx, double cy, double ro, double ri, int points, double rot) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Minus 90 degrees puts the first tip upward, since y grows downward. Five points make ten
    // corners, 36 degrees apart, alternating between ro and ri.
    const double a = (rot - 90.0) * M_PI / 180.0 + i * M_PI / points;
    const double r = (i % 2) ? ri : ro;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.2, cy + s * 0.1, cx - s * 1.0, cy - s * 0.9, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.0, cy - s * 0.9, cx + s * 1.2, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void LinearV(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  // The context holds its own reference, so the pattern can be released at once.
  cairo_pattern_destroy(p);
}

void LinearH(cairo_t* cr, double x0, Rgb left, double x1, Rgb right, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void Radial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void FillStroke(cairo_t* cr, Rgb line, double width) {
  cairo_fill_preserve(cr);
  StrokeColor(cr, line, width);
}

void StrokeColor(cairo_t* cr, Rgb c, double width, double alpha) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void FillColor(cairo_t* cr, Rgb c, double alpha) {
  SetColor(cr, c, alpha);
  cairo_fill(cr);
}

Rgb InkOf(Rgb c) {
  // White, for example, becomes 0.55 grey and then about (0.46, 0.42, 0.45).
  const Rgb deep = Scale(c, 0.55);
  return Mix(deep, Hex(0x4a2f45), 0.35);
}

const std::vector<Rgb>& Pastels() {
  static const std::vector<Rgb> p = {Hex(0xffb3c7), Hex(0xa8d8ff), Hex(0xc9b6ff), Hex(0xb5ead7),
                                     Hex(0xffe29a), Hex(0xffc8a2), Hex(0xf7f7fb), Hex(0x9fb4d9),
                                     Hex(0xff9aa2), Hex(0x8fd3c1), Hex(0xe2c2ff), Hex(0xfff1c1)};
  return p;
}

const std::vector<Rgb>& Brights() {
  static const std::vector<Rgb> p = {Hex(0xff5d8f), Hex(0x4aa8ff), Hex(0x8a6cff), Hex(0x2ec4a0),
                                     Hex(0xffc93c), Hex(0xff8a3d), Hex(0x3d4a7a), Hex(0xe84a5f),
                                     Hex(0x5b3a70), Hex(0x2f7d6d), Hex(0x222a44), Hex(0xd9486a)};
  return p;
}

}  // namespace artgen
