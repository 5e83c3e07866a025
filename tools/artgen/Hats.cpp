// gorro: hats and headbands sitting on the crown (above the front hair).
#include <cmath>

#include "Figure.h"
#include "Garment.h"
#include "Library.h"
#include "PremiumHats.h"

namespace artgen {
namespace {

using namespace fig;

constexpr int kKinds =
    12;  // beanie, cap, witch, beret, cat beanie, crown, top hat, bucket, bow band, flower crown, party, sun hat

void Piece(cairo_t* cr, const std::function<void()>& shape, const Fabric& f, double top, double bottom) {
  Cloth(cr, shape, f, top, bottom);
}

// Five petals of radius 0.6r sit on a circle of radius 0.8r and are gathered into one path, so a
// single fill and stroke paints them all. The flower therefore reaches 1.4r from its centre: r =
// 30 needs about 42 pixels of room. The gold centre goes on last, over the inner petal outlines.
void Flower(cairo_t* cr, double x, double y, double r, Rgb c) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5;
    Ellipse(cr, x + std::cos(a) * r * 0.8, y + std::sin(a) * r * 0.8, r * 0.6, r * 0.6);
  }
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  StrokeColor(cr, InkOf(c), 2);
  Ellipse(cr, x, y, r * 0.4, r * 0.4);
  FillColor(cr, Hex(0xffd45c));
}

// kind >= kKinds draws premium shape kind - kKinds (PremiumHats.cpp) with
// the premium trim `deco`; below it, one of the free kinds.
void DrawHat(cairo_t* cr, int kind, const Fabric& f, int deco) {
  const Rgb ink = InkOf(f.base), acc = f.accent;
  const double by = 170;  // brim line
  cairo_save(cr);
  // Hats are drawn around a brim at y = by and moved down and scaled so they
  // sit on the crown of the hair. Tall hats are drawn at their own height
  // (the figure's placement leaves room for them above the head).
  cairo_translate(cr, kCx, by + 22);
  cairo_scale(cr, 0.96, 0.96);
  cairo_translate(cr, -kCx, -by);
  if (kind >= kKinds)
    DrawPremiumHatShape(cr, kind - kKinds, f);
  else
    switch (kind) {
      case 0:
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 20, 222, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            f, -40, by);
        Piece(
            cr, [&] { RoundRect(cr, kCx - 232, by - 10, 464, 48, 22); }, {acc, f.base, Print::StripesV, f.gradient},
            by - 10, by + 38);
        Ellipse(cr, kCx, -14, 40, 40);
        SetColor(cr, acc);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(acc), 4);
        break;
      case 1:  // cap: six-panel dome, top button, a stiff visor over the brow
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 16, 224, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            f, -50, by);
        for (int s2 = -1; s2 <= 1; s2 += 2) {
          cairo_move_to(cr, kCx, -40);
          cairo_curve_to(cr, kCx + s2 * 90, -20, kCx + s2 * 130, 80, kCx + s2 * 140, by + 10);
        }
        cairo_move_to(cr, kCx, -40);
        cairo_line_to(cr, kCx, by + 12);
        StrokeColor(cr, ink, 3, 0.5);
        Ellipse(cr, kCx, -44, 18, 11);
        SetColor(cr, acc);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(acc), 3);
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 214, by + 8);
              cairo_curve_to(cr, kCx - 160, by + 78, kCx + 160, by + 78, kCx + 214, by + 8);
              cairo_curve_to(cr, kCx + 120, by + 30, kCx - 120, by + 30, kCx - 214, by + 8);
              cairo_close_path(cr);
            },
            {acc, Mix(acc, ink, 0.2), Print::Plain, f.gradient}, by, by + 70);
        break;
      case 2:
        Piece(
            cr, [&] { Ellipse(cr, kCx, by + 4, 290, 44); }, f, by - 40, by + 50);
        // The crown is as wide as the hair at the brim, so no lock shows above the brim.
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 234, by);
              cairo_curve_to(cr, kCx - 226, 40, kCx - 120, -70, kCx + 10, -86);
              cairo_curve_to(cr, kCx + 60, -118, kCx + 120, -100, kCx + 150, -60);
              cairo_curve_to(cr, kCx + 110, -64, kCx + 96, -40, kCx + 130, 10);
              cairo_curve_to(cr, kCx + 204, 40, kCx + 236, 96, kCx + 236, by);
              cairo_close_path(cr);
            },
            f, -110, by);
        cairo_rectangle(cr, kCx - 232, by - 40, 464, 30);
        FillColor(cr, acc);
        break;
      case 3:  // beret: a soft disc slouched over the crown, a band round the head, a stalk
        Piece(
            cr,
            [&] {
              cairo_save(cr);
              cairo_translate(cr, kCx + 24, 60);
              cairo_rotate(cr, 0.12);
              Ellipse(cr, 0, 0, 262, 104);
              cairo_restore(cr);
            },
            f, -50, 170);
        Piece(
            cr, [&] { RoundRect(cr, kCx - 196, by - 34, 392, 40, 20); },
            {Mix(f.base, ink, 0.12), f.base, Print::Plain, f.gradient}, by - 34, by + 6);
        cairo_move_to(cr, kCx + 40, -42);
        cairo_curve_to(cr, kCx + 44, -62, kCx + 58, -70, kCx + 66, -66);
        StrokeColor(cr, ink, 9);
        cairo_move_to(cr, kCx - 150, 90);
        cairo_curve_to(cr, kCx - 40, 120, kCx + 120, 110, kCx + 220, 70);
        StrokeColor(cr, ink, 3, 0.35);
        break;
      case 4:
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 20, 222, M_PI, 2 * M_PI);
              cairo_close_path(cr);
              for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, kCx + s * 200, 60);
                cairo_line_to(cr, kCx + s * 190, -70);
                cairo_line_to(cr, kCx + s * 90, -10);
                cairo_close_path(cr);
              }
            },
            f, -70, by);
        for (int s = -1; s <= 1; s += 2) {
          cairo_move_to(cr, kCx + s * 180, 30);
          cairo_line_to(cr, kCx + s * 178, -36);
          cairo_line_to(cr, kCx + s * 120, -4);
          cairo_close_path(cr);
          FillColor(cr, Hex(0xffc2d0));
        }
        break;
      case 5: {
        // A velvet cushion fills the crown, so it covers the top of the head.
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by, 208, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            {Mix(acc, ink, 0.35), acc, Print::Plain, true}, -40, by);
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 150, by - 10);
              for (int k = 0; k <= 4; ++k) {
                const double x = kCx - 150 + k * 75;
                cairo_line_to(cr, x, k % 2 ? 40 : 0);
                if (k < 4) cairo_line_to(cr, x + 37, 70);
              }
              cairo_line_to(cr, kCx + 150, by - 10);
              cairo_close_path(cr);
            },
            {Mix(Hex(0xffd45c), f.base, 0.3), acc, Print::Plain, true}, 0, by);
        for (int k = 0; k < 3; ++k) {
          Ellipse(cr, kCx - 75 + k * 75, by - 40, 12, 14);
          SetColor(cr, k == 1 ? acc : Brights()[static_cast<size_t>(k * 2)]);
          cairo_fill_preserve(cr);
          StrokeColor(cr, ink, 2);
        }
        break;
      }
      case 6:
        Piece(
            cr, [&] { Ellipse(cr, kCx, by - 4, 300, 34); }, f, by - 40, by + 30);
        // The crown is as wide as the hair at the brim, so no lock shows above the brim.
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 230, by - 8);
              cairo_curve_to(cr, kCx - 226, 60, kCx - 212, -20, kCx - 214, -56);
              cairo_curve_to(cr, kCx - 100, -76, kCx + 100, -76, kCx + 214, -56);
              cairo_curve_to(cr, kCx + 212, -20, kCx + 226, 60, kCx + 230, by - 8);
              cairo_curve_to(cr, kCx + 100, by + 8, kCx - 100, by + 8, kCx - 230, by - 8);
              cairo_close_path(cr);
            },
            f, -70, by);
        cairo_move_to(cr, kCx - 226, by - 60);
        cairo_curve_to(cr, kCx - 100, by - 48, kCx + 100, by - 48, kCx + 226, by - 60);
        cairo_line_to(cr, kCx + 228, by - 28);
        cairo_curve_to(cr, kCx + 100, by - 16, kCx - 100, by - 16, kCx - 228, by - 28);
        cairo_close_path(cr);
        FillColor(cr, acc);
        break;
      case 7:
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 290, by + 40);
              cairo_curve_to(cr, kCx - 210, by - 34, kCx + 210, by - 34, kCx + 290, by + 40);
              cairo_curve_to(cr, kCx + 170, by + 10, kCx - 170, by + 10, kCx - 290, by + 40);
              cairo_close_path(cr);
              cairo_move_to(cr, kCx - 246, by + 10);
              cairo_curve_to(cr, kCx - 240, -116, kCx + 240, -116, kCx + 246, by + 10);
              cairo_close_path(cr);
            },
            f, -20, by + 40);
        break;
      case 8:
        // A kerchief over the crown, its band and bow on top.
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 16, 228, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            {Mix(f.base, Grey(1), 0.35), f.base, f.print, f.gradient}, -40, by);
        Piece(
            cr,
            [&] {
              cairo_new_sub_path(cr);
              cairo_arc(cr, kCx, kSkullCy, 220, M_PI * 1.08, M_PI * 1.92);
              cairo_arc_negative(cr, kCx, kSkullCy, 196, M_PI * 1.92, M_PI * 1.08);
              cairo_close_path(cr);
            },
            f, 40, 200);
        for (int s = -1; s <= 1; s += 2) {
          const double x = kCx + 120, y = 80;
          cairo_move_to(cr, x, y);
          cairo_curve_to(cr, x + s * 60, y - 80, x + s * 120, y - 20, x + s * 100, y + 30);
          cairo_curve_to(cr, x + s * 70, y + 50, x + s * 20, y + 20, x, y);
          SetColor(cr, acc);
          cairo_fill_preserve(cr);
          StrokeColor(cr, InkOf(acc), 4);
        }
        Ellipse(cr, kCx + 120, 80, 20, 20);
        SetColor(cr, acc);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(acc), 4);
        break;
      case 9:
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 16, 228, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            {Grey(0.98), Mix(f.base, Grey(1), 0.6), Print::Dots, false}, -40, by);
        for (int k = 0; k < 9; ++k) {
          const double a = M_PI * (1.05 + k * 0.1125);
          Flower(cr, kCx + std::cos(a) * 206, kSkullCy + 20 + std::sin(a) * 206, 26,
                 k % 2 ? f.base : Mix(f.accent, Grey(1), 0.3));
        }
        break;
      case 10:
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 16, 228, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            {acc, Mix(acc, ink, 0.15), Print::StripesV, f.gradient}, -40, by);
        Piece(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 96, by - 6);
              cairo_line_to(cr, kCx + 14, -84);
              cairo_line_to(cr, kCx + 112, by - 6);
              cairo_curve_to(cr, kCx + 40, by + 10, kCx - 30, by + 10, kCx - 96, by - 6);
              cairo_close_path(cr);
            },
            f, -84, by);
        Ellipse(cr, kCx + 14, -88, 26, 26);
        SetColor(cr, acc);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(acc), 3);
        break;
      default:
        Piece(
            cr, [&] { Ellipse(cr, kCx, by + 10, 306, 62); }, f, by - 60, by + 80);
        Piece(
            cr,
            [&] {
              cairo_arc(cr, kCx, by + 10, 234, M_PI, 2 * M_PI);
              cairo_close_path(cr);
            },
            f, -60, by);
        cairo_rectangle(cr, kCx - 230, by - 40, 460, 36);
        FillColor(cr, acc);
        Flower(cr, kCx + 150, by - 30, 30, Hex(0xff8fab));
        break;
    }
  if (deco > 0 && kind < kKinds) {  // premium: a satin band with a bow, gold piping and a gem, shaped to the hat
    const Rgb gem = Brights()[static_cast<size_t>(kind + deco * 5) % Brights().size()];
    const Rgb ribbon = Mix(acc, Grey(1), 0.15);
    switch (kind) {
      case 0:  // beanie: gold piping over the knitted band
        GoldEdge(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 226, by - 8);
              cairo_line_to(cr, kCx + 226, by - 8);
            },
            4);
        Gem(cr, kCx, by + 14, 16, gem);
        break;
      case 2:
      case 6:
      case 7:
      case 11: {  // brimmed hats: ribbon band and bow
        const double half = kind == 2 ? 226 : (kind == 6 ? 222 : (kind == 7 ? 198 : 226));
        const double yb = kind == 2 ? by - 26 : (kind == 6 ? by - 44 : (kind == 7 ? by - 24 : by - 22));
        cairo_move_to(cr, kCx - half, yb);
        cairo_curve_to(cr, kCx - half * 0.5, yb + 8, kCx + half * 0.5, yb + 8, kCx + half, yb);
        StrokeColor(cr, InkOf(ribbon), 26);
        cairo_move_to(cr, kCx - half, yb);
        cairo_curve_to(cr, kCx - half * 0.5, yb + 8, kCx + half * 0.5, yb + 8, kCx + half, yb);
        StrokeColor(cr, ribbon, 21);
        cairo_move_to(cr, kCx - half + 4, yb - 6);
        cairo_curve_to(cr, kCx - half * 0.5, yb + 1, kCx + half * 0.5, yb + 1, kCx + half - 4, yb - 6);
        StrokeColor(cr, Grey(1), 3, 0.6);
        Bow(cr, kCx + half - 40, yb, 30, ribbon);
        Gem(cr, kCx - 40, yb + 2, 12, gem);
        break;
      }
      case 5:  // crown: gold rim and big gems
        GoldEdge(
            cr,
            [&] {
              cairo_move_to(cr, kCx - 150, by - 12);
              cairo_line_to(cr, kCx + 150, by - 12);
            },
            6);
        Gem(cr, kCx, 46, 18, gem);
        break;
      case 8:  // bow band: gems along the band
        for (int k = 0; k < 5; ++k) {
          const double a = M_PI * (1.2 + k * 0.15);
          Gem(cr, kCx + std::cos(a) * 208, kSkullCy + std::sin(a) * 208, 9,
              Brights()[static_cast<size_t>(k * 3) % Brights().size()]);
        }
        break;
      case 9:  // flower crown: pearls between the flowers
        for (int k = 0; k < 8; ++k) {
          const double a = M_PI * (1.05 + (k + 0.5) * 0.1125);
          Ellipse(cr, kCx + std::cos(a) * 212, kSkullCy + 20 + std::sin(a) * 212, 7, 7);
          Radial(cr, kCx + std::cos(a) * 212 - 2, kSkullCy + 18 + std::sin(a) * 212, 9, Grey(1), Grey(0.85));
          cairo_fill(cr);
        }
        break;
      case 10:  // party hat: gold zigzag and streamers
        GoldEdge(
            cr,
            [&] {
              for (int k = 0; k <= 8; ++k) {
                const double t = k / 8.0, x = kCx - 70 + t * 150, y = by - 50 - (k % 2) * 18 - t * 6;
                if (k == 0)
                  cairo_move_to(cr, x, y);
                else
                  cairo_line_to(cr, x, y);
              }
            },
            4);
        break;
      default:  // caps, berets, cat beanies: a gem badge with a gold rim
        Gem(cr, kind == 3 ? kCx + 120 : kCx, kind == 3 ? by - 60 : by - 50, 16, gem);
        break;
    }
  }
  if (deco > 0 && kind >= kKinds) {  // premium trims, each placed for the shape
    const TrimSpot spot = PremiumTrimSpot(kind - kKinds);
    const double x = kCx + spot.badge.x, y = spot.badge.y;
    if (deco == 1) {
      Star(cr, x, y, 25, 10.5, 5, 0);
      LinearV(cr, y - 25, Hex(0xfff6c0), y + 25, Hex(0xffc93c));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xb08a20), 3);
    } else if (deco == 2) {
      Heart(cr, x, y, 23);
      SetColor(cr, Hex(0xff5d8f));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xa03050), 3);
    } else if (deco == 3) {
      for (int k = 0; k < 5; ++k) {
        const double t = k / 4.0;
        const double sx = kCx + spot.sparklesFrom.x + (spot.sparklesTo.x - spot.sparklesFrom.x) * t;
        const double sy = spot.sparklesFrom.y + (spot.sparklesTo.y - spot.sparklesFrom.y) * t + (k % 2 ? 12 : -12);
        Star(cr, sx, sy, k == 2 ? 22 : 16, 5, 4, 0);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xb08a20), 2.2);
      }
    } else if (deco == 4) {
      Flower(cr, x, y, 22, Hex(0xffb3c7));
      Flower(cr, x + (spot.badge.x < 0 ? 30 : -30), y + 26, 16, Hex(0xc9b6ff));
    }
  }
  cairo_restore(cr);
}

}  // namespace

void AddHats(Library& lib) {
  lib.AddSet("Sprites/gorro", "gorro", 12, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawHat(cr, i, FabricFor(i * 7 + 1, false), 0); });
  lib.AddSet("Sprites/gorro", "gorroCompra", 64, kFrame, kFrame, [](cairo_t* cr, int i) {
    // Every premium shape in four fabrics, each with its own trim.
    DrawHat(cr, kKinds + i % kPremiumHatKinds, FabricFor(i * 7 + 11, true), 1 + (i / kPremiumHatKinds + i) % 4);
  });
}

}  // namespace artgen
