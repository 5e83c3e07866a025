// orejas (ears, tinted like skin or fur) and the cuernos sets (horns, drawn in Horns.cpp).
#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Horns.h"
#include "Library.h"
#include "PremiumEars.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

// Ear kinds: 0 elf, 1 cat, 2 fox, 3 bunny, 4 bear, 5 mouse, 6 floppy dog, 7 fin;
// premium only: 8 lynx (tufted tips), 9 sheep (drooping sideways), 10 deer
// (ovals spread out sideways), 11 wolf (tall and angular), 12 bat (wide and
// scalloped), 13 feathered, 14 koala (round and fluffy), 15 folded cat.
void EarShape(cairo_t* cr, int kind, int s, double scale, double tilt) {
  const double x = kCx + s * 150, y = 110;
  cairo_save(cr);
  switch (kind) {
    case 8: {
      const double h = 130 * scale;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 60, y + 50);
      cairo_curve_to(cr, x - s * 40, y - h * 0.5, x + s * 10, y - h - tilt, x + s * 30, y - h - tilt);
      cairo_curve_to(cr, x + s * 60, y - h * 0.5, x + s * 80, y, x + s * 70, y + 60);
      cairo_close_path(cr);
      Lock(cr, {x + s * 24, y - h + 20 - tilt}, {x + s * 20, y - h - 70 - tilt}, 26, s * 10.0);
      break;
    }
    case 9:
      cairo_translate(cr, kCx + s * 196, kEarY - 40);
      cairo_rotate(cr, s * (0.4 + tilt * 0.01));
      Ellipse(cr, s * 62 * scale, 0, 76 * scale, 30 * scale);
      break;
    case 10:
      cairo_translate(cr, kCx + s * 178, 150);
      cairo_rotate(cr, s * (1.0 + tilt * 0.01));
      Ellipse(cr, 0, -70 * scale, 40 * scale, 84 * scale);
      break;
    case 11:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 62, y + 50);
      cairo_line_to(cr, x + s * 4, y - 150 * scale - tilt);
      cairo_line_to(cr, x + s * 80, y + 58);
      cairo_close_path(cr);
      break;
    case 12:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 50, y + 60);
      cairo_line_to(cr, x + s * 150 * scale, y - 130 * scale - tilt);
      cairo_curve_to(cr, x + s * 150 * scale, y - 60, x + s * 130 * scale, y - 20, x + s * 120 * scale, y + 10);
      cairo_curve_to(cr, x + s * 100, y - 10, x + s * 90, y + 20, x + s * 80, y + 40);
      cairo_curve_to(cr, x + s * 60, y + 20, x + s * 50, y + 50, x + s * 40, y + 74);
      cairo_close_path(cr);
      break;
    case 13:
      for (int k = 0; k < 3; ++k) {
        const double a = -0.5 - k * 0.42 - tilt * 0.01;
        const Pt root{kCx + s * 196, kEarY - 30.0 + k * 16};
        Lock(cr, root, {root.x + s * std::cos(a) * 180 * scale, root.y + std::sin(a) * 180 * scale}, 50, -s * 12.0);
      }
      break;
    case 14:
      for (int k = 0; k < 9; ++k) {
        const double a = k * 2 * M_PI / 9;
        Ellipse(cr, x + s * 50 + std::cos(a) * 54 * scale, y + 20 + std::sin(a) * 54 * scale, 26 * scale, 26 * scale);
      }
      Ellipse(cr, x + s * 50, y + 20, 60 * scale, 60 * scale);
      break;
    case 15:  // folded: a squared-off ear whose tip is turned down (the flap is detail)
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 64, y + 56);
      cairo_line_to(cr, x - s * 56, y - 40 * scale);
      cairo_curve_to(cr, x - s * 20, y - 70 * scale - tilt, x + s * 60, y - 70 * scale - tilt, x + s * 90,
                     y - 34 * scale);
      cairo_curve_to(cr, x + s * 100, y + 10, x + s * 90, y + 40, x + s * 78, y + 64);
      cairo_close_path(cr);
      break;
    case 0: {
      const double ex = kCx + s * (kEarDx + 4), ey = kEarY;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, ex - s * 6, ey - 30);
      cairo_curve_to(cr, ex + s * 40 * scale, ey - 60 * scale, ex + s * 80 * scale, ey - 80 * scale - tilt,
                     ex + s * 96 * scale, ey - 96 * scale - tilt);
      cairo_curve_to(cr, ex + s * 60 * scale, ey - 20, ex + s * 40, ey + 30, ex - s * 4, ey + 28);
      cairo_close_path(cr);
      break;
    }
    case 3: {
      const double k = std::min(scale, 1.0);  // the tallest ears still keep a margin under the frame's top
      cairo_translate(cr, x - s * 30, y - 20);
      cairo_rotate(cr, s * (0.15 + tilt * 0.01));
      Ellipse(cr, 0, -78 * k, 42 * scale, 110 * k);
    } break;
    case 4:
      Ellipse(cr, x + s * 20, y + 10, 56 * scale, 56 * scale);
      break;
    case 5:
      Ellipse(cr, x + s * 36, y + 10, 76 * scale, 72 * scale);
      break;
    case 6:
      cairo_translate(cr, kCx + s * 200, 200);
      cairo_rotate(cr, s * (0.25 + tilt * 0.01));
      Ellipse(cr, 0, 70 * scale, 46 * scale, 110 * scale);
      break;
    case 7:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, kCx + s * 190, kEarY - 40);
      cairo_line_to(cr, kCx + s * (290 * scale), kEarY - 70 - tilt);
      cairo_line_to(cr, kCx + s * (270 * scale), kEarY + 10);
      cairo_line_to(cr, kCx + s * 190, kEarY + 34);
      cairo_close_path(cr);
      break;
    default: {  // pointed: cat (1) and fox (2, taller)
      const double h = (kind == 2 ? 150 : 110) * scale;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 60, y + 50);
      cairo_curve_to(cr, x - s * 40, y - h * 0.5, x + s * 10, y - h - tilt, x + s * 30, y - h - tilt);
      cairo_curve_to(cr, x + s * 60, y - h * 0.5, x + s * 80, y, x + s * 70, y + 60);
      cairo_close_path(cr);
      break;
    }
  }
  cairo_restore(cr);
}

void DrawEars(cairo_t* cr, int kind, double scale, double tilt, int extra) {
  std::vector<Shape> shapes;
  if (kind >= kFirstPremiumEar) {
    for (int s = -1; s <= 1; s += 2) shapes.push_back([=] { PremiumEarShape(cr, kind, s); });
    Group(cr, shapes, [&] { BaseGradient(cr, 0, 600, kBase, Grey(0.82)); });
    for (int s = -1; s <= 1; s += 2) PremiumEarDetail(cr, kind, s);
    return;
  }
  for (int s = -1; s <= 1; s += 2) shapes.push_back([=] { EarShape(cr, kind, s, scale, tilt); });
  Group(cr, shapes, [&] { BaseGradient(cr, 0, 400, kBase, Grey(0.82)); });
  // Inner ear in a soft pink that survives most tints.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    EarShape(cr, kind, s, scale, tilt);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    double cxe = kind == 0 || kind == 7 ? kCx + s * 230 : (kind == 6 ? kCx + s * 210 : kCx + s * 160);
    double cye = kind == 0 || kind == 7 ? kEarY - 30 : (kind == 6 ? 270 : (kind == 3 ? 10 : 90));
    double sx = 0.5, sy = kind == 3 ? 1.6 : 0.7;
    if (kind == 9) cxe = kCx + s * 250, cye = kEarY - 10, sx = 1.1, sy = 0.35;
    if (kind == 10) cxe = kCx + s * 240, cye = 120, sx = 0.9, sy = 0.5;
    if (kind == 11) cxe = kCx + s * 164, cye = 70, sx = 0.5, sy = 1.1;
    if (kind == 12) cxe = kCx + s * 220, cye = 60, sx = 1.0, sy = 0.9;
    if (kind == 14) cxe = kCx + s * 200, cye = 130, sx = 0.8, sy = 0.8;
    if (kind == 15) cxe = kCx + s * 170, cye = 150, sx = 0.7, sy = 0.5;
    cairo_translate(cr, cxe, cye);
    cairo_scale(cr, sx, sy);
    cairo_arc(cr, 0, 0, 44 * scale, 0, 2 * M_PI);
    cairo_restore(cr);
    FillColor(cr, Hex(0xffc2d0), kind == 7 || kind == 13 ? 0.0 : 0.9);
    cairo_restore(cr);
    if (kind == 15) {  // the tip folded forward and down over the ear, with its shadow
      const double fx = kCx + s * 150, fy = 110;
      auto flap = [&](double dy) {
        cairo_move_to(cr, fx - s * 58, fy - 40 * scale + dy);
        cairo_curve_to(cr, fx - s * 20, fy - 70 * scale - tilt + dy, fx + s * 60, fy - 70 * scale - tilt + dy,
                       fx + s * 90, fy - 34 * scale + dy);
        cairo_curve_to(cr, fx + s * 70, fy - 10 + dy, fx + s * 50, fy + 20 + dy, fx + s * 22, fy + 44 * scale + dy);
        cairo_curve_to(cr, fx + s * 0, fy + 10 + dy, fx - s * 30, fy - 20 + dy, fx - s * 58, fy - 40 * scale + dy);
        cairo_close_path(cr);
      };
      flap(14);
      FillColor(cr, kLine, 0.55);
      flap(0);
      SetColor(cr, kBase);
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 3);
    } else if (kind == 13) {  // quills of the feathers
      for (int k = 0; k < 3; ++k) {
        const double a = -0.5 - k * 0.42 - tilt * 0.01;
        const Pt root{kCx + s * 196, kEarY - 30.0 + k * 16};
        cairo_move_to(cr, root.x, root.y);
        cairo_line_to(cr, root.x + s * std::cos(a) * 150 * scale, root.y + std::sin(a) * 150 * scale);
      }
      StrokeColor(cr, kDeep, 2.6);
    }
    if (extra == 1) {  // earrings / ear cuffs
      Ellipse(cr, kCx + s * (kEarDx + 10), kEarY + 40, 9, 9);
      SetColor(cr, Hex(0xffd45c));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xa07820), 2.4);
    } else if (extra == 2) {  // fluff tufts
      for (int k = 0; k < 3; ++k) {
        Lock(cr, {kCx + s * 150, 120.0 + k * 10}, {kCx + s * (170 + k * 10), 60.0 + k * 12}, 18, 0);
        FillColor(cr, Grey(1));
      }
    } else if (extra == 3) {  // ribbon on one ear
      if (s == 1) {
        Heart(cr, kCx + 196, 80, 20);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.6);
      }
    } else if (extra == 4) {  // piercing rings
      cairo_arc(cr, kCx + s * 180, 130, 12, 0, 2 * M_PI);
      StrokeColor(cr, Grey(0.95), 4);
    }
  }
}

}  // namespace

void AddEars(Library& lib) {
  lib.AddSet("Sprites/orejas", "orejas", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawEars(cr, i, 1.0, 0, 0); });
  // Bought ears: 24 kinds no free ear has; the first eight carry a small
  // decoration, the others are decorated by their own shape.
  lib.AddSet("Sprites/orejas", "orejasCompra", 24, kFrame, kFrame, [](cairo_t* cr, int i) {
    if (i < 8) {
      DrawEars(cr, 8 + i, 1.0, 0.0, 1 + i % 4);
    } else {
      DrawEars(cr, kFirstPremiumEar + i - 8, 1.0, 0.0, 0);
    }
  });
  const uint32_t freeHues[8] = {0xfff2e0, 0x5a4a6a, 0xf4e6d0, 0xffffff, 0x8a6a9a, 0xc8a27a, 0xe84a5f, 0xfff0b0};
  lib.AddSet("Sprites/cuernos", "cuernos", 8, kFrame, kFrame,
             [=](cairo_t* cr, int i) { DrawHorns(cr, i, Hex(freeHues[i]), false); });
  // Bought horns: shapes of their own (kinds 12-19, then 8-11), none a free horn recoloured.
  const uint32_t premHues[12] = {0xff7a4a, 0xff5d8f, 0xb57bff, 0xb08a5a, 0xfff3c8, 0x4aa8ff,
                                 0xffd45c, 0x5cc98a, 0xffe9a8, 0xc9b6ff, 0xff8a3d, 0x7a5cff};
  lib.AddSet("Sprites/cuernos", "cuernosCompra", 12, kFrame, kFrame,
             [=](cairo_t* cr, int i) { DrawHorns(cr, i < 8 ? 12 + i : i, Hex(premHues[i]), true); });
}

}  // namespace artgen
