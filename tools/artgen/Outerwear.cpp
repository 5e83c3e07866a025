// sueter (sweaters and cardigans over the top) and vestido (dresses).
#include <cmath>

#include "Garment.h"
#include "Library.h"
#include "Wear.h"

namespace artgen {
// Declared in artgen, outside the unnamed namespace, because DrawDress calls it before its body
// appears near the end of the file.
void DressNeckCut(cairo_t* cr, int i);
namespace {

using namespace fig;

// Lines stand 8 px apart from x0 up to x1: a cuff 40 px wide gets six, at 0, 8, 16, 24, 32 and 40.
// They share one stroke, so the half-transparent ink does not build up.
void Ribs(cairo_t* cr, double x0, double x1, double y, double h, Rgb ink) {
  for (double x = x0; x <= x1; x += 8) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + h);
  }
  StrokeColor(cr, ink, 1.8, 0.55);
}

void DrawSweater(cairo_t* cr, int i) {
  Fabric f = FabricFor(i * 2 + 1, false);
  const Print prints[8] = {Print::Plain, Print::StripesH, Print::Plain, Print::Hearts,
                           Print::Plain, Print::Checker,  Print::Stars, Print::Plain};
  f.print = prints[i];
  const bool cardigan = i % 3 == 2;
  const double hem = 716;
  const Rgb ink = InkOf(f.base);
  for (int s = -1; s <= 1; s += 2) {
    Cloth(
        cr, [&] { wear::Sleeve(cr, s, 1.0, 10); }, f, kShoulderY, kHandY);
    const Pt end = Along(ArmLine(s), 0.96);
    Cloth(
        cr, [&] { RoundRect(cr, end.x - 24, end.y - 12, 48, 22, 9); }, f, end.y - 12, end.y + 10);
    Ribs(cr, end.x - 20, end.x + 20, end.y - 10, 18, ink);
  }
  auto body = [&] { wear::Bodice(cr, hem, 16, 10); };
  if (cardigan) {
    for (int s = -1; s <= 1; s += 2) {
      auto half = [&] { wear::Bodice(cr, hem, 16, 10); };
      cairo_save(cr);
      cairo_rectangle(cr, s < 0 ? 0 : kCx + 16, 0, s < 0 ? kCx - 16 : 1024, 1024);
      cairo_clip(cr);
      Cloth(cr, half, f, kNeckBottom, hem);
      cairo_restore(cr);
    }
  } else {
    Cloth(cr, body, f, kNeckBottom, hem);
    RoundRect(cr, kCx - 34, kNeckBottom - 22, 68, 26, 12);
    SetColor(cr, Mix(f.base, ink, 0.15));
    cairo_fill_preserve(cr);
    StrokeColor(cr, ink, 3);
    Ribs(cr, kCx - 30, kCx + 30, kNeckBottom - 20, 22, ink);
  }
  RoundRect(cr, kCx - kHipHalf - 24, hem - 18, (kHipHalf + 24) * 2, 26, 10);
  SetColor(cr, Mix(f.base, ink, 0.12));
  cairo_fill_preserve(cr);
  StrokeColor(cr, ink, 3);
  Ribs(cr, kCx - kHipHalf - 18, kCx + kHipHalf + 18, hem - 16, 22, ink);
  // Knit texture: rows of small V stitches over the body.
  cairo_save(cr);
  cairo_new_path(cr);
  body();
  cairo_clip(cr);
  cairo_new_path(cr);
  for (double y = kNeckBottom + 20; y < hem - 24; y += 18)
    for (double x = kCx - 110 + (static_cast<int>(y) / 18 % 2) * 7; x < kCx + 110; x += 14) {
      cairo_move_to(cr, x - 4, y - 3);
      cairo_line_to(cr, x, y + 3);
      cairo_line_to(cr, x + 4, y - 3);
    }
  StrokeColor(cr, ink, 1.4, 0.22);
  if (i == 1 || i == 6) {  // a Nordic band of diamonds across the chest
    const double y = 590;
    cairo_rectangle(cr, 0, y - 16, 1024, 32);
    FillColor(cr, f.accent, 0.9);
    for (double x = kCx - 120; x < kCx + 130; x += 24) {
      cairo_move_to(cr, x, y - 10);
      cairo_line_to(cr, x + 8, y);
      cairo_line_to(cr, x, y + 10);
      cairo_line_to(cr, x - 8, y);
      cairo_close_path(cr);
    }
    FillColor(cr, Grey(1), 0.95);
  }
  cairo_restore(cr);
  if (cardigan) {
    for (int k = 0; k < 4; ++k) Button(cr, kCx - 26, 580 + k * 34, 7, Mix(f.accent, Grey(0.3), 0.2));
    for (int s = -1; s <= 1; s += 2) {  // patch pockets
      RoundRect(cr, kCx + s * 62 - 22, 648, 44, 38, 8);
      SetColor(cr, Mix(f.base, ink, 0.1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 2.5);
      Ribs(cr, kCx + s * 62 - 18, kCx + s * 62 + 18, 650, 8, ink);
    }
  } else if (i != 1 && i != 6 && i != 7) {  // a small knitted motif
    if (i % 2)
      Star(cr, kCx + 40, 606, 15, 7, 5, 0);
    else
      Heart(cr, kCx + 40, 606, 13);
    SetColor(cr, f.accent);
    cairo_fill_preserve(cr);
    StrokeColor(cr, InkOf(f.accent), 2);
  }
  if (i == 0 || i == 4) {  // cable knit
    for (int s = -1; s <= 1; s += 2)
      for (int k = 0; k < 5; ++k) {
        const double y = 580 + k * 24;
        cairo_move_to(cr, kCx + s * 30 - 8, y);
        cairo_curve_to(cr, kCx + s * 30 + 10, y + 8, kCx + s * 30 + 10, y + 16, kCx + s * 30 - 8, y + 24);
      }
    StrokeColor(cr, ink, 3, 0.6);
  }
  if (i == 7) {  // big heart motif
    Heart(cr, kCx, 620, 30);
    FillColor(cr, f.accent);
  }
}

void DrawDress(cairo_t* cr, int i) {
  Fabric f = FabricFor(i * 3 + 2, i >= 6);
  const int skirt = i % 5;  // 0 A-line, 1 tiered, 2 frilly, 3 gown, 4 pinafore
  const double hem = skirt == 3 ? 920 : (skirt == 1 ? 860 : 840);
  const Rgb ink = InkOf(f.base);
  auto skirtShape = [&] { wear::Skirt(cr, kWaistY - 6, hem, skirt == 3 ? 90 : 60 + (i % 3) * 12, skirt == 2 ? 8 : 0); };
  if (skirt == 2) {  // petticoat under the frills
    cairo_new_path(cr);
    wear::Skirt(cr, kWaistY, hem + 16, 80, 10);
    SetColor(cr, Grey(1));
    cairo_fill_preserve(cr);
    StrokeColor(cr, InkOf(Grey(0.95)), 3);
  }
  Cloth(cr, skirtShape, f, kWaistY, hem);
  if (skirt == 1) {
    for (int k = 1; k <= 2; ++k) {
      const double y = kWaistY + (hem - kWaistY) * k / 3.0;
      cairo_move_to(cr, kCx - 90 - k * 12, y);
      cairo_curve_to(cr, kCx - 40, y + 12, kCx + 40, y + 12, kCx + 90 + k * 12, y);
      StrokeColor(cr, ink, 4);
    }
  }
  if (skirt == 4) {
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx + s * 40, kWaistY);
      cairo_line_to(cr, kCx + s * 56, kShoulderY + 6);
    }
    StrokeColor(cr, ink, 14);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx + s * 40, kWaistY);
      cairo_line_to(cr, kCx + s * 56, kShoulderY + 6);
    }
    StrokeColor(cr, f.base, 8);
    Cloth(
        cr, [&] { RoundRect(cr, kCx - 48, 590, 96, 64, 12); }, f, 590, 654);
  } else {
    Cloth(
        cr, [&] { wear::Bodice(cr, kWaistY + 10, 6, 0); }, f, kNeckBottom, kWaistY);
    const int sleeve = i % 3;
    for (int s = -1; s <= 1; s += 2) {
      if (sleeve == 0)
        Cloth(
            cr, [&] { wear::Sleeve(cr, s, 0.3, 4, 22); }, f, kShoulderY, 620);
      if (sleeve == 1)
        Cloth(
            cr, [&] { wear::Sleeve(cr, s, 0.9, 6); }, f, kShoulderY, 720);
    }
    DressNeckCut(cr, i);
  }
  // Lace along the hem (white, or the accent for dark fabrics), and a row of
  // buttons or a brooch on the bodice.
  {
    const double half = kHipHalf + 14 + (skirt == 3 ? 90 : 60 + (i % 3) * 12);
    if (skirt != 2) Lace(cr, kCx - half + 4, kCx + half - 4, hem + 2, skirt == 3 ? 13 : 11, ink);
    if (skirt == 1)
      for (int k = 1; k <= 2; ++k) {
        const double y = kWaistY + (hem - kWaistY) * k / 3.0;
        Lace(cr, kCx - 84 - k * 12, kCx + 84 + k * 12, y + 4, 7, ink);
      }
  }
  if (skirt != 4) {
    if (i % 2)
      for (int k = 0; k < 3; ++k) Button(cr, kCx, 574 + k * 22, 5.5, Mix(f.accent, Grey(1), 0.2));
    else if (i >= 6)
      Gem(cr, kCx, kNeckBottom + 26, 11, f.accent);
  }
  if (i >= 6) {  // the richer dresses: gold piping at the waist and the hem
    GoldEdge(
        cr,
        [&] {
          const double half = kHipHalf + 14 + (skirt == 3 ? 90 : 60 + (i % 3) * 12);
          cairo_move_to(cr, kCx - half + 6, hem - 14);
          cairo_curve_to(cr, kCx - half * 0.4, hem - 2, kCx + half * 0.4, hem - 2, kCx + half - 6, hem - 14);
        },
        4);
  }
  // Waist sash and a bow.
  RoundRect(cr, kCx - kWaistHalf - 8, kWaistY - 14, (kWaistHalf + 8) * 2, 22, 8);
  SetColor(cr, f.accent);
  cairo_fill_preserve(cr);
  StrokeColor(cr, InkOf(f.accent), 3);
  if (i % 2 == 0) {
    Heart(cr, kCx, kWaistY - 4, 14);
    SetColor(cr, Mix(f.accent, Grey(1), 0.4));
    cairo_fill_preserve(cr);
    StrokeColor(cr, InkOf(f.accent), 2);
  } else {
    Bow(cr, kCx + kWaistHalf, kWaistY - 4, 20, f.accent);
  }
}

}  // namespace

// Neckline of a dress: a rounded cut that shows the collarbones.
void DressNeckCut(cairo_t* cr, int i) {
  // The CLEAR operator removes what is already painted inside the path, leaving it transparent.
  // The restore brings back the normal operator, without which later painting would erase too.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // Odd dresses get an oval from 26 px above kNeckBottom to 10 below it; even ones a V from 16
  // above to 30 below.
  if (i % 2)
    Ellipse(cr, fig::kCx, fig::kNeckBottom - 8, 40, 18);
  else {
    cairo_move_to(cr, fig::kCx - 30, fig::kNeckBottom - 16);
    cairo_line_to(cr, fig::kCx + 30, fig::kNeckBottom - 16);
    cairo_line_to(cr, fig::kCx, fig::kNeckBottom + 30);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void AddOuterwear(Library& lib) {
  lib.AddSet("Sprites/sueter", "sueter", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawSweater(cr, i); });
  lib.AddSet("Sprites/vestido", "vestido", 10, kFrame, kFrame, [](cairo_t* cr, int i) { DrawDress(cr, i); });
}

}  // namespace artgen
