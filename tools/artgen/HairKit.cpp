/*
 * Builds hair outlines as cairo paths and paints them in layers. Lock and Scallops only append
 * geometry, leaving colour to the caller, while Group, Volume and Shine take a shape callback,
 * clear the current path and replay it. Group and Volume replay it more than once, so a callback
 * must add the same outline on every call.
 */
#include "HairKit.h"

#include <cmath>

namespace artgen::hair {

void Group(cairo_t* cr, const std::vector<Shape>& shapes, const std::function<void()>& fill, Rgb line, double lw) {
  for (const Shape& s : shapes) {
    cairo_new_path(cr);
    s();
    // Half of a centred stroke falls inside the shape, where the second pass covers it, so
    // doubling lw leaves lw visible outside.
    StrokeColor(cr, line, lw * 2);
  }
  for (const Shape& s : shapes) {
    cairo_new_path(cr);
    s();
    fill();
    cairo_fill(cr);
  }
}

void Lock(cairo_t* cr, Pt root, Pt tip, double w, double bend) {
  const double dx = tip.x - root.x, dy = tip.y - root.y;
  // The floor avoids a division by zero when root and tip coincide.
  const double l = std::max(1e-6, std::hypot(dx, dy));
  const double nx = dy / l, ny = -dx / l;  // left normal (screen coords)
  auto at = [&](double t, double off) { return Pt{root.x + dx * t + nx * off, root.y + dy * t + ny * off}; };
  const Pt rl = at(0, w / 2), rr = at(0, -w / 2);
  const Pt a1 = at(0.45, bend + w * 0.5), a2 = at(0.85, bend * 0.5 + w * 0.12);
  const Pt b1 = at(0.85, bend * 0.5 - w * 0.12), b2 = at(0.45, bend - w * 0.5);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, rl.x, rl.y);
  cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, tip.x, tip.y);
  cairo_curve_to(cr, b1.x, b1.y, b2.x, b2.y, rr.x, rr.y);
  cairo_close_path(cr);
}

void Strand(cairo_t* cr, Pt root, Pt tip, double bend, Rgb c, double lw) {
  const double dx = tip.x - root.x, dy = tip.y - root.y;
  const double l = std::max(1e-6, std::hypot(dx, dy));
  const double nx = dy / l, ny = -dx / l;
  cairo_move_to(cr, root.x, root.y);
  cairo_curve_to(cr, root.x + dx * 0.4 + nx * bend, root.y + dy * 0.4 + ny * bend, root.x + dx * 0.8 + nx * bend * 0.5,
                 root.y + dy * 0.8 + ny * bend * 0.5, tip.x, tip.y);
  StrokeColor(cr, c, lw);
}

// Needs the current point to be at `from` already, since no move_to is issued. Each scallop dips
// three quarters of depth: depth 20 hangs 15 pixels.
void Scallops(cairo_t* cr, Pt from, Pt to, int count, double depth) {
  for (int i = 0; i < count; ++i) {
    const double t0 = static_cast<double>(i) / count, t1 = static_cast<double>(i + 1) / count;
    const Pt a{from.x + (to.x - from.x) * t0, from.y + (to.y - from.y) * t0};
    const Pt b{from.x + (to.x - from.x) * t1, from.y + (to.y - from.y) * t1};
    cairo_curve_to(cr, a.x, a.y + depth, b.x, b.y + depth, b.x, b.y);
  }
}

void Volume(cairo_t* cr, const Shape& shape, double dx, double dy, const std::function<void()>& fill, Rgb shade,
            double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  shape();
  cairo_clip(cr);
  cairo_new_path(cr);
  shape();
  FillColor(cr, shade, alpha);
  // The clip stays where it was set, so only the refill moves and the shade shows along the
  // uncovered edge.
  cairo_translate(cr, dx, dy);
  cairo_new_path(cr);
  shape();
  fill();
  cairo_fill(cr);
  cairo_restore(cr);
}

void Shine(cairo_t* cr, const Shape& shape, const std::vector<Pt>& line, double width, double alpha) {
  if (line.size() < 2) return;
  cairo_save(cr);
  cairo_new_path(cr);
  shape();
  cairo_clip(cr);
  cairo_new_path(cr);
  SmoothOpen(cr, line, 1.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeColor(cr, kLight, width, alpha);
  cairo_restore(cr);
}

void BaseGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) { LinearV(cr, y0, top, y1, bottom); }

}  // namespace artgen::hair
