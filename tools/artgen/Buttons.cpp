// botones: the ordered set of button pictures. Members 0-32 are category
// icons, 33-52 and 54-60 icons of the editor's buttons, 53 the normal
// (inactive) category-button frame. tools/artgen/README.md lists them.
#include <cmath>

#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

// Centre of the square frame, used for both x and y. Pictures are laid out as fixed offsets from
// it, so changing kStickerFrame would move them to the new centre but not scale them.
constexpr double C = kStickerFrame / 2.0;
const Rgb kInk = Hex(0x4a3a5a);

// Fills and outlines whatever path the callback builds. The callback runs at once, so a lambda may
// capture loop variables by reference, and it should only add to the path, because painting comes
// after it. Several closed figures in one callback share one fill, yet each keeps its own outline
// where they overlap.
void Shape(cairo_t* cr, const std::function<void()>& s, Rgb fill) {
  cairo_new_path(cr);
  s();
  // The gradient runs from y 40 to y 216 in the current coordinates, not over the shape's own
  // height, so figures at different heights get different portions of the same ramp.
  LinearV(cr, 40, Mix(fill, Grey(1), 0.35), 216, fill);
  // The path has to survive the fill because the outline is stroked along it next.
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
}

// Stroke-only partner of Shape, for open paths. It gives the stroke no rim, so rimmed strokes are
// made by two calls on the same path, first wide and then narrower in another colour.
void Line(cairo_t* cr, const std::function<void()>& s, Rgb c = kInk, double w = 10) {
  cairo_new_path(cr);
  s();
  StrokeColor(cr, c, w);
}

void Arrow(cairo_t* cr, double angle, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, C, C);
  cairo_rotate(cr, angle);
  Shape(
      cr,
      [&] {
        cairo_move_to(cr, 0, -80);
        cairo_line_to(cr, 70, 0);
        cairo_line_to(cr, 28, 0);
        cairo_line_to(cr, 28, 76);
        cairo_line_to(cr, -28, 76);
        cairo_line_to(cr, -28, 0);
        cairo_line_to(cr, -70, 0);
        cairo_close_path(cr);
      },
      c);
  cairo_restore(cr);
}

void Eye(cairo_t* cr, bool pupil) {
  Shape(
      cr,
      [&] {
        cairo_move_to(cr, C - 90, C);
        cairo_curve_to(cr, C - 40, C - 70, C + 40, C - 70, C + 90, C);
        cairo_curve_to(cr, C + 40, C + 70, C - 40, C + 70, C - 90, C);
        cairo_close_path(cr);
      },
      Grey(1));
  if (pupil) {
    Ellipse(cr, C, C, 34, 34);
    FillColor(cr, Hex(0x7a9aff));
    Ellipse(cr, C, C, 16, 16);
    FillColor(cr, kInk);
    Ellipse(cr, C - 12, C - 12, 8, 8);
    FillColor(cr, Grey(1));
  }
}

void Hair(cairo_t* cr, bool longHair, bool tails) {
  const Rgb h = Hex(0xffc48a);
  if (longHair)
    Shape(
        cr, [&] { RoundRect(cr, C - 80, C - 70, 160, 170, 60); }, Scale(h, 0.9));
  if (tails)
    for (int s = -1; s <= 1; s += 2)
      Shape(
          cr, [&] { Ellipse(cr, C + s * 90, C + 10, 26, 60); }, h);
  Shape(
      cr, [&] { Ellipse(cr, C, C + 20, 60, 62); }, Hex(0xffe6d6));
  Shape(
      cr,
      [&] {
        cairo_arc(cr, C, C, 72, M_PI, 2 * M_PI);
        cairo_line_to(cr, C + 60, C + 10);
        cairo_line_to(cr, C + 30, C - 10);
        cairo_line_to(cr, C, C + 10);
        cairo_line_to(cr, C - 30, C - 10);
        cairo_line_to(cr, C - 60, C + 10);
        cairo_close_path(cr);
      },
      h);
}

// Three rounded rectangles laid over each other, largest first. Insets of 0, 15 and 27 leave a
// blue band 15 wide and a white one 12 wide around the radial centre. Each width is S minus twice
// its inset, which keeps the bands even on opposite sides.
void Frame(cairo_t* cr) {
  const double S = kStickerFrame;
  SetColor(cr, Hex(0xb8c4f0));
  RoundRect(cr, 0, 0, S, S, 40);
  cairo_fill(cr);
  RoundRect(cr, 15, 15, S - 30, S - 30, 36);
  FillColor(cr, Grey(1));
  RoundRect(cr, 27, 27, S - 54, S - 54, 28);
  Radial(cr, S / 2, S / 2, 140, Hex(0xfbfcff), Hex(0xe6ebff));
  cairo_fill(cr);
}

void DrawButton(cairo_t* cr, int i) {
  const Rgb pink = Hex(0xff8fb8), blue = Hex(0x8fc4ff), yellow = Hex(0xffd96a), mint = Hex(0x8fe0c0),
            lilac = Hex(0xc4a8ff), peach = Hex(0xffc8a0), red = Hex(0xff6a7a);
  switch (i) {
    case 0:  // piel
      Shape(
          cr, [&] { Ellipse(cr, C, C - 40, 50, 50); }, Hex(0xffd8c0));
      Shape(
          cr, [&] { RoundRect(cr, C - 70, C + 20, 140, 90, 40); }, Hex(0xffd8c0));
      break;
    case 1:  // boca
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 80, C - 10);
            cairo_curve_to(cr, C - 40, C - 50, C + 40, C - 50, C + 80, C - 10);
            cairo_curve_to(cr, C + 40, C + 70, C - 40, C + 70, C - 80, C - 10);
            cairo_close_path(cr);
          },
          red);
      break;
    case 2:
      Eye(cr, true);
      break;
    case 3:  // cejas
      for (int s = -1; s <= 1; s += 2)
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C + s * 20, C + 10);
              cairo_curve_to(cr, C + s * 40, C - 30, C + s * 80, C - 30, C + s * 100, C);
            },
            peach, 26);
      for (int s = -1; s <= 1; s += 2)
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C + s * 20, C + 10);
              cairo_curve_to(cr, C + s * 40, C - 30, C + s * 80, C - 30, C + s * 100, C);
            },
            Hex(0x8a5a48), 14);
      break;
    case 4:  // cachetes
      Shape(
          cr, [&] { Ellipse(cr, C, C, 90, 84); }, Hex(0xffe6d6));
      for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, C + s * 46, C + 24, 22, 14);
        FillColor(cr, pink);
      }
      break;
    case 5:  // nariz: a face whose only feature besides the eyes is a big button nose
      Shape(
          cr, [&] { Ellipse(cr, C, C + 6, 92, 86); }, Hex(0xffe6d6));
      for (int e = -1; e <= 1; e += 2) {
        Ellipse(cr, C + e * 40, C - 26, 9, 12);
        FillColor(cr, kInk);
      }
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C, C - 14);
            cairo_curve_to(cr, C + 34, C + 30, C + 30, C + 44, C, C + 44);
            cairo_curve_to(cr, C - 30, C + 44, C - 34, C + 30, C, C - 14);
            cairo_close_path(cr);
          },
          Hex(0xffb89a));
      Ellipse(cr, C - 8, C + 18, 7, 9);
      FillColor(cr, Grey(1), 0.8);
      break;
    case 6:  // orejas: cat ears standing on a head
      for (int e = -1; e <= 1; e += 2) {
        Shape(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 24, C - 30);
              cairo_line_to(cr, C + e * 86, C - 104);
              cairo_line_to(cr, C + e * 96, C - 4);
              cairo_close_path(cr);
            },
            peach);
        Shape(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 44, C - 36);
              cairo_line_to(cr, C + e * 80, C - 78);
              cairo_line_to(cr, C + e * 84, C - 24);
              cairo_close_path(cr);
            },
            pink);
      }
      Shape(
          cr, [&] { Ellipse(cr, C, C + 40, 86, 70); }, Hex(0xffe6d6));
      for (int e = -1; e <= 1; e += 2) {
        Ellipse(cr, C + e * 32, C + 36, 8, 10);
        FillColor(cr, kInk);
      }
      break;
    case 7:  // cuernos: two short ridged horns on a head
      for (int e = -1; e <= 1; e += 2) {
        Shape(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 30, C - 14);
              cairo_curve_to(cr, C + e * 30, C - 70, C + e * 60, C - 100, C + e * 96, C - 108);
              cairo_curve_to(cr, C + e * 82, C - 80, C + e * 80, C - 40, C + e * 78, C - 4);
              cairo_close_path(cr);
            },
            Hex(0xf3e6c8));
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 34, C - 44);
              cairo_line_to(cr, C + e * 74, C - 40);
              cairo_move_to(cr, C + e * 44, C - 70);
              cairo_line_to(cr, C + e * 80, C - 72);
            },
            kInk, 6);
      }
      Shape(
          cr, [&] { Ellipse(cr, C, C + 44, 88, 66); }, Hex(0xffe6d6));
      for (int e = -1; e <= 1; e += 2) {
        Ellipse(cr, C + e * 32, C + 40, 8, 10);
        FillColor(cr, kInk);
      }
      break;
    case 8:
      Hair(cr, false, false);
      break;
    case 9:
      Hair(cr, true, false);
      break;
    case 10:
      Hair(cr, false, true);
      break;
    case 11:  // camiseta
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 40, C - 80);
            cairo_line_to(cr, C - 100, C - 50);
            cairo_line_to(cr, C - 76, C);
            cairo_line_to(cr, C - 56, C - 10);
            cairo_line_to(cr, C - 56, C + 90);
            cairo_line_to(cr, C + 56, C + 90);
            cairo_line_to(cr, C + 56, C - 10);
            cairo_line_to(cr, C + 76, C);
            cairo_line_to(cr, C + 100, C - 50);
            cairo_line_to(cr, C + 40, C - 80);
            cairo_curve_to(cr, C + 20, C - 50, C - 20, C - 50, C - 40, C - 80);
            cairo_close_path(cr);
          },
          blue);
      break;
    case 12:  // fondo
      Shape(
          cr, [&] { RoundRect(cr, C - 96, C - 76, 192, 152, 20); }, Hex(0xbfe6ff));
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 90, C + 70);
            cairo_line_to(cr, C - 30, C - 10);
            cairo_line_to(cr, C + 10, C + 30);
            cairo_line_to(cr, C + 40, C);
            cairo_line_to(cr, C + 90, C + 70);
            cairo_close_path(cr);
          },
          mint);
      Shape(
          cr, [&] { Ellipse(cr, C + 50, C - 40, 18, 18); }, yellow);
      break;
    case 13:  // alas: feathered wings with scalloped tips, spread from a centre
      for (int e = -1; e <= 1; e += 2) {
        Shape(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 8, C - 10);
              cairo_curve_to(cr, C + e * 40, C - 100, C + e * 100, C - 110, C + e * 116, C - 80);
              cairo_curve_to(cr, C + e * 118, C - 40, C + e * 104, C - 36, C + e * 112, C - 10);
              cairo_curve_to(cr, C + e * 104, C + 14, C + e * 88, C + 10, C + e * 92, C + 36);
              cairo_curve_to(cr, C + e * 80, C + 56, C + e * 60, C + 46, C + e * 58, C + 66);
              cairo_curve_to(cr, C + e * 30, C + 70, C + e * 10, C + 40, C + e * 8, C - 10);
              cairo_close_path(cr);
            },
            Hex(0xeaf4ff));
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C + e * 30, C - 30);
              cairo_curve_to(cr, C + e * 60, C - 40, C + e * 80, C - 30, C + e * 100, C - 12);
              cairo_move_to(cr, C + e * 28, C + 4);
              cairo_curve_to(cr, C + e * 50, C + 4, C + e * 70, C + 14, C + e * 86, C + 32);
            },
            Hex(0x8fb8e8), 6);
      }
      break;
    case 14:  // gorro
      Shape(
          cr, [&] { Ellipse(cr, C, C + 50, 110, 28); }, pink);
      Shape(
          cr,
          [&] {
            cairo_arc(cr, C, C + 44, 74, M_PI, 2 * M_PI);
            cairo_close_path(cr);
          },
          pink);
      Shape(
          cr, [&] { Ellipse(cr, C, C - 40, 20, 20); }, Grey(1));
      break;
    case 15:  // lentes
      for (int s = -1; s <= 1; s += 2) {
        Ellipse(cr, C + s * 54, C, 44, 44);
        SetColor(cr, blue, 0.5);
        cairo_fill_preserve(cr);
        StrokeColor(cr, kInk, 12);
      }
      Line(cr, [&] {
        cairo_move_to(cr, C - 12, C - 6);
        cairo_line_to(cr, C + 12, C - 6);
      });
      break;
    case 16:  // collar
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 80, C - 70);
            cairo_curve_to(cr, C - 70, C + 30, C + 70, C + 30, C + 80, C - 70);
          },
          yellow, 12);
      Shape(
          cr, [&] { Heart(cr, C, C + 50, 34); }, pink);
      break;
    case 17:
      Eye(cr, false);
      break;
    case 18:  // pupila
      Shape(
          cr, [&] { Ellipse(cr, C, C, 70, 70); }, Hex(0x5a4a8a));
      Ellipse(cr, C - 24, C - 24, 20, 20);
      FillColor(cr, Grey(1));
      break;
    case 19:
      Shape(
          cr, [&] { Star(cr, C, C, 100, 30, 4, 0); }, yellow);
      break;
    case 20:
      Shape(
          cr, [&] { Heart(cr, C, C + 10, 80); }, pink);
      Star(cr, C, C, 20, 8, 4, 0);
      FillColor(cr, Grey(1));
      break;
    case 21:  // manos
      Shape(
          cr,
          [&] {
            RoundRect(cr, C - 50, C - 40, 100, 120, 40);
            for (int k = 0; k < 4; ++k) RoundRect(cr, C - 50 + k * 26, C - 100, 22, 80, 11);
          },
          Hex(0xffd8c0));
      Shape(
          cr, [&] { RoundRect(cr, C - 56, C + 50, 112, 26, 12); }, lilac);
      break;
    case 22:  // cola
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 80, C + 80);
            cairo_curve_to(cr, C + 80, C + 100, C + 100, C - 20, C + 40, C - 80);
          },
          kInk, 40);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 80, C + 80);
            cairo_curve_to(cr, C + 80, C + 100, C + 100, C - 20, C + 40, C - 80);
          },
          peach, 24);
      break;
    case 23:  // sostener
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C + 90);
            cairo_line_to(cr, C + 20, C - 10);
          },
          kInk, 22);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C + 90);
            cairo_line_to(cr, C + 20, C - 10);
          },
          pink, 10);
      Shape(
          cr, [&] { Star(cr, C + 40, C - 40, 60, 26, 5, 20); }, yellow);
      break;
    case 24:  // extra
      Shape(
          cr, [&] { Ellipse(cr, C, C - 24, 64, 76); }, red);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C, C + 52);
            cairo_curve_to(cr, C + 20, C + 80, C - 20, C + 90, C, C + 110);
          },
          kInk, 5);
      break;
    case 25:  // animal
      Shape(
          cr, [&] { Ellipse(cr, C, C + 30, 50, 44); }, peach);
      for (int k = 0; k < 4; ++k)
        Shape(
            cr, [&] { Ellipse(cr, C - 66 + k * 44, C - 36 - (k % 3 ? 24 : 0), 20, 24); }, peach);
      break;
    case 26:  // letras
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C + 80);
            cairo_line_to(cr, C, C - 90);
            cairo_line_to(cr, C + 70, C + 80);
            cairo_move_to(cr, C - 40, C + 20);
            cairo_line_to(cr, C + 40, C + 20);
          },
          kInk, 24);
      break;
    case 27:  // vestido
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 34, C - 90);
            cairo_line_to(cr, C + 34, C - 90);
            cairo_line_to(cr, C + 30, C - 20);
            cairo_line_to(cr, C + 96, C + 90);
            cairo_line_to(cr, C - 96, C + 90);
            cairo_line_to(cr, C - 30, C - 20);
            cairo_close_path(cr);
          },
          pink);
      break;
    case 28:  // pantalones
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 64, C - 90);
            cairo_line_to(cr, C + 64, C - 90);
            cairo_line_to(cr, C + 76, C + 96);
            cairo_line_to(cr, C + 12, C + 96);
            cairo_line_to(cr, C, C - 20);
            cairo_line_to(cr, C - 12, C + 96);
            cairo_line_to(cr, C - 76, C + 96);
            cairo_close_path(cr);
          },
          blue);
      break;
    case 29:  // sueter: a knit jumper, long sleeves, ribbed collar, cuffs and hem, a cable down the front
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 44, C - 84);
            cairo_curve_to(cr, C - 20, C - 70, C + 20, C - 70, C + 44, C - 84);
            cairo_line_to(cr, C + 92, C - 60);
            cairo_line_to(cr, C + 110, C + 70);
            cairo_line_to(cr, C + 78, C + 74);
            cairo_line_to(cr, C + 64, C - 10);
            cairo_line_to(cr, C + 64, C + 90);
            cairo_line_to(cr, C - 64, C + 90);
            cairo_line_to(cr, C - 64, C - 10);
            cairo_line_to(cr, C - 78, C + 74);
            cairo_line_to(cr, C - 110, C + 70);
            cairo_line_to(cr, C - 92, C - 60);
            cairo_close_path(cr);
          },
          mint);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 60, C + 72);
            cairo_line_to(cr, C + 60, C + 72);
            cairo_move_to(cr, C - 106, C + 52);
            cairo_line_to(cr, C - 80, C + 56);
            cairo_move_to(cr, C + 106, C + 52);
            cairo_line_to(cr, C + 80, C + 56);
            cairo_move_to(cr, C - 36, C - 74);
            cairo_curve_to(cr, C - 14, C - 58, C + 14, C - 58, C + 36, C - 74);
          },
          Grey(1), 8);
      for (int k = 0; k < 4; ++k) {
        const double y = C - 44 + k * 28;
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C - 12, y);
              cairo_line_to(cr, C, y + 12);
              cairo_line_to(cr, C + 12, y);
            },
            Hex(0x3f9c7a), 6);
      }
      break;
    case 30:  // guantes
      Shape(
          cr,
          [&] {
            RoundRect(cr, C - 60, C - 60, 110, 140, 50);
            Ellipse(cr, C + 64, C - 10, 28, 40);
          },
          lilac);
      break;
    case 31:  // calcetines
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 40, C - 100);
            cairo_line_to(cr, C + 30, C - 100);
            cairo_line_to(cr, C + 30, C + 30);
            cairo_curve_to(cr, C + 30, C + 110, C - 100, C + 110, C - 100, C + 60);
            cairo_curve_to(cr, C - 100, C + 30, C - 40, C + 30, C - 40, C);
            cairo_close_path(cr);
          },
          Grey(1));
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 40, C - 70);
            cairo_line_to(cr, C + 30, C - 70);
          },
          pink, 12);
      break;
    case 32:  // zapatos
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 90, C + 60);
            cairo_line_to(cr, C - 80, C - 40);
            cairo_line_to(cr, C - 20, C - 40);
            cairo_curve_to(cr, C, C, C + 90, C, C + 90, C + 60);
            cairo_close_path(cr);
          },
          red);
      break;
    case 33:  // random: a die
      Shape(
          cr, [&] { RoundRect(cr, C - 84, C - 84, 168, 168, 36); }, Grey(1));
      for (int k = 0; k < 5; ++k) {
        const double dx[5] = {-44, 44, 0, -44, 44}, dy[5] = {-44, -44, 0, 44, 44};
        Ellipse(cr, C + dx[k], C + dy[k], 16, 16);
        FillColor(cr, pink);
      }
      break;
    case 34:  // reset
      Line(
          cr, [&] { cairo_arc(cr, C, C, 76, M_PI * 0.6, M_PI * 2.2); }, kInk, 30);
      Line(
          cr, [&] { cairo_arc(cr, C, C, 76, M_PI * 0.6, M_PI * 2.2); }, mint, 16);
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C + 76 * std::cos(M_PI * 0.2) + 40, C + 20);
            cairo_line_to(cr, C + 40, C + 90);
            cairo_line_to(cr, C + 130, C + 70);
            cairo_close_path(cr);
          },
          mint);
      break;
    case 35:  // flip
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C, C - 100);
            cairo_line_to(cr, C, C + 100);
          },
          kInk, 8);
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 20, C - 70);
            cairo_line_to(cr, C - 100, C + 60);
            cairo_line_to(cr, C - 20, C + 60);
            cairo_close_path(cr);
          },
          blue);
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C + 20, C - 70);
            cairo_line_to(cr, C + 100, C + 60);
            cairo_line_to(cr, C + 20, C + 60);
            cairo_close_path(cr);
          },
          Grey(1));
      break;
    case 36:  // colour palette
      Shape(
          cr, [&] { Ellipse(cr, C, C, 100, 84); }, Hex(0xfff0d8));
      for (int k = 0; k < 5; ++k) {
        const double a = M_PI * (0.9 + k * 0.3);
        Ellipse(cr, C + std::cos(a) * 56, C + std::sin(a) * 46, 17, 17);
        FillColor(cr, Hsv(k * 70.0, 0.6, 1.0));
      }
      Ellipse(cr, C + 40, C + 36, 18, 16);
      FillColor(cr, Grey(1));
      break;
    case 37:
      Arrow(cr, 0, mint);
      break;
    case 38:
      Arrow(cr, M_PI, mint);
      break;
    case 39:  // position reset: target
      Shape(
          cr, [&] { Ellipse(cr, C, C, 90, 90); }, Grey(1));
      Shape(
          cr, [&] { Ellipse(cr, C, C, 56, 56); }, pink);
      Shape(
          cr, [&] { Ellipse(cr, C, C, 20, 20); }, Grey(1));
      break;
    case 40:  // menu
      for (int k = -1; k <= 1; ++k)
        Shape(
            cr, [&] { RoundRect(cr, C - 90, C - 14 + k * 60, 180, 28, 14); }, Grey(1));
      break;
    case 41:  // save: heart with a down arrow
      Shape(
          cr, [&] { Heart(cr, C, C + 10, 90); }, pink);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C, C - 40);
            cairo_line_to(cr, C, C + 30);
            cairo_move_to(cr, C - 28, C + 4);
            cairo_line_to(cr, C, C + 32);
            cairo_line_to(cr, C + 28, C + 4);
          },
          Grey(1), 12);
      break;
    case 42:  // load: folder
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 100, C - 70);
            cairo_line_to(cr, C - 30, C - 70);
            cairo_line_to(cr, C - 10, C - 50);
            cairo_line_to(cr, C + 100, C - 50);
            cairo_line_to(cr, C + 100, C + 80);
            cairo_line_to(cr, C - 100, C + 80);
            cairo_close_path(cr);
          },
          yellow);
      break;
    case 43:  // bio: notebook
      Shape(
          cr, [&] { RoundRect(cr, C - 70, C - 96, 140, 192, 16); }, lilac);
      for (int k = 0; k < 3; ++k)
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C - 40, C - 40 + k * 40);
              cairo_line_to(cr, C + 40, C - 40 + k * 40);
            },
            Grey(1), 10);
      break;
    case 44:  // share
      for (int k = 0; k < 3; ++k) {
        const double x[3] = {C + 60, C - 60, C + 60}, y[3] = {C - 60, C, C + 60};
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C - 60, C);
              cairo_line_to(cr, x[k], y[k]);
            },
            kInk, 12);
      }
      for (int k = 0; k < 3; ++k) {
        const double x[3] = {C + 60, C - 60, C + 60}, y[3] = {C - 60, C, C + 60};
        Shape(
            cr, [&] { Ellipse(cr, x[k], y[k], 30, 30); }, blue);
      }
      break;
    case 45:  // music
    case 58:  // music off
      Shape(
          cr,
          [&] {
            Ellipse(cr, C - 50, C + 60, 34, 26);
            Ellipse(cr, C + 60, C + 40, 34, 26);
          },
          lilac);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 20, C + 56);
            cairo_line_to(cr, C - 20, C - 80);
            cairo_line_to(cr, C + 90, C - 100);
            cairo_line_to(cr, C + 90, C + 36);
          },
          kInk, 12);
      if (i == 58)
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C - 100, C - 100);
              cairo_line_to(cr, C + 100, C + 100);
            },
            red, 18);
      break;
    case 46:  // exit: door
      Shape(
          cr, [&] { RoundRect(cr, C - 70, C - 100, 140, 200, 20); }, peach);
      Shape(
          cr, [&] { Ellipse(cr, C + 36, C + 4, 12, 12); }, yellow);
      break;
    case 47:  // picture: camera
      Shape(
          cr,
          [&] {
            RoundRect(cr, C - 100, C - 60, 200, 140, 30);
            RoundRect(cr, C - 40, C - 90, 80, 40, 12);
          },
          blue);
      Shape(
          cr, [&] { Ellipse(cr, C, C + 10, 44, 44); }, Grey(1));
      break;
    case 48:  // GIF: film strip
      Shape(
          cr, [&] { RoundRect(cr, C - 100, C - 70, 200, 140, 20); }, kInk);
      for (int k = 0; k < 3; ++k)
        Shape(
            cr, [&] { RoundRect(cr, C - 84 + k * 58, C - 44, 50, 88, 8); }, Hsv(k * 100.0 + 200, 0.4, 1.0));
      break;
    case 49:  // shop: bag
      Shape(
          cr, [&] { RoundRect(cr, C - 80, C - 40, 160, 140, 24); }, pink);
      Line(
          cr, [&] { cairo_arc(cr, C, C - 40, 40, M_PI, 2 * M_PI); }, kInk, 12);
      Shape(
          cr, [&] { Heart(cr, C, C + 30, 26); }, Grey(1));
      break;
    case 50:  // chest
      Shape(
          cr, [&] { RoundRect(cr, C - 100, C - 20, 200, 110, 16); }, Hex(0xd89a5a));
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 100, C - 20);
            cairo_curve_to(cr, C - 100, C - 100, C + 100, C - 100, C + 100, C - 20);
            cairo_close_path(cr);
          },
          Hex(0xe8b070));
      Shape(
          cr, [&] { RoundRect(cr, C - 20, C - 36, 40, 50, 10); }, yellow);
      break;
    case 51:  // coins
      for (int k = 0; k < 2; ++k) {
        Shape(
            cr, [&] { Ellipse(cr, C - 30 + k * 60, C + 20 - k * 40, 66, 66); }, yellow);
        Star(cr, C - 30 + k * 60, C + 20 - k * 40, 28, 12, 5, 0);
        FillColor(cr, Hex(0xfff6c0));
      }
      break;
    case 52:  // bin
    case 54:  // delete switch: bin with a toggle
      Shape(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C - 50);
            cairo_line_to(cr, C + 70, C - 50);
            cairo_line_to(cr, C + 56, C + 100);
            cairo_line_to(cr, C - 56, C + 100);
            cairo_close_path(cr);
          },
          i == 52 ? blue : red);
      Shape(
          cr, [&] { RoundRect(cr, C - 90, C - 80, 180, 28, 12); }, i == 52 ? blue : red);
      for (int k = -1; k <= 1; ++k)
        Line(
            cr,
            [&] {
              cairo_move_to(cr, C + k * 30, C - 20);
              cairo_line_to(cr, C + k * 26, C + 70);
            },
            Grey(1), 8);
      if (i == 54) {
        Shape(
            cr, [&] { RoundRect(cr, C + 10, C + 40, 110, 60, 30); }, Grey(1));
        Shape(
            cr, [&] { Ellipse(cr, C + 90, C + 70, 24, 24); }, mint);
      }
      break;
    case 53:
      Frame(cr);
      break;
    case 55:  // close
      Shape(
          cr, [&] { Ellipse(cr, C, C, 96, 96); }, red);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 40, C - 40);
            cairo_line_to(cr, C + 40, C + 40);
            cairo_move_to(cr, C + 40, C - 40);
            cairo_line_to(cr, C - 40, C + 40);
          },
          Grey(1), 22);
      break;
    case 56:
      Arrow(cr, -M_PI / 2, yellow);
      break;
    case 57:
      Arrow(cr, M_PI / 2, yellow);
      break;
    case 59:  // text colour: "A" over a colour bar
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 60, C + 40);
            cairo_line_to(cr, C, C - 100);
            cairo_line_to(cr, C + 60, C + 40);
            cairo_move_to(cr, C - 34, C - 20);
            cairo_line_to(cr, C + 34, C - 20);
          },
          kInk, 22);
      Shape(
          cr, [&] { RoundRect(cr, C - 90, C + 60, 180, 36, 14); }, pink);
      break;
    default:  // 60: confirm tick
      Shape(
          cr, [&] { Ellipse(cr, C, C, 96, 96); }, mint);
      Line(
          cr,
          [&] {
            cairo_move_to(cr, C - 46, C);
            cairo_line_to(cr, C - 10, C + 40);
            cairo_line_to(cr, C + 50, C - 40);
          },
          Grey(1), 22);
      break;
  }
}

}  // namespace

void AddButtons(Library& lib) {
  lib.AddSet("Sprites/botones", "botones", 61, kStickerFrame, kStickerFrame,
             [](cairo_t* cr, int i) { DrawButton(cr, i); });
}

}  // namespace artgen
