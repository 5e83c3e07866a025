// guantes (gloves over the hands) and manos (things worn on the wrists and
// hands: bracelets, cuffs, rings, mitts). Neither draws skin, so both suit
// any skin tint.
#include <cmath>

#include "Garment.h"
#include "Library.h"
#include "Wear.h"

namespace artgen {
namespace {

using namespace fig;

void DrawGloves(cairo_t* cr, int i) {
  const uint32_t col[6] = {0xffffff, 0xff8fab, 0x3a2f45, 0xa8d8ff, 0xffe29a, 0xc9b6ff};
  const Rgb c = Hex(col[i]);
  const double t0 = i == 2 ? 0.45 : (i == 5 ? 0.7 : 0.86);  // opera gloves reach the elbow
  for (int s = -1; s <= 1; s += 2) {
    auto shape = [&] {
      TaperPath(cr, Sub(ArmLine(s), t0, 1.0), 36, 34, false);
      HandPath(cr, s, 4);
    };
    Cloth(cr, shape, {c, c, i == 4 ? Print::Dots : Print::Plain, false}, kHandY - 120, kHandY + 30);
    const Pt top = Along(ArmLine(s), t0);
    if (i == 1 || i == 3) {  // fluffy cuff
      for (int k = 0; k < 5; ++k) Ellipse(cr, top.x - 20 + k * 10, top.y, 9, 9);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(Grey(0.95)), 1.6);
    } else {
      cairo_move_to(cr, top.x - 20, top.y);
      cairo_line_to(cr, top.x + 20, top.y);
      StrokeColor(cr, InkOf(c), 4);
    }
    if (i == 0 || i == 2 || i == 5) {  // a bow (or a gem for the dark opera gloves) on the cuff
      if (i == 2) Gem(cr, top.x, top.y + 12, 8, Hex(0xc9b6ff));
      else Bow(cr, top.x, top.y + 6, 10, i == 0 ? Hex(0xff8fab) : Hex(0x8a6cff));
    }
    if (i == 4) Stitch(cr, [&] { cairo_arc(cr, kCx + s * kHandDx, kHandY + 2, 12, 0.2, M_PI - 0.2); }, InkOf(c), 1.8);
    if (i == 3) {  // paw pads
      Ellipse(cr, kCx + s * kHandDx, kHandY + 6, 9, 7);
      FillColor(cr, Hex(0xff9ab8));
    }
  }
}

void DrawWristwear(cairo_t* cr, int i, bool premium) {
  const auto& pal = premium ? Brights() : Pastels();
  const Rgb c = pal[static_cast<size_t>(i * 7) % pal.size()];
  const Rgb gold = Hex(0xffd45c), ink = InkOf(c);
  const int kind = i % 8;
  for (int s = -1; s <= 1; s += 2) {
    if (premium && i >= 10 && s == -1) continue;  // some premium pieces on one hand only
    const Pt w = Along(ArmLine(s), 0.93);
    switch (kind) {
      case 0:  // bangle
        RoundRect(cr, w.x - 24, w.y - 8, 48, 16, 8);
        LinearV(cr, w.y - 8, Mix(c, Grey(1), 0.5), w.y + 8, c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
        break;
      case 1:  // beads
        for (int k = 0; k < 5; ++k) {
          Ellipse(cr, w.x - 20 + k * 10, w.y + (k % 2) * 2, 7, 7);
          SetColor(cr, pal[static_cast<size_t>(k + i) % pal.size()]);
          cairo_fill_preserve(cr);
          StrokeColor(cr, ink, 1.6);
        }
        break;
      case 2:  // watch
        RoundRect(cr, w.x - 22, w.y - 6, 44, 12, 5);
        FillColor(cr, c);
        Ellipse(cr, w.x, w.y, 12, 12);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
        break;
      case 3:  // scrunchie
        for (int k = 0; k < 6; ++k) Ellipse(cr, w.x - 22 + k * 9, w.y + (k % 2 ? -3 : 3), 9, 10);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 2);
        break;
      case 4: {  // wrist bow
        const double x = w.x + s * 6, y = w.y;
        for (int k = -1; k <= 1; k += 2) {
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + k * 22, y - 12);
          cairo_line_to(cr, x + k * 22, y + 12);
          cairo_close_path(cr);
        }
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 2.4);
        break;
      }
      case 5:  // ring on the hand
        Ellipse(cr, kCx + s * kHandDx, kHandY + 4, 8, 5);
        StrokeColor(cr, gold, 4);
        Ellipse(cr, kCx + s * kHandDx, kHandY - 2, 5, 5);
        FillColor(cr, c);
        break;
      case 6:  // sweatband
        RoundRect(cr, w.x - 26, w.y - 14, 52, 26, 8);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
        cairo_move_to(cr, w.x - 24, w.y);
        cairo_line_to(cr, w.x + 24, w.y);
        StrokeColor(cr, Grey(1), 4);
        break;
      default:  // cat-paw mitt over the hand
        Ellipse(cr, kCx + s * kHandDx, kHandY, 28, 30);
        SetColor(cr, c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
        Ellipse(cr, kCx + s * kHandDx, kHandY + 8, 10, 8);
        FillColor(cr, Hex(0xff9ab8));
        for (int k = -1; k <= 1; ++k) {
          Ellipse(cr, kCx + s * kHandDx + k * 11, kHandY - 12, 5, 5);
          FillColor(cr, Hex(0xff9ab8));
        }
        break;
    }
    if (premium) {  // charms and sparkle
      Star(cr, w.x + s * 18, w.y + 20, 10, 4.5, 5, 0);
      LinearV(cr, w.y + 10, Hex(0xfff6c0), w.y + 30, gold);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(gold), 2);
      if (i >= 8) {
        Heart(cr, w.x - s * 16, w.y + 20, 8);
        SetColor(cr, Hex(0xff5d8f));
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(Hex(0xff5d8f)), 2);
      }
    }
  }
}

}  // namespace

void AddHandwear(Library& lib) {
  lib.AddSet("Sprites/guantes", "guantes", 6, kFrame, kFrame, [](cairo_t* cr, int i) { DrawGloves(cr, i); });
  lib.AddSet("Sprites/manos", "manos", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawWristwear(cr, i, false); });
  lib.AddSet("Sprites/manos", "manosCompra", 20, kFrame, kFrame, [](cairo_t* cr, int i) { DrawWristwear(cr, i, true); });
}

}  // namespace artgen
