// piel: the whole body (head, neck, torso, arms, legs, bare feet). The layer
// is tinted by the skin colour picker, so even the deep tones keep enough
// lightness for a tint to read.
#include <cmath>

#include "Figure.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;

struct Skin {
  uint32_t base;
  int detail;  // 0 none, 1 freckles, 2 rosy knees and elbows, 3 beauty mark, 4 glow, 5 star freckles
};

// Free tones span human skin from very fair to very deep brown, in even
// steps of about 10 in CIE lightness (92 down to 22) along one warm hue path;
// the premium set holds the fantasy skins (lavender, blue, mint, rose, lilac,
// periwinkle).
const Skin kFree[] = {{0xf9e5d7, 0}, {0xebc5a6, 2}, {0xd5a884, 1}, {0xbe8c64, 0},
                      {0xa4714d, 3}, {0x88583a, 2}, {0x6b4229, 1}, {0x4e2d1c, 0}};
const Skin kPremium[] = {{0xe8daf8, 4}, {0xc4dcfa, 4}, {0xd0f0de, 5},
                         {0xfad4e4, 2}, {0x9d8ccc, 5}, {0x8fb0d8, 4}};

void Freckles(cairo_t* cr, Rgb c, bool stars) {
  Rng rng(std::string("freckles"));
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 7; ++i) {
      const double x = kCx + side * (112 + rng.Uniform(-26, 26)), y = kCheekY - 12 + rng.Uniform(-14, 14);
      if (stars)
        Star(cr, x, y, 6, 2.6, 4, 0);
      else
        Ellipse(cr, x, y, 3, 2.6);
      FillColor(cr, c, 0.8);
    }
  }
}

void DrawSkin(cairo_t* cr, const Skin& s, bool premium) {
  const Rgb base = Hex(s.base), shade = Mix(Scale(base, 0.87), Hex(0xd07080), 0.12);
  const Rgb line = Mix(Scale(shade, 0.62), Hex(0x5a2f35), 0.25);
  const double lw = 3.2;
  for (int side = -1; side <= 1; side += 2) {
    Outlined(cr, [&] { TaperPath(cr, LegLine(side), 60, 42); }, base, line, lw);
    Outlined(cr, [&] { FootPath(cr, side); }, base, line, lw);
    // Toes: two tiny strokes.
    for (int t = 0; t < 2; ++t) {
      const double x = kCx + side * (34 + 10 - t * 12);
      cairo_move_to(cr, x, kFootY + 6);
      cairo_line_to(cr, x, kFootY + 14);
    }
    StrokeColor(cr, line, 2, 0.6);
  }
  // Inner leg shading.
  cairo_save(cr);
  for (int side = -1; side <= 1; side += 2) TaperPath(cr, LegLine(side), 60, 42);
  cairo_clip(cr);
  LinearH(cr, kCx - 60, shade, kCx + 60, shade, 0.0);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, kCx + side * 8, 790, 26, 60);
    FillColor(cr, shade, 0.55);
  }
  cairo_restore(cr);

  Outlined(cr, [&] { TorsoPath(cr); }, base, line, lw);
  cairo_save(cr);
  TorsoPath(cr);
  cairo_clip(cr);
  for (int side = -1; side <= 1; side += 2) {
    Ellipse(cr, kCx + side * 74, 630, 26, 120);
    FillColor(cr, shade, 0.5);
  }
  cairo_restore(cr);
  // Collarbones and navel, faint.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kCx + side * 12, kNeckBottom + 4);
    cairo_curve_to(cr, kCx + side * 26, kNeckBottom + 10, kCx + side * 40, kNeckBottom + 8, kCx + side * 50, kNeckBottom + 4);
  }
  StrokeColor(cr, line, 2, 0.35);
  Ellipse(cr, kCx, 690, 3, 4);
  FillColor(cr, line, 0.4);

  // Neck with the shadow the chin casts.
  Outlined(cr, [&] { cairo_rectangle(cr, kCx - kNeckHalf, kNeckTop, kNeckHalf * 2, kNeckBottom - kNeckTop); }, base,
           line, lw);
  cairo_save(cr);
  cairo_rectangle(cr, kCx - kNeckHalf, kNeckTop, kNeckHalf * 2, kNeckBottom - kNeckTop);
  cairo_clip(cr);
  Ellipse(cr, kCx, kChinY - 6, 60, 34);
  FillColor(cr, shade);
  cairo_restore(cr);

  // Ears sit behind the face edge.
  for (int side = -1; side <= 1; side += 2) {
    Outlined(cr, [&] { Ellipse(cr, kCx + side * (kEarDx + 4), kEarY, 20, 30); }, base, line, lw);
    cairo_move_to(cr, kCx + side * (kEarDx + 8), kEarY - 14);
    cairo_curve_to(cr, kCx + side * (kEarDx + 16), kEarY - 4, kCx + side * (kEarDx + 14), kEarY + 10,
                   kCx + side * (kEarDx + 6), kEarY + 16);
    StrokeColor(cr, shade, 4);
  }
  Outlined(cr, [&] { HeadPath(cr); }, base, line, lw);
  // Soft shading under the hairline and along the jaw.
  cairo_save(cr);
  HeadPath(cr);
  cairo_clip(cr);
  Radial(cr, kCx, kSkullCy + 40, 300, base, shade, 0.0);
  LinearV(cr, kSkullCy - 200, shade, kSkullCy + 10, base, 0.8);
  cairo_rectangle(cr, 0, 0, kFrame, kSkullCy + 10);
  cairo_fill(cr);
  cairo_restore(cr);

  for (int side = -1; side <= 1; side += 2) {
    Outlined(cr, [&] { TaperPath(cr, ArmLine(side), 38, 30); }, base, line, lw);
    Outlined(cr, [&] { HandPath(cr, side); }, base, line, lw);
    if (s.detail == 2) {
      Ellipse(cr, Along(ArmLine(side), 0.55).x, Along(ArmLine(side), 0.55).y, 10, 6);
      FillColor(cr, Hex(0xff9aa8), 0.35);
      Ellipse(cr, kCx + side * 32, kKneeY, 14, 8);
      FillColor(cr, Hex(0xff9aa8), 0.35);
    }
  }
  const Rgb dots = Mix(shade, Hex(0x8a4a3a), 0.45);
  if (s.detail == 1) Freckles(cr, dots, false);
  if (s.detail == 5) Freckles(cr, Mix(base, Hex(0xffffff), 0.7), true);
  if (s.detail == 3) {
    Ellipse(cr, kCx + 70, kMouthY + 8, 3.2, 3.2);
    FillColor(cr, line);
  }
  if (premium || s.detail == 4) {
    // Rim light along the body: a premium gloss.
    cairo_save(cr);
    TorsoPath(cr);
    HeadPath(cr);
    cairo_clip(cr);
    Radial(cr, kCx - 70, kSkullCy - 70, 150, Hex(0xffffff), Hex(0xffffff), 0.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(kCx - 80, kSkullCy - 60, 10, kCx - 80, kSkullCy - 60, 160);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

}  // namespace

void AddBody(Library& lib) {
  lib.AddSet("Sprites/piel", "piel", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawSkin(cr, kFree[i], false); });
  lib.AddSet("Sprites/piel", "pielCompra", 6, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawSkin(cr, kPremium[i], true); });
}

}  // namespace artgen
