// Shop-only ear kinds 16-31: lop, pierced elf, fluffy-lined, fan fin, bug
// antennae, ribboned bunny, curly spaniel, little head wings, fennec, leaf,
// axolotl gills, heart, star, seashell, mecha, feathered moth antennae.
#include "PremiumEars.h"

#include <cmath>

#include "Figure.h"
#include "HairKit.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

const Rgb kPink = Hex(0xffc2d0), kGold = Hex(0xffd45c), kGoldInk = Hex(0xa07820);

// dx is a distance outward from the head's centre line, so one set of numbers draws both ears:
// X(1, 90) is kCx + 90 and X(-1, 90) is kCx - 90. s must be exactly -1 or 1, since another value
// would also stretch the ear.
double X(int s, double dx) { return kCx + s * dx; }

// A fan of `n` rounded blades from `root`, from angle a0 to a1 (radians,
// measured for the right side and mirrored for the left).
void Fan(cairo_t* cr, int s, Pt root, int n, double a0, double a1, double len, double w) {
  // n must be at least 2, because n - 1 is the divisor that makes the last blade land exactly on
  // a1. With n = 3, a0 = -0.9 and a1 = 0.1 the blades stand at -0.9, -0.4 and 0.1.
  for (int k = 0; k < n; ++k) {
    const double a = a0 + (a1 - a0) * k / (n - 1);
    // Cairo's y axis runs downward, so a negative angle points up. Mirroring touches x alone,
    // which keeps the left and right blades at equal heights.
    const Pt tip{root.x + s * std::cos(a) * len, root.y + std::sin(a) * len};
    TaperPath(cr, {root, {(root.x + tip.x) / 2, (root.y + tip.y) / 2}, tip}, w * 0.5, w, true);
  }
}

// The 4-wide gold stroke covers the middle of the 7-wide dark one, leaving a dark rim of 1.5 on
// either side. The path is emptied first because cairo_arc would draw a line to the circle from a
// leftover current point.
void Ring(cairo_t* cr, double x, double y, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  StrokeColor(cr, kGoldInk, 7);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  StrokeColor(cr, kGold, 4);
}

// Both loops and both tails are gathered into one path, so a single fill and outline cover them.
// The knot is painted afterwards to hide the point at (x, y) where they meet. k scales the shape
// about that point but not the outline width.
void Bow(cairo_t* cr, double x, double y, double k) {
  cairo_new_path(cr);
  for (int q = -1; q <= 1; q += 2) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + q * 40 * k, y - 40 * k, x + q * 60 * k, y - 10 * k, x + q * 52 * k, y + 16 * k);
    cairo_close_path(cr);
    Lock(cr, {x, y}, {x + q * 30 * k, y + 60 * k}, 18 * k, 0);
  }
  SetColor(cr, Hex(0xff8fb0));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kLine, 2.6);
  Ellipse(cr, x, y, 10 * k, 10 * k);
  SetColor(cr, Hex(0xff6f9a));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kLine, 2.6);
}

// Paints `inner` clipped to the ear so linings never spill past its outline.
void Inside(cairo_t* cr, int kind, int s, const std::function<void()>& inner) {
  // A clip can only shrink, so the restore is what ends it. The path is not part of cairo's saved
  // state, so inner has to paint what it adds; anything it leaves pending would carry over into
  // the caller's next shape.
  cairo_save(cr);
  cairo_new_path(cr);
  PremiumEarShape(cr, kind, s);
  cairo_clip(cr);
  cairo_new_path(cr);
  inner();
  cairo_restore(cr);
}

}  // namespace

void PremiumEarShape(cairo_t* cr, int kind, int s) {
  switch (kind) {
    case 16:  // lop: from the crown over the top of the head and down past the cheek
      TaperPath(cr, {{X(s, 90), 110}, {X(s, 190), 70}, {X(s, 250), 130}, {X(s, 262), 300}, {X(s, 250), 500}}, 56, 84,
                true);
      break;
    case 17:  // long pierced elf ear sweeping far out
      cairo_new_sub_path(cr);
      cairo_move_to(cr, X(s, 184), 300);
      cairo_curve_to(cr, X(s, 260), 270, X(s, 360), 200, X(s, 440), 150);
      cairo_curve_to(cr, X(s, 400), 240, X(s, 320), 340, X(s, 190), 392);
      cairo_close_path(cr);
      break;
    case 18:  // wide rounded cat ear (the fluff lining is the detail)
      cairo_new_sub_path(cr);
      cairo_move_to(cr, X(s, 60), 150);
      cairo_curve_to(cr, X(s, 70), 60, X(s, 170), 10, X(s, 230), 14);
      cairo_curve_to(cr, X(s, 270), 60, X(s, 260), 150, X(s, 230), 220);
      cairo_close_path(cr);
      break;
    case 19: {  // fan fin with rayed, scalloped edge
      const Pt root{X(s, 186), 350};
      cairo_new_sub_path(cr);
      cairo_move_to(cr, root.x, root.y + 40);
      for (int k = 0; k <= 4; ++k) {
        const double a = 0.5 - k * 0.42;
        const Pt tip{root.x + s * std::cos(a) * 190, root.y + std::sin(a) * 190};
        if (k == 0) {
          cairo_line_to(cr, tip.x, tip.y);
        } else {
          const double am = a + 0.21;
          cairo_curve_to(cr, root.x + s * std::cos(am) * 130, root.y + std::sin(am) * 130,
                         root.x + s * std::cos(am) * 130, root.y + std::sin(am) * 130, tip.x, tip.y);
        }
      }
      cairo_line_to(cr, root.x, root.y - 40);
      cairo_close_path(cr);
      break;
    }
    case 20:  // bug antennae: a thin stalk ending in a ball
      TaperPath(cr, {{X(s, 70), 110}, {X(s, 110), 50}, {X(s, 170), 30}}, 20, 12, true);
      cairo_new_sub_path(cr);
      cairo_arc(cr, X(s, 196), 44, 34, 0, 2 * M_PI);
      break;
    case 21:  // bunny ears, the right one bent over at the middle
      if (s < 0) {
        cairo_save(cr);
        cairo_translate(cr, X(s, 110), 120);
        cairo_rotate(cr, -0.12);
        Ellipse(cr, 0, -10, 40, 110);
        cairo_restore(cr);
      } else {
        TaperPath(cr, {{X(s, 110), 180}, {X(s, 116), 60}, {X(s, 150), 20}, {X(s, 240), 40}, {X(s, 300), 110}}, 76, 56,
                  true);
      }
      break;
    case 22: {  // curly spaniel ear hanging beside the face
      std::vector<Pt> ring;
      for (int k = 0; k <= 6; ++k) ring.push_back({X(s, 196 + 6 * k), 220.0 + k * 50});
      for (int k = 6; k >= 0; --k) ring.push_back({X(s, 290 + (k % 2) * 26 - k * 2), 240.0 + k * 50});
      SmoothClosed(cr, ring, 0.9);
      for (int k = 0; k < 3; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, X(s, 226 + k * 30), 560 - (k == 1 ? 0 : 14), 36, 0, 2 * M_PI);
      }
      break;
    }
    case 23: {  // little feathered wings at the temples, tiers of feathers pointing back
      for (int k = 0; k < 4; ++k)
        TaperPath(
            cr,
            {{X(s, 190), 330.0 + k * 10}, {X(s, 260 + k * 4), 260.0 + k * 34}, {X(s, 360 - k * 30), 210.0 + k * 44}},
            44, 30, true);
      break;
    }
    case 24:  // fennec: huge wide triangles
      cairo_new_sub_path(cr);
      cairo_move_to(cr, X(s, 40), 170);
      cairo_curve_to(cr, X(s, 120), 120, X(s, 260), 40, X(s, 360), 12);
      cairo_curve_to(cr, X(s, 320), 110, X(s, 280), 200, X(s, 210), 280);
      cairo_close_path(cr);
      break;
    case 25: {  // leaf ears from the sides of the face
      cairo_save(cr);
      cairo_translate(cr, X(s, 190), 340);
      cairo_rotate(cr, s * -0.45);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, s * 50, -80, s * 160, -80, s * 230, 0);
      cairo_curve_to(cr, s * 160, 70, s * 50, 70, 0, 0);
      cairo_close_path(cr);
      cairo_restore(cr);
      break;
    }
    case 26:  // axolotl gills: three frilly stalks on each side of the head
      Fan(cr, s, {X(s, 180), 300}, 3, -0.9, 0.1, 170, 40);
      break;
    case 27:  // hearts on top of the head
      Heart(cr, X(s, 196), 70, 110);
      break;
    case 28:  // stars on top of the head
      Star(cr, X(s, 160), 90, 90, 42, 5, s * 12.0);
      break;
    case 29: {  // seashell ears: a fan of ribs with a small hinge
      cairo_new_sub_path(cr);
      cairo_move_to(cr, X(s, 190), 360);
      for (int k = 0; k <= 8; ++k) {
        const double a = -1.6 + k * 0.22;
        const double r = 130 + (k % 2) * 14;
        cairo_line_to(cr, X(s, 190) + s * std::cos(a + 0.75) * r, 360 + std::sin(a + 0.75) * r * 0.9 - 40);
      }
      cairo_close_path(cr);
      RoundRect(cr, s > 0 ? X(s, 176) : X(s, 176) - 36, 340, 36, 46, 8);
      break;
    }
    case 30:  // mecha ear: a round housing at the side with an aerial
      cairo_new_sub_path(cr);
      cairo_arc(cr, X(s, 236), 330, 70, 0, 2 * M_PI);
      RoundRect(cr, s > 0 ? X(s, 262) : X(s, 262) - 26, 100, 26, 200, 12);
      cairo_new_sub_path(cr);
      cairo_arc(cr, X(s, 275), 96, 26, 0, 2 * M_PI);
      break;
    default:  // 31 moth: feathery plumes rising from the crown
      cairo_save(cr);
      cairo_translate(cr, X(s, 60), 120);
      cairo_rotate(cr, s * 0.55);
      Ellipse(cr, 0, -70, 50, 100);
      cairo_restore(cr);
      break;
  }
}

void PremiumEarDetail(cairo_t* cr, int kind, int s) {
  switch (kind) {
    case 16:
      Inside(cr, kind, s, [&] {
        TaperPath(cr, {{X(s, 120), 110}, {X(s, 192), 86}, {X(s, 236), 140}, {X(s, 246), 300}, {X(s, 236), 470}}, 16, 34,
                  true);
        FillColor(cr, kPink, 0.85);
      });
      break;
    case 17:
      Inside(cr, kind, s, [&] {
        cairo_move_to(cr, X(s, 200), 330);
        cairo_curve_to(cr, X(s, 280), 300, X(s, 350), 240, X(s, 410), 180);
        StrokeColor(cr, kPink, 26, 0.9);
      });
      for (int k = 0; k < 3; ++k) Ring(cr, X(s, 236 + k * 50), 376.0 - k * 40, 16);
      cairo_move_to(cr, X(s, 236), 392);
      cairo_curve_to(cr, X(s, 260), 430, X(s, 320), 400, X(s, 336), 312);
      StrokeColor(cr, kGoldInk, 3);
      break;
    case 18:  // a white cloud of fur bursting from the darker ear
      Inside(cr, kind, s, [&] {
        cairo_move_to(cr, X(s, 60), 150);
        cairo_curve_to(cr, X(s, 70), 60, X(s, 170), 10, X(s, 230), 14);
        cairo_curve_to(cr, X(s, 270), 60, X(s, 260), 150, X(s, 230), 220);
        cairo_close_path(cr);
        FillColor(cr, Grey(0.7));
        for (int k = 0; k < 7; ++k) {
          const double a = -2.4 + k * 0.35;
          Ellipse(cr, X(s, 160) + s * std::cos(a) * 80, 150 + std::sin(a) * 80, 34, 34);
        }
        Ellipse(cr, X(s, 160), 150, 80, 70);
        FillColor(cr, Grey(1));
      });
      for (int k = 0; k < 3; ++k) Lock(cr, {X(s, 130 + k * 30), 110}, {X(s, 110 + k * 40), 40}, 20, s * 6.0);
      FillColor(cr, Grey(1));
      break;
    case 19:
    case 29: {
      const Pt root{X(s, kind == 19 ? 186 : 190), kind == 19 ? 350.0 : 340.0};
      Inside(cr, kind, s, [&] {
        for (int k = 0; k <= (kind == 19 ? 4 : 8); ++k) {
          const double a = kind == 19 ? 0.5 - k * 0.42 : -1.6 + k * 0.22 + 0.75;
          cairo_move_to(cr, root.x, root.y);
          cairo_line_to(cr, root.x + s * std::cos(a) * 200, root.y + std::sin(a) * 200);
        }
        StrokeColor(cr, kDeep, kind == 19 ? 6 : 4);
        if (kind == 29) {
          Ellipse(cr, root.x + s * 60, root.y - 50, 40, 30);
          FillColor(cr, kPink, 0.6);
        }
      });
      break;
    }
    case 20:
      Ellipse(cr, X(s, 186), 32, 10, 8);
      FillColor(cr, Grey(1));
      break;
    case 21:
      Inside(cr, kind, s, [&] {
        if (s < 0) {
          Ellipse(cr, X(s, 110), 110, 16, 80);
        } else {
          TaperPath(cr, {{X(s, 110), 170}, {X(s, 118), 70}, {X(s, 150), 38}, {X(s, 230), 56}, {X(s, 282), 110}}, 26, 16,
                    true);
        }
        FillColor(cr, kPink, 0.85);
      });
      if (s < 0) Bow(cr, X(s, 100), 200, 1.0);
      break;
    case 22:
      Inside(cr, kind, s, [&] {
        for (int k = 0; k < 6; ++k) {
          cairo_new_path(cr);
          cairo_arc(cr, X(s, 240 + (k % 2) * 20), 270.0 + k * 55, 18, 0.3, 4.6);
          StrokeColor(cr, kDeep, 3.4);
        }
      });
      break;
    case 23:
      Inside(cr, kind, s, [&] {
        for (int k = 1; k < 4; ++k) {
          cairo_move_to(cr, X(s, 196), 334.0 + k * 10);
          cairo_curve_to(cr, X(s, 260), 262.0 + k * 34, X(s, 300), 240.0 + k * 40, X(s, 360 - k * 30), 212.0 + k * 44);
        }
        StrokeColor(cr, kDeep, 3);
      });
      break;
    case 24:
      Inside(cr, kind, s, [&] {
        cairo_move_to(cr, X(s, 90), 180);
        cairo_curve_to(cr, X(s, 170), 130, X(s, 260), 80, X(s, 330), 40);
        cairo_curve_to(cr, X(s, 290), 130, X(s, 250), 200, X(s, 200), 250);
        cairo_close_path(cr);
        FillColor(cr, kPink, 0.9);
        for (int k = 0; k < 4; ++k)
          Lock(cr, {X(s, 130 + k * 24), 200.0 + k * 10}, {X(s, 180 + k * 30), 140.0 + k * 4}, 14, 0);
        FillColor(cr, Grey(1));
      });
      break;
    case 25:  // the midrib and veins of the leaf
      cairo_save(cr);
      cairo_translate(cr, X(s, 190), 340);
      cairo_rotate(cr, s * -0.45);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, s * 220, 0);
      for (int k = 1; k <= 3; ++k) {
        cairo_move_to(cr, s * 50 * k, 0);
        cairo_line_to(cr, s * (50 * k + 30), -30);
        cairo_move_to(cr, s * 50 * k, 0);
        cairo_line_to(cr, s * (50 * k + 30), 30);
      }
      cairo_restore(cr);
      StrokeColor(cr, kDeep, 4);
      break;
    case 26:  // frills along each gill stalk
      for (int k = 0; k < 3; ++k) {
        const double a = -0.9 + 0.5 * k;
        for (int q = 2; q <= 4; ++q) {
          const Pt p{X(s, 180) + s * std::cos(a) * (40.0 * q), 300 + std::sin(a) * (40.0 * q)};
          Ellipse(cr, p.x + s * std::sin(a) * 22, p.y - std::cos(a) * 22, 11, 11);
        }
      }
      SetColor(cr, kPink);
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.4);
      break;
    case 27:
      Inside(cr, kind, s, [&] {
        Heart(cr, X(s, 196), 78, 62);
        FillColor(cr, kPink, 0.9);
      });
      break;
    case 28:
      Inside(cr, kind, s, [&] {
        Star(cr, X(s, 160), 90, 46, 22, 5, s * 12.0);
        FillColor(cr, Grey(1));
      });
      Ellipse(cr, X(s, 130), 66, 9, 9);
      FillColor(cr, Grey(1));
      break;
    case 30:
      cairo_new_path(cr);
      cairo_arc(cr, X(s, 236), 330, 42, 0, 2 * M_PI);
      SetColor(cr, Hex(0x7ad8ff));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 3);
      cairo_arc(cr, X(s, 236), 330, 20, 0, 2 * M_PI);
      FillColor(cr, Grey(1), 0.8);
      Ellipse(cr, X(s, 275), 96, 12, 12);
      FillColor(cr, Hex(0xff6f7a));
      break;
    default:  // 31: the barbs of the plume
      cairo_save(cr);
      cairo_translate(cr, X(s, 60), 120);
      cairo_rotate(cr, s * 0.55);
      cairo_move_to(cr, 0, 20);
      cairo_line_to(cr, 0, -160);
      for (int k = 0; k < 7; ++k) {
        const double y = 0 - k * 22.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, -40 + k * 2, y - 26);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 40 - k * 2, y - 26);
      }
      cairo_restore(cr);
      StrokeColor(cr, kDeep, 3.4);
      break;
  }
}

}  // namespace artgen
