#include "Horns.h"

#include <cmath>
#include <functional>
#include <string>

#include "Figure.h"

namespace artgen {

using namespace fig;

// Horn kinds: 0 small nubs, 1 devil curve, 2 ram curl, 3 unicorn, 4 dragon back-swept, 5 antlers, 6 oni, 7 crescent;
// premium only: 8 tall twisted gazelle, 9 crystal shards, 10 ringed goat arcs, 11 antennae with star tips.
void DrawHorns(cairo_t* cr, int kind, Rgb base, bool premium) {
  const Rgb ink = InkOf(base), tip = Mix(base, Grey(1), 0.5);
  auto paint = [&](const std::function<void()>& shape) {
    cairo_new_path(cr);
    shape();
    StrokeColor(cr, ink, 7);
    cairo_new_path(cr);
    shape();
    LinearV(cr, -20, tip, 170, base);
    cairo_fill(cr);
    if (premium) {
      cairo_save(cr);
      cairo_new_path(cr);
      shape();
      cairo_clip(cr);
      for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, 0, 40 + k * 18);
        cairo_line_to(cr, 1024, 20 + k * 18);
      }
      StrokeColor(cr, Grey(1), 3, 0.45);
      cairo_restore(cr);
    }
  };
  if (kind == 3) {
    paint([&] {
      cairo_move_to(cr, kCx - 24, 120);
      cairo_line_to(cr, kCx + 4, -10 + 0.0);
      cairo_line_to(cr, kCx + 24, 120);
      cairo_close_path(cr);
    });
    for (int k = 0; k < 4; ++k) {
      cairo_move_to(cr, kCx - 18 + k * 4, 100 - k * 28);
      cairo_line_to(cr, kCx + 18 - k * 3, 88 - k * 28);
    }
    StrokeColor(cr, ink, 2.4);
    return;
  }
  for (int s = -1; s <= 1; s += 2) {
    const double x = kCx + s * 120, y = 100;
    switch (kind) {
      case 0: paint([&] { Ellipse(cr, x, y - 6, 22, 30); }); break;
      case 1:
        paint([&] {
          cairo_move_to(cr, x - s * 26, y + 20);
          cairo_curve_to(cr, x - s * 10, y - 50, x + s * 40, y - 70, x + s * 66, y - 96);
          cairo_curve_to(cr, x + s * 44, y - 40, x + s * 30, y, x + s * 26, y + 24);
          cairo_close_path(cr);
        });
        break;
      case 2:
        paint([&] {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + s * 70, y + 40, 62, 0, 2 * M_PI);
          cairo_new_sub_path(cr);
        });
        cairo_arc(cr, x + s * 70, y + 40, 36, 0, 2 * M_PI);
        StrokeColor(cr, ink, 4);
        cairo_arc(cr, x + s * 70, y + 40, 14, 0, 2 * M_PI);
        StrokeColor(cr, ink, 4);
        break;
      case 4:
        paint([&] {
          cairo_move_to(cr, x - s * 30, y + 30);
          cairo_curve_to(cr, x, y - 30, x + s * 90, y - 40, x + s * 150, y - 30);
          cairo_curve_to(cr, x + s * 80, y - 10, x + s * 40, y + 10, x + s * 30, y + 40);
          cairo_close_path(cr);
        });
        break;
      case 5:
        cairo_move_to(cr, x, y + 20);
        cairo_curve_to(cr, x + s * 10, y - 40, x + s * 40, y - 80, x + s * 60, y - 120);
        cairo_move_to(cr, x + s * 20, y - 40);
        cairo_line_to(cr, x + s * 70, y - 50);
        cairo_move_to(cr, x + s * 36, y - 76);
        cairo_line_to(cr, x + s * 14, y - 120);
        StrokeColor(cr, ink, 24);
        cairo_move_to(cr, x, y + 20);
        cairo_curve_to(cr, x + s * 10, y - 40, x + s * 40, y - 80, x + s * 60, y - 120);
        cairo_move_to(cr, x + s * 20, y - 40);
        cairo_line_to(cr, x + s * 70, y - 50);
        cairo_move_to(cr, x + s * 36, y - 76);
        cairo_line_to(cr, x + s * 14, y - 120);
        StrokeColor(cr, base, 14);
        break;
      case 6:
        paint([&] {
          cairo_move_to(cr, x - s * 22, y + 20);
          cairo_line_to(cr, x + s * 6, y - 90);
          cairo_line_to(cr, x + s * 26, y + 20);
          cairo_close_path(cr);
        });
        break;
      case 8:  // long straight horns leaning out, ringed by twists
        paint([&] {
          cairo_move_to(cr, x - s * 16, y + 24);
          cairo_line_to(cr, x + s * 50, y - 150);
          cairo_line_to(cr, x + s * 20, y + 24);
          cairo_close_path(cr);
        });
        for (int k = 0; k < 6; ++k) {
          const double t = k / 6.0, cx = x + s * (2 + t * 46), cy = y + 10 - t * 150, w = 17 * (1 - t) + 3;
          cairo_move_to(cr, cx - w, cy + 4);
          cairo_line_to(cr, cx + w, cy - 8);
        }
        StrokeColor(cr, ink, 3);
        break;
      case 9:  // three crystal shards on each side
        for (int k = 0; k < 3; ++k) {
          const double a = (k - 1) * 0.45 + s * 0.25, h = k == 1 ? 110 : 70;
          const double bx = x + s * (k - 1) * 18;
          paint([&] {
            cairo_move_to(cr, bx - 14, y + 16);
            cairo_line_to(cr, bx - 12 + std::sin(a) * h * 0.7, y - std::cos(a) * h * 0.7);
            cairo_line_to(cr, bx + std::sin(a) * h, y - std::cos(a) * h);
            cairo_line_to(cr, bx + 12 + std::sin(a) * h * 0.7, y - std::cos(a) * h * 0.7);
            cairo_line_to(cr, bx + 14, y + 16);
            cairo_close_path(cr);
          });
          cairo_move_to(cr, bx, y + 12);
          cairo_line_to(cr, bx + std::sin(a) * h, y - std::cos(a) * h);
          StrokeColor(cr, Grey(1), 3, 0.7);
        }
        break;
      case 10:  // goat horns arcing back over the head, ringed
        paint([&] {
          cairo_move_to(cr, x - s * 24, y + 20);
          cairo_curve_to(cr, x - s * 20, y - 80, x + s * 70, y - 130, x + s * 130, y - 70);
          cairo_curve_to(cr, x + s * 80, y - 90, x + s * 30, y - 60, x + s * 24, y + 20);
          cairo_close_path(cr);
        });
        for (int k = 0; k < 5; ++k) {
          const double t = k / 5.0;
          const double cx = x + s * (-2 + t * 80), cy = y - t * 110 + t * t * 30;
          cairo_move_to(cr, cx - 18 * (1 - t * 0.5), cy - s * 0);
          cairo_line_to(cr, cx + 18 * (1 - t * 0.5), cy - 12);
        }
        StrokeColor(cr, ink, 3);
        break;
      case 11:  // thin antennae with star tips
        cairo_move_to(cr, x, y + 20);
        cairo_curve_to(cr, x + s * 10, y - 60, x + s * 60, y - 100, x + s * 80, y - 140);
        StrokeColor(cr, ink, 12);
        cairo_move_to(cr, x, y + 20);
        cairo_curve_to(cr, x + s * 10, y - 60, x + s * 60, y - 100, x + s * 80, y - 140);
        StrokeColor(cr, base, 6);
        Star(cr, x + s * 80, y - 150, 34, 14, 5, 0);
        SetColor(cr, tip);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 4);
        break;
      default:  // crescent: thick bull horns sweeping out and curling up to an inward tip
        paint([&] {
          cairo_move_to(cr, x - s * 26, y + 26);
          cairo_curve_to(cr, x + s * 60, y + 20, x + s * 124, y - 30, x + s * 92, y - 112);
          cairo_curve_to(cr, x + s * 90, y - 60, x + s * 50, y - 20, x + s * 10, y - 14);
          cairo_close_path(cr);
        });
        break;
    }
  }
  if (premium) {
    Star(cr, kCx + 120, 40, 12, 5, 4, 0);
    FillColor(cr, Grey(1));
    Star(cr, kCx - 150, 70, 8, 3, 4, 0);
    FillColor(cr, Grey(1));
  }
}


}  // namespace artgen
