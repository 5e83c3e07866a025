#include "Horns.h"

#include <cmath>
#include <functional>
#include <string>

#include "Figure.h"
#include "HairKit.h"

namespace artgen {

using namespace fig;

namespace {
// The antler's beam and two tines, one side (s = 1 or -1), rooted at (x, y).
void AntlerBranches(cairo_t* cr, double x, double y, double s) {
  // Only builds the path and leaves the stroking to the caller. The tines start on the beam
  // without splitting it: about 40% along, the curve passes near (x + s * 20, y - 44), and the
  // first tine starts at y - 40.
  cairo_move_to(cr, x, y + 20);
  cairo_curve_to(cr, x + s * 10, y - 40, x + s * 40, y - 80, x + s * 60, y - 120);
  cairo_move_to(cr, x + s * 20, y - 40);
  cairo_line_to(cr, x + s * 70, y - 50);
  cairo_move_to(cr, x + s * 36, y - 76);
  cairo_line_to(cr, x + s * 14, y - 120);
}
}  // namespace

// Horn kinds: 0 small nubs, 1 devil curve, 2 ram curl, 3 unicorn, 4 dragon back-swept, 5 antlers, 6 oni, 7 crescent;
// premium only: 8 tall twisted gazelle, 9 crystal shards, 10 ringed goat arcs, 11 antennae with star tips,
// 12 flames, 13 candy canes, 14 little devil horns with heart tips, 15 antlers in blossom, 16 a unicorn horn
// tied with a ribbon, 17 short horns set with gems, 18 lightning bolts, 19 leafy sprouts.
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
  if (kind == 16) {  // a gold-striped unicorn horn with a ribbon bow at its root
    paint([&] {
      cairo_move_to(cr, kCx - 26, 120);
      cairo_line_to(cr, kCx + 4, -14);
      cairo_line_to(cr, kCx + 26, 120);
      cairo_close_path(cr);
    });
    for (int k = 0; k < 5; ++k) {
      cairo_move_to(cr, kCx - 20 + k * 4, 104 - k * 24);
      cairo_line_to(cr, kCx + 20 - k * 3, 90 - k * 24);
    }
    StrokeColor(cr, Hex(0xe0a020), 4);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx, 112);
      cairo_curve_to(cr, kCx + s * 40, 80, kCx + s * 76, 110, kCx + s * 60, 140);
      cairo_curve_to(cr, kCx + s * 40, 150, kCx + s * 16, 130, kCx, 112);
      cairo_close_path(cr);
      SetColor(cr, Hex(0xff8fb8));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xb04a70), 3);
    }
    Ellipse(cr, kCx, 114, 12, 12);
    SetColor(cr, Hex(0xff8fb8));
    cairo_fill_preserve(cr);
    StrokeColor(cr, Hex(0xb04a70), 3);
    return;
  }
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
      case 0:
        paint([&] { Ellipse(cr, x, y - 6, 22, 30); });
        break;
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
        AntlerBranches(cr, x, y, s);
        StrokeColor(cr, ink, 24);
        AntlerBranches(cr, x, y, s);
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
      case 12:  // flames: two licking tips and a pale core
        for (int q = 0; q < 2; ++q) {
          const double k = q ? 0.55 : 1.0, bx = x, by = y + 20;
          auto flame = [&] {
            cairo_move_to(cr, bx - s * 28 * k, by);
            cairo_curve_to(cr, bx - s * 44 * k, by - 60 * k, bx - s * 20 * k, by - 100 * k, bx, by - 150 * k);
            cairo_curve_to(cr, bx + s * 4 * k, by - 110 * k, bx + s * 20 * k, by - 96 * k, bx + s * 46 * k,
                           by - 104 * k);
            cairo_curve_to(cr, bx + s * 40 * k, by - 70 * k, bx + s * 44 * k, by - 30 * k, bx + s * 28 * k, by);
            cairo_close_path(cr);
          };
          if (q == 0) {
            paint(flame);
          } else {
            flame();
            FillColor(cr, Hex(0xfff1a0));
          }
        }
        break;
      case 13:  // candy canes: a white hook striped in the colour
        for (int pass = 0; pass < 3; ++pass) {
          cairo_move_to(cr, x, y + 24);
          cairo_line_to(cr, x + s * 4, y - 80);
          cairo_curve_to(cr, x + s * 8, y - 150, x + s * 84, y - 150, x + s * 84, y - 96);
          if (pass == 0) {
            StrokeColor(cr, ink, 34);
          } else if (pass == 1) {
            StrokeColor(cr, Grey(1), 24);
          } else {
            // Butt-capped dashes: StrokeColor's round caps would close the white gaps.
            const double dash[] = {14, 16};
            cairo_set_dash(cr, dash, 2, 0);
            SetColor(cr, base);
            cairo_set_line_width(cr, 24);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
          }
        }
        break;
      case 14:  // little devil horns, each tipped with a heart
        paint([&] {
          cairo_move_to(cr, x - s * 18, y + 20);
          cairo_curve_to(cr, x - s * 8, y - 30, x + s * 26, y - 46, x + s * 44, y - 62);
          cairo_curve_to(cr, x + s * 30, y - 26, x + s * 22, y, x + s * 20, y + 22);
          cairo_close_path(cr);
        });
        Heart(cr, x + s * 50, y - 84, 26);
        SetColor(cr, tip);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 4);
        break;
      case 15: {  // antlers in blossom
        AntlerBranches(cr, x, y, s);
        StrokeColor(cr, ink, 24);
        AntlerBranches(cr, x, y, s);
        StrokeColor(cr, base, 14);
        const Pt tips[3] = {{x + s * 60, y - 120}, {x + s * 70, y - 50}, {x + s * 14, y - 120}};
        for (const Pt& p : tips) {
          for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            Ellipse(cr, p.x + std::cos(a) * 13, p.y + std::sin(a) * 13, 11, 11);
            SetColor(cr, Hex(0xffd0e4));
            cairo_fill_preserve(cr);
            StrokeColor(cr, Hex(0xc0607e), 2.4);
          }
          Ellipse(cr, p.x, p.y, 7, 7);
          FillColor(cr, Hex(0xffd45c));
        }
        break;
      }
      case 17:  // short rounded horns, a gold band and a gem on each
        paint([&] {
          cairo_move_to(cr, x - s * 32, y + 20);
          cairo_curve_to(cr, x - s * 24, y - 50, x + s * 8, y - 76, x + s * 16, y - 80);
          cairo_curve_to(cr, x + s * 34, y - 44, x + s * 38, y - 10, x + s * 32, y + 20);
          cairo_close_path(cr);
        });
        cairo_move_to(cr, x - s * 30, y + 2);
        cairo_curve_to(cr, x - s * 10, y + 10, x + s * 20, y + 8, x + s * 34, y);
        StrokeColor(cr, Hex(0xe0a020), 9);
        cairo_move_to(cr, x, y - 46);
        cairo_line_to(cr, x + s * 12, y - 30);
        cairo_line_to(cr, x, y - 14);
        cairo_line_to(cr, x - s * 12, y - 30);
        cairo_close_path(cr);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
        break;
      case 18:  // lightning bolts
        paint([&] {
          cairo_move_to(cr, x - s * 18, y + 22);
          cairo_line_to(cr, x + s * 6, y - 40);
          cairo_line_to(cr, x - s * 14, y - 42);
          cairo_line_to(cr, x + s * 30, y - 140);
          cairo_line_to(cr, x + s * 20, y - 62);
          cairo_line_to(cr, x + s * 42, y - 60);
          cairo_line_to(cr, x + s * 18, y + 22);
          cairo_close_path(cr);
        });
        break;
      case 19:  // leafy sprouts: a stem and two leaves
        cairo_move_to(cr, x, y + 22);
        cairo_curve_to(cr, x + s * 2, y - 20, x + s * 12, y - 50, x + s * 8, y - 76);
        StrokeColor(cr, ink, 16);
        cairo_move_to(cr, x, y + 22);
        cairo_curve_to(cr, x + s * 2, y - 20, x + s * 12, y - 50, x + s * 8, y - 76);
        StrokeColor(cr, base, 8);
        for (int q = 0; q < 2; ++q) {
          const double lx = x + s * (q ? -30 : 44), ly = y - (q ? 84 : 100), rot = s * (q ? 0.6 : -0.5);
          auto leaf = [&] {
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, rot);
            Ellipse(cr, 0, 0, q ? 34 : 46, q ? 16 : 20);
            cairo_restore(cr);
          };
          paint(leaf);
          cairo_save(cr);
          cairo_translate(cr, lx, ly);
          cairo_rotate(cr, rot);
          cairo_move_to(cr, q ? -28 : -38, 0);
          cairo_line_to(cr, q ? 28 : 38, 0);
          cairo_restore(cr);
          StrokeColor(cr, ink, 2.6);
        }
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
