// orejas (ears, tinted like skin or fur) and cuernos (horns).
#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Library.h"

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
    case 15:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - s * 60, y + 56);
      cairo_curve_to(cr, x - s * 60, y - 60 * scale, x + s * 50, y - 80 * scale - tilt, x + s * 84, y - 20 * scale);
      cairo_curve_to(cr, x + s * 100, y + 10, x + s * 90, y + 40, x + s * 76, y + 64);
      cairo_close_path(cr);
      break;
    case 0: {
      const double ex = kCx + s * (kEarDx + 4), ey = kEarY;
      cairo_new_sub_path(cr);
      cairo_move_to(cr, ex - s * 6, ey - 30);
      cairo_curve_to(cr, ex + s * 40 * scale, ey - 60 * scale, ex + s * 80 * scale, ey - 80 * scale - tilt, ex + s * 96 * scale, ey - 96 * scale - tilt);
      cairo_curve_to(cr, ex + s * 60 * scale, ey - 20, ex + s * 40, ey + 30, ex - s * 4, ey + 28);
      cairo_close_path(cr);
      break;
    }
    case 3:
    {
      const double k = std::min(scale, 1.0);  // the tallest ears still keep a margin under the frame's top
      cairo_translate(cr, x - s * 30, y - 20);
      cairo_rotate(cr, s * (0.15 + tilt * 0.01));
      Ellipse(cr, 0, -78 * k, 42 * scale, 110 * k);
    }
      break;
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
    if (kind == 15) cxe = kCx + s * 160, cye = 110, sx = 0.6, sy = 0.5;
    cairo_translate(cr, cxe, cye);
    cairo_scale(cr, sx, sy);
    cairo_arc(cr, 0, 0, 44 * scale, 0, 2 * M_PI);
    cairo_restore(cr);
    FillColor(cr, Hex(0xffc2d0), kind == 7 || kind == 13 ? 0.0 : 0.9);
    cairo_restore(cr);
    if (kind == 15) {  // the fold of the tip
      cairo_move_to(cr, kCx + s * 100, 80);
      cairo_curve_to(cr, kCx + s * 150, 60, kCx + s * 200, 66, kCx + s * 230, 96);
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

}  // namespace

void AddEars(Library& lib) {
  lib.AddSet("Sprites/orejas", "orejas", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawEars(cr, i, 1.0, 0, 0); });
  // Bought ears: the eight premium kinds, the free kinds larger and decorated,
  // and the premium kinds again in a second pose (smaller, tilted further).
  lib.AddSet("Sprites/orejas", "orejasCompra", 24, kFrame, kFrame, [](cairo_t* cr, int i) {
    const int third = i / 8;
    const int kind = third == 1 ? i % 8 : 8 + i % 8;
    const double scale = third == 0 ? 1.0 : (third == 1 ? 1.15 : 0.85);
    DrawEars(cr, kind, scale, third == 2 ? 16.0 : 0.0, 1 + (i + third) % 4);
  });
  const uint32_t freeHues[8] = {0xfff2e0, 0x5a4a6a, 0xf4e6d0, 0xffffff, 0x8a6a9a, 0xc8a27a, 0xe84a5f, 0xfff0b0};
  lib.AddSet("Sprites/cuernos", "cuernos", 8, kFrame, kFrame, [=](cairo_t* cr, int i) { DrawHorns(cr, i, Hex(freeHues[i]), false); });
  const uint32_t premHues[12] = {0xb57bff, 0xffb3c7, 0x4aa8ff, 0xffd45c, 0x2ec4a0, 0xff5d8f,
                                 0x9fe6ff, 0x3d2a55, 0xffe9a8, 0xc9b6ff, 0xff8a3d, 0x7a5cff};
  lib.AddSet("Sprites/cuernos", "cuernosCompra", 12, kFrame, kFrame,
             [=](cairo_t* cr, int i) { DrawHorns(cr, i < 8 ? (i * 3 + 1) % 8 : i, Hex(premHues[i]), true); });
}

}  // namespace artgen
