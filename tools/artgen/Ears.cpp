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

// Ear kinds: 0 elf, 1 cat, 2 fox, 3 bunny, 4 bear, 5 mouse, 6 floppy dog, 7 fin.
void EarShape(cairo_t* cr, int kind, int s, double scale, double tilt) {
  const double x = kCx + s * 150, y = 110;
  cairo_save(cr);
  switch (kind) {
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
    const double cxe = kind == 0 || kind == 7 ? kCx + s * 230 : (kind == 6 ? kCx + s * 210 : kCx + s * 160);
    const double cye = kind == 0 || kind == 7 ? kEarY - 30 : (kind == 6 ? 270 : (kind == 3 ? 10 : 90));
    cairo_translate(cr, cxe, cye);
    cairo_scale(cr, 0.5, kind == 3 ? 1.6 : 0.7);
    cairo_arc(cr, 0, 0, 44 * scale, 0, 2 * M_PI);
    cairo_restore(cr);
    FillColor(cr, Hex(0xffc2d0), kind == 7 ? 0.0 : 0.9);
    cairo_restore(cr);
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
      default:
        paint([&] {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y - 20, 50, M_PI * (s < 0 ? 0.9 : 1.6), M_PI * (s < 0 ? 1.4 : 2.1));
          cairo_arc_negative(cr, x + s * 14, y - 30, 36, M_PI * (s < 0 ? 1.4 : 2.1), M_PI * (s < 0 ? 0.9 : 1.6));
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
  lib.AddSet("Sprites/orejas", "orejasCompra", 24, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawEars(cr, i % 8, 0.85 + 0.15 * (i / 8), (i / 8) * 10.0, 1 + (i + i / 8) % 4); });
  const uint32_t freeHues[8] = {0xfff2e0, 0x5a4a6a, 0xf4e6d0, 0xffffff, 0x8a6a9a, 0xc8a27a, 0xe84a5f, 0xfff0b0};
  lib.AddSet("Sprites/cuernos", "cuernos", 8, kFrame, kFrame, [=](cairo_t* cr, int i) { DrawHorns(cr, i, Hex(freeHues[i]), false); });
  const uint32_t premHues[12] = {0xb57bff, 0xffb3c7, 0x4aa8ff, 0xffd45c, 0x2ec4a0, 0xff5d8f,
                                 0x9fe6ff, 0x3d2a55, 0xffe9a8, 0xc9b6ff, 0xff8a3d, 0x7a5cff};
  lib.AddSet("Sprites/cuernos", "cuernosCompra", 12, kFrame, kFrame,
             [=](cairo_t* cr, int i) { DrawHorns(cr, i < 8 ? (i * 3 + 1) % 8 : i, Hex(premHues[i]), true); });
}

}  // namespace artgen
