#include "Tails.h"

#include <cmath>
#include <vector>

#include "Figure.h"
#include "HairKit.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

// Every tail grows from behind the hip; the short ones still reach out past
// the hips, so they peek out beside a skirt or a dress.
const Pt kRoot{kCx + 30, 700};

struct Frame2 {
  Pt p, t, n;  // point, unit tangent, unit normal (to the left of the tangent)
};

Frame2 At(const std::vector<Pt>& line, double t) {
  const Pt p = Along(line, t), a = Along(line, std::max(0.0, t - 0.02)), b = Along(line, std::min(1.0, t + 0.02));
  const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-9, std::hypot(dx, dy));
  return {p, {dx / l, dy / l}, {dy / l, -dx / l}};
}

// Pointed fur tufts sticking out of one edge (side +1: left of the line's
// direction, -1: right) of a tapered tail of widths w0 -> w1.
void Tufts(cairo_t* cr, std::vector<Shape>& shapes, const std::vector<Pt>& line, double w0, double w1, int side,
           int count, double t0, double t1, double len) {
  for (int k = 0; k < count; ++k) {
    const double t = t0 + (t1 - t0) * (count == 1 ? 0.5 : k / (count - 1.0));
    const Frame2 f = At(line, t);
    const double half = (w0 + (w1 - w0) * t) / 2;
    const Pt root{f.p.x + f.n.x * side * (half - 16), f.p.y + f.n.y * side * (half - 16)};
    const Pt tip{f.p.x + f.n.x * side * (half + len * 0.5) + f.t.x * len * 1.6,
                 f.p.y + f.n.y * side * (half + len * 0.5) + f.t.y * len * 1.6};
    shapes.push_back([=] { Lock(cr, root, tip, 40, side * 8.0); });
  }
}

void Tail(cairo_t* cr, std::vector<Shape>& shapes, const std::vector<Pt>& line, double w0, double w1) {
  shapes.push_back([=] { TaperPath(cr, line, w0, w1); });
}

// Short arcs across a tail, like scales or rings (drawn on the tail only).
void Bands(cairo_t* cr, const std::vector<Pt>& line, double w0, double w1, double t0, double t1, int count, double lw) {
  for (int k = 0; k < count; ++k) {
    const double t = t0 + (t1 - t0) * k / std::max(1, count - 1);
    const Frame2 f = At(line, t);
    const double half = (w0 + (w1 - w0) * t) / 2;
    cairo_move_to(cr, f.p.x + f.n.x * half, f.p.y + f.n.y * half);
    cairo_curve_to(cr, f.p.x + f.n.x * half * 0.4 + f.t.x * 14, f.p.y + f.n.y * half * 0.4 + f.t.y * 14,
                   f.p.x - f.n.x * half * 0.4 + f.t.x * 14, f.p.y - f.n.y * half * 0.4 + f.t.y * 14,
                   f.p.x - f.n.x * half, f.p.y - f.n.y * half);
  }
  StrokeColor(cr, kDeep, lw);
}

void Strokes(cairo_t* cr, const std::vector<Pt>& line, double t0, double t1) {
  SmoothOpen(cr, Sub(line, t0, t1), 1.0);
  StrokeColor(cr, kDeep, 2.6);
}

}  // namespace

void DrawTail(cairo_t* cr, int kind) {
  std::vector<Shape> shapes;
  std::vector<Shape> detail;  // painted onto the tail only
  switch (kind) {
    case 0: {  // cat: long and thin, rising in an S
      const std::vector<Pt> l{kRoot, {kCx + 160, 760}, {kCx + 240, 660}, {kCx + 230, 540}, {kCx + 270, 500}};
      Tail(cr, shapes, l, 30, 26);
      detail.push_back([=] { Strokes(cr, l, 0.2, 0.9); });
      break;
    }
    case 1: {  // fox: bushy, a pointed pale tip
      const std::vector<Pt> l{kRoot, {kCx + 170, 740}, {kCx + 280, 620}, {kCx + 300, 480}};
      Tail(cr, shapes, l, 50, 110);
      shapes.push_back([=] { Lock(cr, {kCx + 300, 500}, {kCx + 322, 380}, 112, 0); });
      Tufts(cr, shapes, l, 50, 110, -1, 5, 0.3, 0.92, 26);
      detail.push_back([=] {
        Ellipse(cr, kCx + 312, 420, 86, 70);
        FillColor(cr, Grey(1));
        cairo_move_to(cr, kCx + 226, 470);
        for (int k = 1; k <= 6; ++k) cairo_line_to(cr, kCx + 226 + k * 28, k % 2 ? 500.0 : 474.0);
        StrokeColor(cr, kDeep, 3);
      });
      break;
    }
    case 2: {  // dog: a short thick tail curled up into a ring
      const std::vector<Pt> l{kRoot,           {kCx + 150, 700}, {kCx + 236, 640}, {kCx + 226, 562}, {kCx + 164, 560},
                              {kCx + 156, 616}};
      Tail(cr, shapes, l, 50, 30);
      Tufts(cr, shapes, l, 50, 30, -1, 4, 0.3, 0.8, 18);
      detail.push_back([=] { Strokes(cr, l, 0.15, 0.85); });
      break;
    }
    case 3: {  // bunny: a round cotton puff
      const Pt c{kCx + 150, 700};
      shapes.push_back([=] { Ellipse(cr, c.x, c.y, 52, 50); });
      for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * M_PI / 9;
        shapes.push_back([=] { Ellipse(cr, c.x + std::cos(a) * 46, c.y + std::sin(a) * 44, 26, 26); });
      }
      detail.push_back([=] {
        for (int k = 0; k < 5; ++k) {
          const double a = 0.6 + k * 1.2;
          cairo_arc(cr, c.x + std::cos(a) * 26, c.y + std::sin(a) * 24, 12, a + 0.6, a + 2.4);
          cairo_new_sub_path(cr);
        }
        StrokeColor(cr, kShade, 3);
        Ellipse(cr, c.x - 20, c.y - 22, 22, 16);
        FillColor(cr, kLight, 0.9);
      });
      break;
    }
    case 4: {  // devil: a thin whip ending in a spade
      const std::vector<Pt> l{kRoot, {kCx + 160, 770}, {kCx + 250, 700}, {kCx + 280, 600}};
      Tail(cr, shapes, l, 22, 14);
      const Frame2 e = At(l, 1.0);
      // The spade: an arrowhead with bulging sides, a sharp tip and two barbs
      // swept back toward the whip, so it reads as a devil's tail at any size.
      shapes.push_back([=] {
        cairo_save(cr);
        cairo_translate(cr, e.p.x, e.p.y);
        cairo_rotate(cr, std::atan2(e.t.y, e.t.x) - M_PI / 2);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 8);
        cairo_curve_to(cr, -18, -4, -40, -18, -66, -34);
        cairo_curve_to(cr, -72, 24, -44, 76, 0, 124);
        cairo_curve_to(cr, 44, 76, 72, 24, 66, -34);
        cairo_curve_to(cr, 40, -18, 18, -4, 0, 8);
        cairo_close_path(cr);
        cairo_restore(cr);
      });
      detail.push_back([=] {  // the crease down the middle of the spade
        cairo_move_to(cr, e.p.x + e.t.x * 10, e.p.y + e.t.y * 10);
        cairo_line_to(cr, e.p.x + e.t.x * 100, e.p.y + e.t.y * 100);
        StrokeColor(cr, kDeep, 3);
      });
      break;
    }
    case 5: {  // dragon: thick and scaled, a ridge of spikes
      const std::vector<Pt> l{kRoot, {kCx + 180, 800}, {kCx + 300, 760}, {kCx + 360, 680}};
      Tail(cr, shapes, l, 70, 16);
      for (int k = 0; k < 4; ++k) {
        const Pt p = Along(l, 0.2 + k * 0.2);
        shapes.push_back([=] {
          cairo_move_to(cr, p.x - 16, p.y - 20);
          cairo_line_to(cr, p.x, p.y - 52);
          cairo_line_to(cr, p.x + 16, p.y - 20);
          cairo_close_path(cr);
        });
      }
      detail.push_back([=] { Bands(cr, l, 70, 16, 0.15, 0.85, 7, 2.6); });
      break;
    }
    case 6: {  // squirrel: a huge bushy plume curling up behind
      const std::vector<Pt> l{kRoot, {kCx + 200, 720}, {kCx + 260, 560}, {kCx + 180, 460}, {kCx + 140, 520}};
      Tail(cr, shapes, l, 70, 90);
      Tufts(cr, shapes, l, 70, 90, -1, 7, 0.2, 0.95, 30);
      detail.push_back([=] {
        Strokes(cr, l, 0.2, 0.9);
        Ellipse(cr, kCx + 200, 500, 40, 28);
        FillColor(cr, kLight, 0.8);
      });
      break;
    }
    default: {  // mermaid: a scaled tail ending in a two-lobed fin
      const std::vector<Pt> l{kRoot, {kCx + 150, 760}, {kCx + 240, 720}, {kCx + 290, 640}};
      Tail(cr, shapes, l, 44, 22);
      const Frame2 e = At(l, 1.0);
      const double a = std::atan2(e.t.y, e.t.x);
      for (int s = -1; s <= 1; s += 2) {
        const Pt tip{e.p.x + std::cos(a + s * 0.75) * 120, e.p.y + std::sin(a + s * 0.75) * 120};
        shapes.push_back([=] { Lock(cr, {e.p.x - e.t.x * 10, e.p.y - e.t.y * 10}, tip, 84, s * 22.0); });
        detail.push_back([=] {
          for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, e.p.x, e.p.y);
            cairo_line_to(cr, e.p.x + std::cos(a + s * 0.75 + k * 0.18) * 96,
                          e.p.y + std::sin(a + s * 0.75 + k * 0.18) * 96);
          }
          StrokeColor(cr, kDeep, 2.4);
        });
      }
      detail.push_back([=] { Bands(cr, l, 44, 22, 0.15, 0.85, 8, 2.4); });
      break;
    }
  }
  Group(cr, shapes, [&] { BaseGradient(cr, 380, 820, kBase, Grey(0.8)); });
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (const Shape& d : detail) {
    cairo_new_path(cr);
    d();
  }
  cairo_restore(cr);
}

}  // namespace artgen
