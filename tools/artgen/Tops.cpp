// camiseta: the main outfit piece. Every top comes with a matching short
// bottom (shorts or a skirt) so that a character wearing only a top still
// looks dressed; trousers (pantalones) sit under it and show on the legs.
#include <cmath>

#include "Garment.h"
#include "Library.h"
#include "Wear.h"

namespace artgen {
namespace {

using namespace fig;

struct Top {
  int neck;    // 0 crew, 1 V, 2 sailor, 3 hoodie, 4 round collar, 5 boat, 6 turtleneck, 7 shirt and tie
  int sleeve;  // 0 short, 1 long, 2 puff, 3 sleeveless
  int bottom;  // 0 shorts, 1 A-line skirt, 2 pleated skirt, 3 long tunic over shorts
  Fabric body, lower;
  int deco;  // premium: 0 none, 1 bow, 2 buttons and trim, 3 lace hem, 4 emblem star, 5 heart pocket, 6 gold trim, 7
             // frills
  int trim;  // premium, on top of deco: 0 gold edges and a gem, 1 lace and buttons, 2 sash and side bow, 3 stitched
             // pocket and frill hem
};

// Derives the parts from the index by division and remainder at different rates. Plain index 9
// gives neck 9 % 8 = 1 (V), sleeve (4 + 1) % 4 = 1 (long) and bottom 3 % 4 = 3 (tunic). Only the
// index and the premium flag go in, so altering a formula changes the look of tops that already
// have a number.
Top TopFor(int i, bool premium) {
  Top t;
  t.neck = i % 8;
  t.sleeve = (i / 2 + i / 8) % 4;
  // Premium shifts the bottom by one, so the same index gets a different bottom in each set:
  // premium index 9 gives (3 + 1) % 4 = 0, shorts.
  t.bottom = (i / 3 + (premium ? 1 : 0)) % 4;
  // The offset keeps the sets on separate fabric indices: plain tops ask for 0 to 19, premium ones
  // for 40 to 119.
  t.body = FabricFor(i + (premium ? 40 : 0), premium);
  Fabric lower = FabricFor(i * 3 + 5, false);
  lower.base = Mix(lower.base, Hex(0x3d4a7a), (i % 4 == 0) ? 0.6 : 0.15);
  lower.print = (i % 5 == 1) ? Print::Plaid : Print::Plain;
  // Ties the two pieces together by colour, and needs t.body to be set already.
  lower.accent = t.body.base;
  lower.gradient = premium;
  t.lower = lower;
  t.deco = premium ? 1 + (i % 7) : 0;
  t.trim = premium ? (i / 7 + i) % 4 : -1;
  // Comes last so that it replaces the computed parts and both fabrics; deco stays 0 and trim
  // stays -1 from the lines above.
  if (!premium && i == 0) {  // the default outfit: a soft blue sailor top with navy shorts
    t.neck = 2;
    t.sleeve = 0;
    t.bottom = 0;
    t.body = {Hex(0xdff0ff), Hex(0x7fb2ff), Print::Plain, false};
    t.lower = {Hex(0x4b5a8e), Hex(0xffffff), Print::Plain, false};
  }
  return t;
}

// Erases the inside of a shape to transparency. The clear operator removes whatever is painted
// there, lower layers included, so a neckline must be cut after the cloth. The save and restore
// keep that operator from reaching later painting, and the new path drops leftover segments that
// would otherwise be erased as well.
void Cut(cairo_t* cr, const std::function<void()>& shape) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  shape();
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawTop(cairo_t* cr, const Top& t) {
  const double hem = t.bottom == 3 ? 770 : 700;
  // Lower piece first.
  const double lowHem = t.bottom == 0 ? 780 : (t.bottom == 3 ? 790 : 800);
  auto lower = [&] {
    if (t.bottom == 0 || t.bottom == 3)
      wear::Shorts(cr, lowHem, 8);
    else
      wear::Skirt(cr, kWaistY + 10, lowHem, t.bottom == 2 ? 30 : 20, 0);
  };
  Cloth(cr, lower, t.lower, kWaistY, lowHem);
  if (t.bottom == 2) {
    for (int k = -3; k <= 3; ++k) {
      cairo_move_to(cr, kCx + k * 14, kWaistY + 20);
      cairo_line_to(cr, kCx + k * 30, lowHem + 4);
    }
    StrokeColor(cr, InkOf(t.lower.base), 2.4, 0.7);
  }
  // Bodice and sleeves.
  const auto bodice = [&] { wear::Bodice(cr, hem, 8, t.bottom == 3 ? 14 : 4); };
  Cloth(cr, bodice, t.body, kNeckBottom - 20, hem);
  if (t.sleeve != 3) {
    const double len = t.sleeve == 1 ? 0.98 : (t.sleeve == 2 ? 0.32 : 0.42);
    for (int s = -1; s <= 1; s += 2) {
      Cloth(
          cr, [&] { wear::Sleeve(cr, s, len, 4, t.sleeve == 2 ? 18 : 0); }, t.body, kShoulderY, kShoulderY + 200);
      const Pt end = Along(ArmLine(s), len);
      Ellipse(cr, end.x, end.y, 22, 7);
      StrokeColor(cr, InkOf(t.body.base), 3);
    }
  } else {
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx + s * 64, kShoulderY + 4);
      cairo_curve_to(cr, kCx + s * 50, kShoulderY + 40, kCx + s * 54, kShoulderY + 70, kCx + s * 66, kShoulderY + 90);
    }
    StrokeColor(cr, InkOf(t.body.base), 3);
  }
  const Rgb ink = InkOf(t.body.base), acc = t.body.accent;
  const double ny = kNeckBottom - 12;
  switch (t.neck) {
    case 0:
      Ellipse(cr, kCx, ny, 30, 12);
      FillColor(cr, Mix(t.body.base, ink, 0.3));
      Ellipse(cr, kCx, ny - 4, 24, 8);
      Cut(cr, [&] { Ellipse(cr, kCx, ny - 6, 22, 8); });
      break;
    case 1:
      Cut(cr, [&] {
        cairo_move_to(cr, kCx - 28, ny - 10);
        cairo_line_to(cr, kCx + 28, ny - 10);
        cairo_line_to(cr, kCx, ny + 44);
        cairo_close_path(cr);
      });
      cairo_move_to(cr, kCx - 30, ny - 8);
      cairo_line_to(cr, kCx, ny + 46);
      cairo_line_to(cr, kCx + 30, ny - 8);
      StrokeColor(cr, ink, 4);
      break;
    case 2: {
      const Rgb collar = t.deco ? Grey(1) : Mix(acc, Grey(1), 0.2);
      auto shape = [&] {
        cairo_move_to(cr, kCx - 66, kShoulderY + 6);
        cairo_line_to(cr, kCx, ny + 56);
        cairo_line_to(cr, kCx + 66, kShoulderY + 6);
        cairo_curve_to(cr, kCx + 40, ny - 20, kCx - 40, ny - 20, kCx - 66, kShoulderY + 6);
        cairo_close_path(cr);
      };
      cairo_new_path(cr);
      shape();
      SetColor(cr, collar);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(collar), 3);
      cairo_move_to(cr, kCx - 56, kShoulderY + 10);
      cairo_line_to(cr, kCx, ny + 46);
      cairo_line_to(cr, kCx + 56, kShoulderY + 10);
      StrokeColor(cr, acc, 4);
      Cut(cr, [&] {
        cairo_move_to(cr, kCx - 24, ny - 12);
        cairo_line_to(cr, kCx + 24, ny - 12);
        cairo_line_to(cr, kCx, ny + 30);
        cairo_close_path(cr);
      });
      Bow(cr, kCx, ny + 52, 18, t.deco ? Hex(0xff5d8f) : Hex(0xff8fab));
      break;
    }
    case 3:
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, kCx + s * 56, kShoulderY);
        cairo_curve_to(cr, kCx + s * 40, ny + 34, kCx + s * 14, ny + 30, kCx, ny + 24);
        StrokeColor(cr, ink, 12);
        cairo_move_to(cr, kCx + s * 12, ny + 24);
        cairo_line_to(cr, kCx + s * 16, ny + 90);
        StrokeColor(cr, acc, 4);
        Ellipse(cr, kCx + s * 16, ny + 92, 5, 6);
        FillColor(cr, acc);
      }
      cairo_rectangle(cr, kCx - 42, 640, 84, 40);
      StrokeColor(cr, ink, 3, 0.7);
      break;
    case 4:
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, kCx, ny);
        cairo_curve_to(cr, kCx + s * 30, ny - 8, kCx + s * 64, ny + 6, kCx + s * 52, ny + 30);
        cairo_curve_to(cr, kCx + s * 40, ny + 46, kCx + s * 8, ny + 36, kCx, ny);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
      }
      break;
    case 5:
      Cut(cr, [&] { Ellipse(cr, kCx, ny - 6, 56, 16); });
      Ellipse(cr, kCx, ny - 6, 56, 16);
      cairo_new_path(cr);
      cairo_arc(cr, kCx, ny - 6, 56, 0.2, M_PI - 0.2);
      StrokeColor(cr, ink, 4);
      break;
    case 6:
      Cloth(
          cr, [&] { RoundRect(cr, kCx - 30, kNeckTop + 56, 60, 50, 14); }, t.body, kNeckTop + 56, kNeckBottom);
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, kCx + k * 10, kNeckTop + 62);
        cairo_line_to(cr, kCx + k * 10, kNeckTop + 100);
      }
      StrokeColor(cr, ink, 2, 0.5);
      break;
    default:
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, kCx, ny + 6);
        cairo_line_to(cr, kCx + s * 36, ny - 8);
        cairo_line_to(cr, kCx + s * 30, ny + 26);
        cairo_close_path(cr);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 3);
      }
      cairo_move_to(cr, kCx - 8, ny + 10);
      cairo_line_to(cr, kCx + 8, ny + 10);
      cairo_line_to(cr, kCx + 12, ny + 90);
      cairo_line_to(cr, kCx, ny + 104);
      cairo_line_to(cr, kCx - 12, ny + 90);
      cairo_close_path(cr);
      SetColor(cr, acc);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(acc), 3);
      break;
  }
  // Premium decorations.
  const Rgb gold = Hex(0xffd45c);
  switch (t.deco) {
    case 1:
      Bow(cr, kCx, 600, 22, acc);
      break;
    case 2:
      for (int k = 0; k < 4; ++k) {
        Ellipse(cr, kCx, 590 + k * 26, 6, 6);
        SetColor(cr, gold);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(gold), 2);
      }
      break;
    case 3:
      for (int k = 0; k < 12; ++k) {
        const double x = kCx - kHipHalf - 4 + k * (kHipHalf * 2 + 8) / 11.0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, hem + 4, 9, 0, M_PI);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, ink, 2);
      }
      break;
    case 4:
      Star(cr, kCx, 612, 26, 11, 5, 0);
      LinearV(cr, 586, Hex(0xfff3a8), 638, gold);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(gold), 3);
      break;
    case 5:
      Heart(cr, kCx + 30, 620, 18);
      SetColor(cr, acc);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(acc), 3);
      break;
    case 6:
      cairo_new_path(cr);
      wear::Bodice(cr, hem, 8, t.bottom == 3 ? 14 : 4);
      StrokeColor(cr, gold, 5);
      break;
    case 7:
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 5; ++k) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, kCx + s * (20 + k * 2), 580 + k * 24, 14, s < 0 ? M_PI / 2 : -M_PI / 2,
                    s < 0 ? M_PI * 1.5 : M_PI / 2);
          SetColor(cr, Grey(1));
          cairo_fill_preserve(cr);
          StrokeColor(cr, ink, 2);
        }
      break;
    default:
      break;
  }
  const double lowHalf = t.bottom == 0 || t.bottom == 3 ? kHipHalf + 18 : kHipHalf + 14 + (t.bottom == 2 ? 30 : 20);
  const Rgb lowInk = InkOf(t.lower.base);
  // Every top: a stitched hem and a waistband on the bottom piece.
  Stitch(
      cr,
      [&] {
        cairo_move_to(cr, kCx - kHipHalf - 2, hem - 10);
        cairo_curve_to(cr, kCx - 30, hem - 4, kCx + 30, hem - 4, kCx + kHipHalf + 2, hem - 10);
      },
      ink, 2);
  if (t.bottom != 3) {
    Stitch(
        cr,
        [&] {
          cairo_move_to(cr, kCx - lowHalf + 8, lowHem - 12);
          cairo_line_to(cr, kCx + lowHalf - 8, lowHem - 12);
        },
        Mix(t.lower.base, Grey(1), 0.5), 2);
  }
  if (t.sleeve == 0 || t.sleeve == 1) {  // cuffs in the accent colour
    const double len = t.sleeve == 1 ? 0.98 : 0.42;
    for (int s = -1; s <= 1; s += 2) {
      const auto band = Sub(ArmLine(s), len - 0.07, len);
      const double w = t.sleeve == 1 ? 44 : 46;
      cairo_new_path(cr);
      TaperPath(cr, band, w, w - 2, false);
      SetColor(cr, Mix(acc, Grey(1), 0.35));
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(acc), 2.5);
    }
  }
  if (t.trim < 0) return;
  // Premium trims, on top of the main decoration.
  const Rgb gem = Brights()[static_cast<size_t>(t.deco * 3) % Brights().size()];
  switch (t.trim) {
    case 0:
      GoldEdge(
          cr,
          [&] {
            cairo_move_to(cr, kCx - kHipHalf - 6, hem - 2);
            cairo_curve_to(cr, kCx - 30, hem + 8, kCx + 30, hem + 8, kCx + kHipHalf + 6, hem - 2);
          },
          5);
      GoldEdge(
          cr,
          [&] {
            cairo_move_to(cr, kCx - lowHalf + 4, lowHem - 2);
            cairo_line_to(cr, kCx + lowHalf - 4, lowHem - 2);
          },
          4);
      Gem(cr, kCx, kNeckBottom + 4, 13, gem);
      break;
    case 1:
      if (t.bottom == 0 || t.bottom == 3)
        for (int s = -1; s <= 1; s += 2) Lace(cr, kCx + s * 8, kCx + s * (lowHalf - 6), lowHem - 2, 9, lowInk);
      else
        Lace(cr, kCx - lowHalf + 2, kCx + lowHalf - 2, lowHem - 2, 11, lowInk);
      for (int k = 0; k < 3; ++k) Button(cr, kCx + 40, 600 + k * 30, 6.5, Mix(acc, Grey(1), 0.3));
      break;
    case 2: {
      cairo_move_to(cr, kCx - kWaistHalf - 10, kWaistY - 6);
      cairo_line_to(cr, kCx + kWaistHalf + 10, kWaistY - 6);
      StrokeColor(cr, InkOf(acc), 22);
      cairo_move_to(cr, kCx - kWaistHalf - 10, kWaistY - 6);
      cairo_line_to(cr, kCx + kWaistHalf + 10, kWaistY - 6);
      StrokeColor(cr, acc, 17);
      cairo_move_to(cr, kCx - kWaistHalf - 6, kWaistY - 12);
      cairo_line_to(cr, kCx + kWaistHalf + 6, kWaistY - 12);
      StrokeColor(cr, Mix(acc, Grey(1), 0.5), 2.5, 0.8);
      Bow(cr, kCx + kWaistHalf - 4, kWaistY - 6, 20, acc);
      break;
    }
    default: {
      const auto pocket = [&] { RoundRect(cr, kCx - 58, 628, 40, 36, 8); };
      cairo_new_path(cr);
      pocket();
      SetColor(cr, Mix(t.body.base, acc, 0.35));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 2.5);
      Stitch(
          cr, [&] { RoundRect(cr, kCx - 54, 632, 32, 28, 6); }, Grey(1), 1.8);
      Heart(cr, kCx - 38, 648, 8);
      FillColor(cr, Hex(0xff5d8f));
      // A frilled layer peeking under the bottom piece.
      for (int k = 0; k < 10; ++k) {
        const double x = kCx - lowHalf + 6 + k * (2 * lowHalf - 12) / 9.0;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, lowHem + 2, 10, 0, M_PI);
      }
      SetColor(cr, Mix(acc, Grey(1), 0.55));
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(acc), 1.8);
      break;
    }
  }
}

}  // namespace

void AddTops(Library& lib) {
  lib.AddSet("Sprites/camiseta", "camiseta", 20, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawTop(cr, TopFor(i, false)); });
  lib.AddSet("Sprites/camiseta", "camisetaCompra", 80, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawTop(cr, TopFor(i, true)); });
}

}  // namespace artgen
