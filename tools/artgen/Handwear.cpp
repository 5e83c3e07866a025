// guantes (gloves over the hands) and manos (things worn on the wrists and
// hands: bracelets, watches, cuffs, rings, mitts, charms). Neither draws
// skin, so both suit any skin tint.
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
    // The thumb and the curled fingers under the fabric.
    cairo_new_path(cr);
    ThumbPath(cr, s, 3);
    StrokeColor(cr, InkOf(c), 2.4);
    const double hx = kCx + s * kHandDx;
    cairo_move_to(cr, hx - s * 4, kHandY + 6);
    cairo_curve_to(cr, hx + s * 4, kHandY + 10, hx + s * 12, kHandY + 10, hx + s * 18, kHandY + 4);
    StrokeColor(cr, InkOf(c), 2, 0.6);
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
      if (i == 2)
        Gem(cr, top.x, top.y + 12, 8, Hex(0xc9b6ff));
      else
        Bow(cr, top.x, top.y + 6, 10, i == 0 ? Hex(0xff8fab) : Hex(0x8a6cff));
    }
    if (i == 4)
      Stitch(
          cr, [&] { cairo_arc(cr, kCx + s * kHandDx, kHandY + 2, 12, 0.2, M_PI - 0.2); }, InkOf(c), 1.8);
    if (i == 3) {  // paw pads
      Ellipse(cr, kCx + s * kHandDx, kHandY + 6, 9, 7);
      FillColor(cr, Hex(0xff9ab8));
    }
  }
}

void Outlined(cairo_t* cr, Rgb fill, Rgb ink, double w) {
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  StrokeColor(cr, ink, w);
}

// One wrist piece of kind `kind` at wrist `w` (s: side), colour c. Free
// pieces use kinds 0-7 (bangles, beads, watch, scrunchie, bow, hand chain,
// sweatband, paw mitt); premium pieces 0-7 are those in bright colours with
// a gold charm, premium 8-19 kinds of their own.
void WristPiece(cairo_t* cr, int kind, Pt w, int s, Rgb c, const std::vector<Rgb>& pal) {
  const Rgb gold = Hex(0xffd45c), silver = Hex(0xdfe4ee), ink = InkOf(c);
  const double hx = kCx + s * kHandDx, hy = kHandY;
  switch (kind) {
    case 0:  // three stacked bangles
      for (int k = 0; k < 3; ++k) {
        RoundRect(cr, w.x - 27, w.y - 20 + k * 13, 54, 11, 5.5);
        LinearV(cr, w.y - 20 + k * 13, Mix(c, Grey(1), 0.55), w.y - 9 + k * 13, k == 1 ? gold : c);
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 2.4);
      }
      break;
    case 1:  // big round beads in many colours
      for (int k = 0; k < 5; ++k) {
        Ellipse(cr, w.x - 24 + k * 12, w.y + (k % 2) * 3, 9, 9);
        Outlined(cr, pal[static_cast<size_t>(k * 3 + 1) % pal.size()], ink, 2);
        Ellipse(cr, w.x - 27 + k * 12, w.y - 3 + (k % 2) * 3, 2.5, 2.5);
        FillColor(cr, Grey(1), 0.9);
      }
      break;
    case 2:  // watch: strap, round face with hands
      RoundRect(cr, w.x - 28, w.y - 9, 56, 18, 6);
      Outlined(cr, c, ink, 2.4);
      Ellipse(cr, w.x, w.y, 17, 17);
      Outlined(cr, Grey(1), Grey(0.3), 4);
      cairo_move_to(cr, w.x, w.y);
      cairo_line_to(cr, w.x, w.y - 11);
      cairo_move_to(cr, w.x, w.y);
      cairo_line_to(cr, w.x + 8, w.y + 3);
      StrokeColor(cr, Grey(0.2), 2.5);
      break;
    case 3:  // puffy scrunchie
      for (int k = 0; k < 6; ++k) Ellipse(cr, w.x - 26 + k * 10.5, w.y + (k % 2 ? -4 : 4), 11, 13);
      Outlined(cr, c, ink, 2.2);
      for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, w.x - 21 + k * 10.5, w.y - 10);
        cairo_line_to(cr, w.x - 21 + k * 10.5, w.y + 10);
      }
      StrokeColor(cr, ink, 1.5, 0.6);
      break;
    case 4: {  // big ribbon bow with tails
      const double x = w.x + s * 4, y = w.y;
      for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + k * 30, y - 18);
        cairo_line_to(cr, x + k * 30, y + 16);
        cairo_close_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + k * 14, y + 36);
        cairo_line_to(cr, x + k * 4, y + 38);
        cairo_close_path(cr);
      }
      Outlined(cr, c, ink, 2.4);
      Ellipse(cr, x, y, 7, 8);
      Outlined(cr, Mix(c, Grey(0), 0.15), ink, 2);
      break;
    }
    case 5:  // hand chain: a fine bracelet, chains over the back of the hand to a jewelled ring
      Ellipse(cr, w.x, w.y, 26, 7);
      StrokeColor(cr, gold, 4);
      for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, w.x + k * 20, w.y + 4);
        cairo_curve_to(cr, w.x + k * 16, w.y + 20, hx + k * 10, hy - 14, hx, hy - 4);
      }
      StrokeColor(cr, gold, 2.6);
      Gem(cr, hx, hy - 4, 9, c);
      Ellipse(cr, hx, hy + 12, 8, 4.5);
      StrokeColor(cr, gold, 3.5);
      break;
    case 6:  // striped sweatband
      RoundRect(cr, w.x - 29, w.y - 18, 58, 34, 9);
      Outlined(cr, c, ink, 2.6);
      for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, w.x - 27, w.y + k * 7);
        cairo_line_to(cr, w.x + 27, w.y + k * 7);
      }
      StrokeColor(cr, Grey(1), 4.5);
      break;
    case 7:  // cat-paw mitt over the hand
      Ellipse(cr, hx, hy, 31, 33);
      Outlined(cr, c, ink, 3);
      Ellipse(cr, hx, hy + 9, 11, 9);
      FillColor(cr, Hex(0xff9ab8));
      for (int k = -1; k <= 1; ++k) Ellipse(cr, hx + k * 12, hy - 13 + std::abs(k) * 3, 5.5, 5.5);
      FillColor(cr, Hex(0xff9ab8));
      break;
    case 8:  // studded leather cuff
      RoundRect(cr, w.x - 28, w.y - 26, 56, 44, 8);
      Outlined(cr, Hex(0x2f2a3a), Grey(0.1), 2.6);
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) {
          Star(cr, w.x - 18 + k * 12, w.y - 14 + r * 20, 6, 2.5, 4, 45);
          Outlined(cr, silver, Grey(0.35), 1.2);
        }
      break;
    case 9: {  // charm bracelet: a gold chain with heart, star and moon charms
      for (int k = 0; k < 7; ++k) {
        Ellipse(cr, w.x - 27 + k * 9, w.y - 10, 5.5, 4);
        StrokeColor(cr, gold, 2.6);
      }
      Heart(cr, w.x - 16, w.y + 8, 10);
      Outlined(cr, Hex(0xff5d8f), InkOf(Hex(0xff5d8f)), 1.6);
      Star(cr, w.x + 2, w.y + 10, 10, 4.5, 5, 0);
      Outlined(cr, gold, InkOf(gold), 1.6);
      cairo_arc(cr, w.x + 20, w.y + 8, 8, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, w.x + 24, w.y + 6, 7, 2 * M_PI, 0);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      Outlined(cr, silver, Grey(0.4), 1.4);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      break;
    }
    case 10:  // double strand of pearls
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 7; ++k) {
          Ellipse(cr, w.x - 27 + k * 9 + r * 4, w.y - 8 + r * 14, 5.5, 5.5);
          Radial(cr, w.x - 29 + k * 9 + r * 4, w.y - 10 + r * 14, 7, Grey(1), Hex(0xf1e4f0));
          cairo_fill_preserve(cr);
          StrokeColor(cr, Hex(0xb8a9b8), 1.2);
        }
      break;
    case 11: {  // white lace fingerless mitt
      cairo_move_to(cr, w.x - 26, w.y - 22);
      cairo_line_to(cr, w.x + 26, w.y - 22);
      cairo_line_to(cr, hx + 26, hy - 4);
      cairo_curve_to(cr, hx + 20, hy + 12, hx - 20, hy + 12, hx - 26, hy - 4);
      cairo_close_path(cr);
      Outlined(cr, Grey(1), Grey(0.6), 2.4);
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) Ellipse(cr, w.x - 15 + k * 10 + (r % 2) * 5, w.y - 10 + r * 14, 3.5, 3.5);
      FillColor(cr, Grey(0.72));
      for (int k = 0; k < 6; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w.x - 25 + k * 10, w.y - 22, 5, M_PI, 2 * M_PI);
      }
      StrokeColor(cr, Grey(0.6), 2);
      break;
    }
    case 12:  // braided friendship bracelet: three zigzag strands
      for (int r = 0; r < 3; ++r) {
        cairo_move_to(cr, w.x - 27, w.y - 10 + r * 8);
        for (int k = 1; k <= 9; ++k) cairo_line_to(cr, w.x - 27 + k * 6, w.y - 10 + r * 8 + (k % 2 ? -4 : 0));
        StrokeColor(cr, pal[static_cast<size_t>(r * 5 + 2) % pal.size()], 5);
      }
      cairo_move_to(cr, w.x + s * 26, w.y + 8);
      cairo_line_to(cr, w.x + s * 32, w.y + 26);
      StrokeColor(cr, c, 3);
      break;
    case 13: {  // ribbon wound up the forearm
      const Pt a = Along(ArmLine(s), 0.72);
      for (int k = 0; k < 4; ++k) {
        const double t = k / 4.0, y = w.y - (w.y - a.y) * t, x = w.x + (a.x - w.x) * t;
        cairo_move_to(cr, x - 24, y + 8);
        cairo_curve_to(cr, x - 8, y - 10, x + 8, y - 14, x + 24, y - 6);
        cairo_line_to(cr, x + 24, y + 4);
        cairo_curve_to(cr, x + 8, y - 4, x - 8, y, x - 24, y + 18);
        cairo_close_path(cr);
      }
      Outlined(cr, c, ink, 2);
      break;
    }
    case 14:  // wide gold cuff with a big gem
      RoundRect(cr, w.x - 28, w.y - 24, 56, 40, 10);
      LinearV(cr, w.y - 24, Hex(0xfff2b0), w.y + 16, Hex(0xd99a2b));
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(gold), 2.6);
      Gem(cr, w.x, w.y - 4, 12, c);
      break;
    case 15:  // digital watch: square face with a screen
      RoundRect(cr, w.x - 26, w.y - 8, 52, 16, 6);
      Outlined(cr, Grey(0.25), Grey(0.1), 2);
      RoundRect(cr, w.x - 16, w.y - 16, 32, 30, 7);
      Outlined(cr, c, ink, 2.6);
      RoundRect(cr, w.x - 10, w.y - 10, 20, 16, 3);
      Outlined(cr, Hex(0xc8f7e0), Grey(0.2), 1.6);
      cairo_move_to(cr, w.x - 6, w.y - 2);
      cairo_line_to(cr, w.x + 6, w.y - 2);
      StrokeColor(cr, Grey(0.2), 2);
      break;
    case 16:  // corsage: a band with a big flower
      RoundRect(cr, w.x - 26, w.y - 5, 52, 10, 5);
      Outlined(cr, Hex(0x8fd3a0), InkOf(Hex(0x8fd3a0)), 2);
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        Ellipse(cr, w.x + std::cos(a) * 12, w.y - 8 + std::sin(a) * 12, 10, 10);
      }
      Outlined(cr, c, ink, 2);
      Ellipse(cr, w.x, w.y - 8, 7, 7);
      Outlined(cr, gold, InkOf(gold), 1.6);
      break;
    case 17:  // band with a golden bell
      RoundRect(cr, w.x - 27, w.y - 12, 54, 14, 6);
      Outlined(cr, c, ink, 2.2);
      cairo_move_to(cr, w.x - 13, w.y + 22);
      cairo_curve_to(cr, w.x - 13, w.y, w.x + 13, w.y, w.x + 13, w.y + 22);
      cairo_close_path(cr);
      Outlined(cr, gold, InkOf(gold), 2);
      Ellipse(cr, w.x, w.y + 22, 4, 4);
      FillColor(cr, InkOf(gold));
      break;
    case 18:  // cuff hung with feathers
      RoundRect(cr, w.x - 27, w.y - 14, 54, 14, 5);
      Outlined(cr, Hex(0x8a5a3c), InkOf(Hex(0x8a5a3c)), 2);
      for (int k = -1; k <= 1; ++k) {
        const double x = w.x + k * 16;
        cairo_move_to(cr, x, w.y);
        cairo_curve_to(cr, x - 10, w.y + 14, x - 6, w.y + 32, x + k * 4, w.y + 40);
        cairo_curve_to(cr, x + 8, w.y + 28, x + 8, w.y + 12, x, w.y);
        Outlined(cr, pal[static_cast<size_t>(k + 4) % pal.size()], ink, 1.6);
      }
      break;
    default:  // chunky chain with a heart padlock
      for (int k = 0; k < 5; ++k) {
        Ellipse(cr, w.x - 24 + k * 12, w.y - 8, 8, 5.5);
        StrokeColor(cr, silver, 4);
        Ellipse(cr, w.x - 24 + k * 12, w.y - 8, 8, 5.5);
        StrokeColor(cr, Grey(0.45), 1.2);
      }
      cairo_arc(cr, w.x, w.y + 4, 7, M_PI, 2 * M_PI);
      StrokeColor(cr, silver, 3.5);
      Heart(cr, w.x, w.y + 14, 16);
      Outlined(cr, c, ink, 2);
      Ellipse(cr, w.x, w.y + 14, 2.5, 3.5);
      FillColor(cr, ink);
      break;
  }
}

void DrawWristwear(cairo_t* cr, int i, bool premium) {
  const auto& pal = premium ? Brights() : Pastels();
  const Rgb c = pal[static_cast<size_t>(i * 7) % pal.size()];
  const Rgb gold = Hex(0xffd45c);
  const int kind = premium ? i : i % 8;
  for (int s = -1; s <= 1; s += 2) {
    if (premium && i >= 10 && s == -1) continue;  // some premium pieces on one hand only
    const Pt w = Along(ArmLine(s), 0.93);
    WristPiece(cr, kind, w, s, c, pal);
    if (premium && i < 8) {  // the free kinds with a gold star charm
      Star(cr, w.x + s * 22, w.y + 24, 11, 5, 5, 0);
      LinearV(cr, w.y + 13, Hex(0xfff6c0), w.y + 35, gold);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(gold), 2);
    }
  }
}

}  // namespace

void AddHandwear(Library& lib) {
  lib.AddSet("Sprites/guantes", "guantes", 6, kFrame, kFrame, [](cairo_t* cr, int i) { DrawGloves(cr, i); });
  lib.AddSet("Sprites/manos", "manos", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawWristwear(cr, i, false); });
  lib.AddSet("Sprites/manos", "manosCompra", 20, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawWristwear(cr, i, true); });
}

}  // namespace artgen
