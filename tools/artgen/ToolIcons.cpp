// Icons of the editing tools: undo, redo, the random lock (closed and
// open), "roll this category" (one die), "surprise me" (sparkles), help and
// full screen (a screen with its four corners pointing outwards).
// UI/ pictures on the icon frame, drawn in the same ink as the buttons.
#include <cmath>

#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

constexpr double C = kStickerFrame / 2.0;
const Rgb kInk = Hex(0x4a3a5a);

void Filled(cairo_t* cr, Rgb fill) {
  LinearV(cr, 40, Mix(fill, Grey(1), 0.35), 216, fill);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
}

// A curved arrow turning back: mirrored for redo.
void CurvedArrow(cairo_t* cr, bool redo) {
  cairo_save(cr);
  if (redo) {
    cairo_translate(cr, kStickerFrame, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_new_path(cr);
  cairo_arc(cr, C + 10, C + 20, 62, M_PI * 1.05, M_PI * 2.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeColor(cr, kInk, 40);
  cairo_new_path(cr);
  cairo_arc(cr, C + 10, C + 20, 62, M_PI * 1.05, M_PI * 2.35);
  StrokeColor(cr, Hex(0x7fd8be), 22);
  // Arrow head at the start of the arc, pointing left and down.
  cairo_new_path(cr);
  cairo_move_to(cr, C - 100, C - 4);
  cairo_line_to(cr, C - 28, C - 14);
  cairo_line_to(cr, C - 62, C + 56);
  cairo_close_path(cr);
  Filled(cr, Hex(0x7fd8be));
  cairo_restore(cr);
}

void Padlock(cairo_t* cr, bool open) {
  cairo_new_path(cr);
  if (open)
    cairo_arc(cr, C + 44, C - 30, 44, M_PI, M_PI * 2);
  else
    cairo_arc(cr, C, C - 30, 44, M_PI, M_PI * 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeColor(cr, kInk, 34);
  cairo_new_path(cr);
  if (open)
    cairo_arc(cr, C + 44, C - 30, 44, M_PI, M_PI * 2);
  else
    cairo_arc(cr, C, C - 30, 44, M_PI, M_PI * 2);
  StrokeColor(cr, Grey(0.86), 16);
  cairo_new_path(cr);
  RoundRect(cr, C - 70, C - 20, 140, 110, 22);
  Filled(cr, open ? Hex(0xb9e6d3) : Hex(0xffc94d));
  cairo_new_path(cr);
  Ellipse(cr, C, C + 26, 14, 14);
  FillColor(cr, kInk);
  cairo_new_path(cr);
  RoundRect(cr, C - 6, C + 30, 12, 30, 5);
  FillColor(cr, kInk);
}

void Die(cairo_t* cr) {
  cairo_new_path(cr);
  RoundRect(cr, C - 78, C - 78, 156, 156, 32);
  Filled(cr, Grey(1));
  cairo_new_path(cr);
  Ellipse(cr, C, C, 20, 20);
  FillColor(cr, Hex(0xff5f8d));
  // A small circular arrow: roll again.
  cairo_new_path(cr);
  cairo_arc(cr, C + 70, C + 70, 34, 0, M_PI * 1.5);
  StrokeColor(cr, kInk, 12);
}

void Sparkles(cairo_t* cr) {
  cairo_new_path(cr);
  Star(cr, C - 14, C + 10, 86, 30, 4, 0);
  Filled(cr, Hex(0xffd84d));
  cairo_new_path(cr);
  Star(cr, C + 66, C - 62, 40, 14, 4, 0);
  Filled(cr, Hex(0xff8fc7));
  cairo_new_path(cr);
  Star(cr, C + 70, C + 70, 28, 10, 4, 0);
  Filled(cr, Hex(0x8fd3ff));
}

void Help(cairo_t* cr) {
  cairo_new_path(cr);
  RoundRect(cr, C - 96, C - 66, 192, 132, 20);
  Filled(cr, Hex(0xe7e0ff));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      cairo_new_path(cr);
      RoundRect(cr, C - 80 + col * 33, C - 50 + row * 36, 26, 26, 6);
      FillColor(cr, row == 2 && col > 0 && col < 4 ? Grey(1) : kInk, row == 2 && col > 0 && col < 4 ? 1.0 : 0.7);
    }
}

// A screen whose four corners point outwards: the picture grows to fill it.
void FullScreen(cairo_t* cr) {
  cairo_new_path(cr);
  RoundRect(cr, C - 62, C - 50, 124, 100, 14);
  Filled(cr, Hex(0xe7e0ff));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const double x0 = C + sx * 98, y0 = C + sy * 98;
      for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0 - sy * 46);
        cairo_line_to(cr, x0, y0);
        cairo_line_to(cr, x0 - sx * 46, y0);
        if (pass == 0)
          StrokeColor(cr, kInk, 32);
        else
          StrokeColor(cr, Hex(0x7fd8be), 14);
      }
    }
}

}  // namespace

void AddToolIcons(Library& lib) {
  const int F = kStickerFrame;
  lib.AddSprite("UI", SpriteDef{"iconoDeshacer", F, F, [](cairo_t* cr) { CurvedArrow(cr, false); }});
  lib.AddSprite("UI", SpriteDef{"iconoRehacer", F, F, [](cairo_t* cr) { CurvedArrow(cr, true); }});
  lib.AddSprite("UI", SpriteDef{"iconoCandado", F, F, [](cairo_t* cr) { Padlock(cr, false); }});
  lib.AddSprite("UI", SpriteDef{"iconoCandadoAbierto", F, F, [](cairo_t* cr) { Padlock(cr, true); }});
  lib.AddSprite("UI", SpriteDef{"iconoDado", F, F, [](cairo_t* cr) { Die(cr); }});
  lib.AddSprite("UI", SpriteDef{"iconoSorpresa", F, F, [](cairo_t* cr) { Sparkles(cr); }});
  lib.AddSprite("UI", SpriteDef{"iconoTeclado", F, F, [](cairo_t* cr) { Help(cr); }});
  lib.AddSprite("UI", SpriteDef{"iconoPantallaCompleta", F, F, [](cairo_t* cr) { FullScreen(cr); }});
}

}  // namespace artgen
