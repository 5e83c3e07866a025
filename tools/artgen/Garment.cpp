#include "Garment.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void PrintInside(cairo_t* cr, const std::function<void()>& shape, Print p, Rgb a, double k) {
  if (p == Print::Plain) return;
  cairo_save(cr);
  cairo_new_path(cr);
  shape();
  cairo_clip(cr);
  cairo_new_path(cr);
  const double step = 34 * k;
  switch (p) {
    case Print::StripesH:
      for (double y = 0; y < 1024; y += step) cairo_rectangle(cr, 0, y, 1024, step * 0.4);
      FillColor(cr, a, 0.9);
      break;
    case Print::StripesV:
      for (double x = 0; x < 1024; x += step) cairo_rectangle(cr, x, 0, step * 0.4, 1024);
      FillColor(cr, a, 0.9);
      break;
    case Print::Dots:
      for (double y = 0; y < 1024; y += step)
        for (double x = (static_cast<int>(y / step) % 2) * step / 2; x < 1024; x += step)
          Ellipse(cr, x, y, 6 * k, 6 * k);
      FillColor(cr, a, 0.95);
      break;
    case Print::Stars:
      for (double y = 0; y < 1024; y += step * 1.4)
        for (double x = (static_cast<int>(y / step) % 2) * step * 0.7; x < 1024; x += step * 1.4)
          Star(cr, x, y, 10 * k, 4.5 * k, 5, 0);
      FillColor(cr, a, 0.95);
      break;
    case Print::Hearts:
      for (double y = 0; y < 1024; y += step * 1.3)
        for (double x = (static_cast<int>(y / step) % 2) * step * 0.65; x < 1024; x += step * 1.3)
          Heart(cr, x, y, 9 * k);
      FillColor(cr, a, 0.95);
      break;
    case Print::Plaid:
      for (double v = 0; v < 1024; v += step * 1.5) {
        cairo_rectangle(cr, v, 0, step * 0.35, 1024);
        cairo_rectangle(cr, 0, v, 1024, step * 0.35);
      }
      FillColor(cr, a, 0.45);
      for (double v = step * 0.75; v < 1024; v += step * 1.5) {
        cairo_move_to(cr, v, 0);
        cairo_line_to(cr, v, 1024);
        cairo_move_to(cr, 0, v);
        cairo_line_to(cr, 1024, v);
      }
      StrokeColor(cr, a, 2, 0.8);
      break;
    case Print::Diagonal:
      for (double v = -1024; v < 1024; v += step) {
        cairo_move_to(cr, v, 0);
        cairo_line_to(cr, v + 1024, 1024);
      }
      StrokeColor(cr, a, 8 * k, 0.8);
      break;
    case Print::Checker:
      for (int j = 0; j * step < 1024; ++j)
        for (int i = j % 2; i * step < 1024; i += 2) cairo_rectangle(cr, i * step, j * step, step, step);
      FillColor(cr, a, 0.5);
      break;
    case Print::Flowers:
      for (double y = 10; y < 1024; y += step * 1.6)
        for (double x = (static_cast<int>(y / step) % 2) * step * 0.8; x < 1024; x += step * 1.6) {
          for (int q = 0; q < 5; ++q) {
            const double ang = q * 2 * M_PI / 5;
            Ellipse(cr, x + std::cos(ang) * 6 * k, y + std::sin(ang) * 6 * k, 5 * k, 5 * k);
          }
          FillColor(cr, a, 0.95);
          Ellipse(cr, x, y, 3.5 * k, 3.5 * k);
          FillColor(cr, Hex(0xffe37a));
        }
      break;
    case Print::Gingham:
      for (double v = 0; v < 1024; v += step) {
        cairo_rectangle(cr, v, 0, step / 2, 1024);
        FillColor(cr, a, 0.35);
        cairo_rectangle(cr, 0, v, 1024, step / 2);
        FillColor(cr, a, 0.35);
      }
      break;
    default:
      break;
  }
  cairo_restore(cr);
}

// Works from the bottom layer up: outline, base colour, print, shade, then the sheen for gradient
// fabrics. top and bottom place the gradients only and don't limit the shape.
void Cloth(cairo_t* cr, const std::function<void()>& shape, const Fabric& f, double top, double bottom) {
  const Rgb ink = InkOf(f.base);
  cairo_new_path(cr);
  shape();
  // Stroked before the fill, which then hides the inner half: about 3.25 of the 6.5 stays visible
  // outside the edge.
  StrokeColor(cr, ink, 6.5);
  cairo_new_path(cr);
  shape();
  if (f.gradient)
    LinearV(cr, top, Mix(f.base, Grey(1), 0.35), bottom, Scale(f.base, 0.85));
  else
    SetColor(cr, f.base);
  cairo_fill(cr);
  PrintInside(cr, shape, f.print, f.accent);
  // Shade toward the bottom and a sheen for premium fabrics.
  cairo_save(cr);
  cairo_new_path(cr);
  shape();
  cairo_clip(cr);
  LinearV(cr, top + (bottom - top) * 0.55, Scale(f.base, 0.8), bottom, Scale(f.base, 0.72), 0.0);
  // The shade begins 60% of the way down, at y 400 for top 100 and bottom 600, and reaches 22% ink
  // at the bottom. cairo_paint has no path of its own; the clip above confines it to the cloth.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top + (bottom - top) * 0.6, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, ink.r, ink.g, ink.b, 0.22);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  if (f.gradient) {
    // The gradient runs diagonally and is transparent at both outer stops, so only a narrow band
    // around 45% of the way lightens the cloth.
    cairo_pattern_t* s = cairo_pattern_create_linear(0, top, 1024, bottom);
    cairo_pattern_add_color_stop_rgba(s, 0.35, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(s, 0.45, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(s, 0.55, 1, 1, 1, 0);
    cairo_set_source(cr, s);
    cairo_paint(cr);
    cairo_pattern_destroy(s);
  }
  cairo_restore(cr);
}

void Bow(cairo_t* cr, double x, double y, double s, Rgb c) {
  const Rgb ink = InkOf(c);
  // Tails come first so that the loops and the knot cover their upper ends. Each is stroked in ink
  // and again narrower in colour: for s = 30, 9.6 under 6 leaves a border of 1.8 on each side.
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, x + k * 4, y + 4);
    cairo_line_to(cr, x + k * s * 0.6, y + s * 1.4);
    StrokeColor(cr, ink, s * 0.32);
    cairo_move_to(cr, x + k * 4, y + 4);
    cairo_line_to(cr, x + k * s * 0.6, y + s * 1.4);
    StrokeColor(cr, c, s * 0.2);
  }
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + k * s * 0.8, y - s * 0.9, x + k * s * 1.5, y - s * 0.3, x + k * s * 1.3, y + s * 0.4);
    cairo_curve_to(cr, x + k * s, y + s * 0.8, x + k * s * 0.3, y + s * 0.3, x, y);
    LinearV(cr, y - s, Mix(c, Grey(1), 0.45), y + s, c);
    cairo_fill_preserve(cr);
    // The floor of 1.6 keeps the outline visible on small bows: s = 10 would otherwise give 1.2.
    StrokeColor(cr, ink, std::max(1.6, s * 0.12));
    cairo_move_to(cr, x + k * s * 0.3, y - s * 0.1);
    cairo_curve_to(cr, x + k * s * 0.7, y - s * 0.5, x + k * s * 1.0, y - s * 0.3, x + k * s * 1.1, y);
    StrokeColor(cr, InkOf(c), std::max(1.0, s * 0.06), 0.5);
  }
  Ellipse(cr, x, y, s * 0.3, s * 0.3);
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  StrokeColor(cr, ink, std::max(1.6, s * 0.12));
}

void Lace(cairo_t* cr, double x0, double x1, double y, double r, Rgb line) {
  // The count is rounded down and the step stretched to fit, so scallops always end exactly at x1.
  // A width of 100 with r = 10 gives 100 / 18, so 5 scallops of 20. At least two are drawn, and r
  // must not be zero.
  const int n = std::max(2, static_cast<int>((x1 - x0) / (r * 1.8)));
  const double step = (x1 - x0) / n;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y - r * 0.3);
  for (int k = 0; k < n; ++k) {
    const double a = x0 + k * step, b = a + step;
    // With both control points at y + 1.3 r the curve itself hangs only to y + 0.9 r, which leaves
    // room for the holes at y + 0.35 r.
    cairo_curve_to(cr, a, y + r * 1.3, b, y + r * 1.3, b, y - r * 0.3);
  }
  cairo_close_path(cr);
  SetColor(cr, Grey(1));
  cairo_fill_preserve(cr);
  StrokeColor(cr, line, 1.8);
  for (int k = 0; k < n; ++k) Ellipse(cr, x0 + (k + 0.5) * step, y + r * 0.35, r * 0.22, r * 0.22);
  FillColor(cr, line, 0.55);
}

void Gem(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x + r * 0.85, y - r * 0.3);
  cairo_line_to(cr, x + r * 0.55, y + r * 0.8);
  cairo_line_to(cr, x - r * 0.55, y + r * 0.8);
  cairo_line_to(cr, x - r * 0.85, y - r * 0.3);
  cairo_close_path(cr);
  // The light centre is moved up and to the left, the same side as the small highlight drawn last.
  Radial(cr, x - r * 0.3, y - r * 0.4, r * 1.4, Mix(c, Grey(1), 0.6), Scale(c, 0.8));
  cairo_fill_preserve(cr);
  StrokeColor(cr, Hex(0xb08a20), std::max(1.5, r * 0.2));
  cairo_move_to(cr, x - r * 0.85, y - r * 0.3);
  cairo_line_to(cr, x + r * 0.85, y - r * 0.3);
  cairo_move_to(cr, x, y - r);
  cairo_line_to(cr, x, y + r * 0.8);
  StrokeColor(cr, Grey(1), std::max(1.0, r * 0.1), 0.6);
  Ellipse(cr, x - r * 0.35, y - r * 0.45, r * 0.2, r * 0.14);
  FillColor(cr, Grey(1), 0.95);
}

void Button(cairo_t* cr, double x, double y, double r, Rgb c) {
  Ellipse(cr, x, y, r, r);
  Radial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Mix(c, Grey(1), 0.5), c);
  cairo_fill_preserve(cr);
  StrokeColor(cr, InkOf(c), std::max(1.4, r * 0.25));
  for (int k = -1; k <= 1; k += 2) Ellipse(cr, x + k * r * 0.3, y, r * 0.16, r * 0.16);
  FillColor(cr, InkOf(c));
}

// Strokes one path three times, widest first: for w = 6 the widths are 8.5, 6 and 1.8, leaving a
// dark rim of 1.25 on each side and a bright line along the middle.
void GoldEdge(cairo_t* cr, const std::function<void()>& path, double w) {
  cairo_new_path(cr);
  path();
  StrokeColor(cr, Hex(0xb08a20), w + 2.5);
  cairo_new_path(cr);
  path();
  StrokeColor(cr, kGold, w);
  cairo_new_path(cr);
  path();
  StrokeColor(cr, Hex(0xfff3b8), w * 0.3, 0.9);
}

void Stitch(cairo_t* cr, const std::function<void()>& path, Rgb c, double w) {
  const double dash[2] = {7, 6};
  // The save keeps the dash pattern of 7 on and 6 off from reaching later strokes.
  cairo_save(cr);
  cairo_set_dash(cr, dash, 2, 0);
  cairo_new_path(cr);
  path();
  StrokeColor(cr, c, w, 0.85);
  cairo_restore(cr);
}

// Derives everything from i, so an item gets the same fabric on each call. i should not be
// negative, as an odd one could yield a negative print. The size of the pastel palette indexes
// both palettes, so it must not be zero and the bright one needs at least as many entries.
Fabric FabricFor(int i, bool premium) {
  const auto& pastel = Pastels();
  const auto& bright = Brights();
  const size_t n = pastel.size();
  const size_t ci = static_cast<size_t>(i * 5) % n;
  Fabric f;
  // Every third item takes a bright base with a pastel accent; the others do the reverse. With a
  // palette of 12, i = 5 would give ci = 25 % 12 = 1, a base of bright[1] and an accent from
  // pastel[4].
  const bool deep = (i % 3) == 2;
  f.base = deep ? bright[ci] : pastel[ci];
  f.accent = deep ? Mix(pastel[(ci + 3) % n], Grey(1), 0.4) : Mix(bright[(ci + 7) % n], Grey(1), 0.1);
  const int prints = static_cast<int>(Print::Count);
  // The 1 + ... % (prints - 1) form keeps premium fabrics off print value 0. Others get 0 for even
  // i and (i * 3) % prints for odd i, which may also come out as 0.
  f.print = static_cast<Print>(premium ? 1 + (i * 7) % (prints - 1) : ((i % 2) ? (i * 3) % prints : 0));
  f.gradient = premium;
  return f;
}

}  // namespace artgen
