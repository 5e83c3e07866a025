// lentes (glasses), collar (necklaces) and adorno (ornaments: halos,
// floating sparkles, hair jewels).
#include <cmath>

#include "Figure.h"
#include "Garment.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;

void Lens(cairo_t* cr, int shape, double x, double y, double r) {
  switch (shape) {
    case 0:
      Ellipse(cr, x, y, r, r);
      break;
    case 1:
      RoundRect(cr, x - r * 1.1, y - r * 0.8, r * 2.2, r * 1.6, 12);
      break;
    case 2:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x - r, y - r * 0.5);
      cairo_curve_to(cr, x - r * 0.3, y - r * 0.8, x + r * 0.6, y - r * 0.9, x + r * 1.15, y - r * 0.95);
      cairo_curve_to(cr, x + r, y + r * 0.6, x + r * 0.2, y + r * 0.8, x - r * 0.4, y + r * 0.7);
      cairo_curve_to(cr, x - r, y + r * 0.5, x - r * 1.1, y, x - r, y - r * 0.5);
      cairo_close_path(cr);
      break;
    case 3:
      Heart(cr, x, y + 4, r * 0.95);
      break;
    case 4:
      Star(cr, x, y, r * 1.15, r * 0.6, 5, 0);
      break;
    default:
      Ellipse(cr, x, y, r * 1.1, r * 0.7);
      break;
  }
}

void DrawGlasses(cairo_t* cr, int i, bool premium) {
  // The offset gives a premium pair another shape than the plain pair of the same index: i = 0 to
  // 7 yields 2, 3, 4, 5, 0, 1, 2, 3 instead of 0, 1, 2, 3, 4, 5, 0, 1.
  const int shape = premium ? (i + 2) % 6 : i % 6;
  const uint32_t frames[8] = {0x3a2f45, 0xff5d8f, 0x8a5a3c, 0xe84a5f, 0xffc93c, 0x4aa8ff, 0x8a6cff, 0x2ec4a0};
  // Plain pairs index the table directly, so i must stay below 8; AddAccessories registers eight
  // frames. Adding frames needs more colours here.
  const Rgb frame = premium ? Hex(0xffd45c) : Hex(frames[i]);
  const bool tinted = i >= 3 || premium;
  // Steps of 45 degrees spread eight premium pairs over the whole hue circle, from 0 to 315,
  // without a repeat.
  const Rgb lens = premium ? Hsv(i * 45.0, 0.5, 1.0) : Hex(0x9fd0ff);
  const double r = 56;
  for (int s = -1; s <= 1; s += 2) {
    const double x = EyeX(s), y = kEyeY + 4;
    cairo_save(cr);
    if (s == -1 && shape == 2) {
      // Together with the scale this maps a point p to 2x - p, a reflection about the lens's own
      // centre: the corner at x + 1.15 r lands at x - 1.15 r while the centre stays put.
      cairo_translate(cr, 2 * x, 0);
      cairo_scale(cr, -1, 1);
    }
    Lens(cr, shape, x, y, r);
    if (premium) {
      LinearV(cr, y - r, Mix(lens, Grey(1), 0.5), y + r, lens, 0.55);
      cairo_fill_preserve(cr);
    } else {
      SetColor(cr, lens, tinted ? 0.45 : 0.18);
      cairo_fill_preserve(cr);
    }
    StrokeColor(cr, frame, i == 6 ? 5 : 8);
    Lens(cr, shape, x, y, r);
    cairo_restore(cr);
    // cairo_restore brings back the transform but not the path, so the outline must be dropped or
    // the next stroke would include it.
    cairo_new_path(cr);
    // Drawn after the restore, so the glint sits at the upper left of both lenses, even when the
    // left one was mirrored.
    cairo_move_to(cr, x - 26, y - 30);
    cairo_line_to(cr, x - 8, y - 40);
    StrokeColor(cr, Grey(1), 5, 0.8);
    cairo_move_to(cr, x + s * r, y - 10);
    cairo_line_to(cr, kCx + s * 196, y - 20);
    StrokeColor(cr, frame, 6);
  }
  cairo_move_to(cr, kCx - 30, kEyeY - 6);
  cairo_curve_to(cr, kCx - 12, kEyeY - 20, kCx + 12, kEyeY - 20, kCx + 30, kEyeY - 6);
  StrokeColor(cr, frame, 6);
  if (premium) {
    for (int s = -1; s <= 1; s += 2) {
      Star(cr, EyeX(s) + s * 54, kEyeY - 44, 12, 5, 4, 0);
      FillColor(cr, Grey(1));
      // The gem takes the hue opposite the lens: for i = 3 the lens is at 135 degrees and the gem
      // at 315.
      Gem(cr, EyeX(s) + s * (r - 4), kEyeY - 6, 8, Hsv(i * 45.0 + 180, 0.6, 1.0));
    }
    Gem(cr, kCx, kEyeY - 20, 7, Hsv(i * 45.0, 0.6, 1.0));
    if (i % 2) {  // a beaded glasses chain hanging from the temples
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 7; ++k) {
          // t runs from 0 to 1 over seven beads. The sine term is zero at both ends and lowers the
          // middle by 10: the bead at k = 3 sits at kEyeY + 58, where a straight run would give
          // kEyeY + 48.
          const double t = k / 6.0;
          Ellipse(cr, kCx + s * (190 - t * 10), kEyeY - 12 + t * 120 + std::sin(t * M_PI) * 10, 4, 4);
          SetColor(cr, k % 2 ? frame : Mix(lens, Grey(1), 0.4));
          cairo_fill_preserve(cr);
          StrokeColor(cr, InkOf(frame), 1.2);
        }
    }
  }
}

void DrawNecklace(cairo_t* cr, int i, bool premium) {
  const Rgb gold = Hex(0xffd45c), silver = Hex(0xdfe6f2);
  const auto& pal = premium ? Brights() : Pastels();
  const Rgb c = pal[static_cast<size_t>(i * 7) % pal.size()];
  const int kind = i % 8;
  const double y = kNeckBottom - 6;
  auto chain = [&](Rgb col, double w) {
    cairo_move_to(cr, kCx - 46, y - 14);
    cairo_curve_to(cr, kCx - 36, y + 34, kCx + 36, y + 34, kCx + 46, y - 14);
    StrokeColor(cr, InkOf(col), w + 3);
    cairo_move_to(cr, kCx - 46, y - 14);
    cairo_curve_to(cr, kCx - 36, y + 34, kCx + 36, y + 34, kCx + 46, y - 14);
    StrokeColor(cr, col, w);
  };
  const double py = y + 26;
  switch (kind) {
    case 0:
      chain(gold, 3);
      Heart(cr, kCx, py + 10, 13);
      break;
    case 1:  // choker with bell
      RoundRect(cr, kCx - kNeckHalf - 2, kNeckTop + 70, (kNeckHalf + 2) * 2, 14, 6);
      SetColor(cr, c);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(c), 2.5);
      Ellipse(cr, kCx, kNeckTop + 96, 11, 11);
      break;
    case 2:  // pearls
      for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0, a = M_PI * (0.05 + 0.9 * t);
        Ellipse(cr, kCx - std::cos(a) * 46, y - 14 + std::sin(a) * 36, 6, 6);
      }
      SetColor(cr, Grey(0.98));
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(Grey(0.9)), 1.6);
      break;
    case 3:
      chain(silver, 3);
      Star(cr, kCx, py + 8, 16, 7, 5, 0);
      break;
    case 4:
      chain(gold, 3);
      Ellipse(cr, kCx, py + 8, 12, 14);
      break;
    case 5: {  // scarf: wrapped round the neck, dipping in front, knotted, two fringed tails
      Fabric f{c, Grey(1), Print::StripesH, premium};
      auto tail = [&](double x0, double x1, double bx0, double bx1, double by) {
        cairo_move_to(cr, x0, y + 2);
        cairo_line_to(cr, x1, y + 2);
        cairo_curve_to(cr, x1 + 4, y + 30, bx1 + 2, by - 30, bx1, by);
        cairo_line_to(cr, bx0, by);
        cairo_curve_to(cr, bx0 - 2, by - 30, x0 - 2, y + 30, x0, y + 2);
        cairo_close_path(cr);
      };
      Cloth(
          cr, [&] { tail(kCx + 34, kCx + 60, kCx + 50, kCx + 76, y + 64); }, f, y, y + 64);
      Cloth(
          cr,
          [&] {
            cairo_move_to(cr, kCx - 62, y - 30);
            cairo_curve_to(cr, kCx - 40, y - 12, kCx + 40, y - 12, kCx + 62, y - 30);
            cairo_line_to(cr, kCx + 66, y + 2);
            cairo_curve_to(cr, kCx + 40, y + 24, kCx - 40, y + 24, kCx - 66, y + 2);
            cairo_close_path(cr);
          },
          f, y - 30, y + 24);
      Cloth(
          cr, [&] { tail(kCx + 12, kCx + 40, kCx + 10, kCx + 38, y + 92); }, f, y, y + 92);
      Cloth(
          cr, [&] { Ellipse(cr, kCx + 30, y + 8, 17, 13); }, f, y - 6, y + 22);
      // Knit ribs across the wrap and fringes at the tails' ends.
      for (double x = kCx - 50; x <= kCx + 50; x += 12) {
        const double d = (x - kCx) / 62, top = y - 28 + 16 * (1 - d * d);
        cairo_move_to(cr, x, top + 4);
        cairo_line_to(cr, x, top + 22);
      }
      StrokeColor(cr, InkOf(c), 1.6, 0.45);
      for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, kCx + 13 + k * 6, y + 92);
        cairo_line_to(cr, kCx + 12 + k * 6, y + 104);
        cairo_move_to(cr, kCx + 53 + k * 5.5, y + 64);
        cairo_line_to(cr, kCx + 54 + k * 5.5, y + 75);
      }
      StrokeColor(cr, InkOf(c), 3);
      break;
    }
    case 6:
      chain(c, 5);
      Ellipse(cr, kCx, py + 6, 9, 9);
      break;
    default:  // ribbon choker with bow
      RoundRect(cr, kCx - kNeckHalf - 2, kNeckTop + 70, (kNeckHalf + 2) * 2, 12, 6);
      SetColor(cr, c);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(c), 2.5);
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, kCx, kNeckTop + 76);
        cairo_line_to(cr, kCx + s * 22, kNeckTop + 64);
        cairo_line_to(cr, kCx + s * 22, kNeckTop + 90);
        cairo_close_path(cr);
      }
      break;
  }
  if (kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 6 || kind == 7) {
    const Rgb pc = kind == 1 ? gold : (kind == 7 ? c : (premium ? Hsv(i * 40.0, 0.55, 1.0) : c));
    LinearV(cr, py - 10, Mix(pc, Grey(1), 0.5), py + 24, pc);
    cairo_fill_preserve(cr);
    StrokeColor(cr, InkOf(pc), 2.4);
  }
  if (premium) {
    // Gold beads along the chain and a faceted gem drop.
    for (int k = 1; k < 8; ++k) {
      const double t = k / 8.0, a = M_PI * (0.05 + 0.9 * t);
      if (kind == 2 || kind == 5) break;
      Ellipse(cr, kCx - std::cos(a) * 44, y - 12 + std::sin(a) * 33, 3.6, 3.6);
      SetColor(cr, gold);
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xb08a20), 1.2);
    }
    if (kind != 5) Gem(cr, kCx, py + (kind == 1 || kind == 7 ? 0 : 30), 9, Hsv(i * 37.0, 0.6, 1.0));
    for (int k = 0; k < 3; ++k) {
      Star(cr, kCx - 30 + k * 30, py - 2 + (k % 2) * 10, 5, 2, 4, 0);
      FillColor(cr, Grey(1));
    }
    if (i >= 8) {
      Ellipse(cr, kCx - 40, y + 2, 5, 5);
      Ellipse(cr, kCx + 40, y + 2, 5, 5);
      FillColor(cr, gold);
    }
    if (i >= 14) {
      Star(cr, kCx, py + 36, 8, 3, 4, 45);
      FillColor(cr, Hsv(i * 20.0, 0.4, 1.0));
    }
  }
}

void DrawOrnament(cairo_t* cr, int i) {
  switch (i) {
    case 0:  // halo, floating clear above the crown curls and spikes of every
             // front hair (they reach up to figure y 0), so none of them
             // pokes through it: the layer is drawn over the hair
      Ellipse(cr, kCx, -34, 124, 24);
      StrokeColor(cr, Hex(0xe0a800), 18);
      Ellipse(cr, kCx, -34, 124, 24);
      StrokeColor(cr, Hex(0xffe680), 10);
      Ellipse(cr, kCx - 50, -54, 20, 3.5);
      FillColor(cr, Grey(1), 0.8);
      break;
    case 1:  // sparkles
      for (int k = 0; k < 7; ++k) {
        Rng r("adorno-sparkle" + std::to_string(k));
        const double x = r.Uniform(250, 780), y = r.Uniform(60, 500);
        if (std::fabs(x - kCx) < 200 && y > 90) continue;
        Star(cr, x, y, r.Uniform(14, 26), 5, 4, 0);
        SetColor(cr, Hex(0xfff3a0));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xe0a800), 2);
      }
      break;
    case 2:  // floating hearts
      for (int k = 0; k < 5; ++k) {
        const double x = kCx + (k % 2 ? 1 : -1) * (250 + k * 8), y = 120 + k * 80;
        Heart(cr, x, y, 18 + k * 2);
        SetColor(cr, Hex(0xff7aa0));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xc0406a), 2.4);
      }
      break;
    case 3:  // hair flower
      for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        Ellipse(cr, kCx - 170 + std::cos(a) * 24, 170 + std::sin(a) * 24, 20, 20);
      }
      SetColor(cr, Hex(0xffb3c7));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xc06080), 2.6);
      Ellipse(cr, kCx - 170, 170, 14, 14);
      FillColor(cr, Hex(0xffd45c));
      break;
    case 4:  // music notes
      for (int k = 0; k < 3; ++k) {
        const double x = 760 + k * 40, y = 160 + k * 90;
        Ellipse(cr, x, y, 16, 12);
        FillColor(cr, Hex(0x8a6cff));
        cairo_move_to(cr, x + 14, y);
        cairo_line_to(cr, x + 14, y - 60);
        cairo_line_to(cr, x + 34, y - 44);
        StrokeColor(cr, Hex(0x8a6cff), 5);
      }
      break;
    case 5:  // butterfly pins
      for (int s = -1; s <= 1; s += 2) {
        const double x = kCx + s * 160, y = 150 + (s > 0 ? 20 : 0);
        for (int k = -1; k <= 1; k += 2) {
          Ellipse(cr, x + k * 16, y - 6, 16, 14);
          Ellipse(cr, x + k * 12, y + 12, 10, 9);
        }
        SetColor(cr, Hex(0xa8d8ff));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0x4a7ab0), 2.4);
      }
      break;
    case 6:  // star crown floating
      for (int k = 0; k < 5; ++k) {
        const double a = M_PI * (1.15 + k * 0.175);
        Star(cr, kCx + std::cos(a) * 230, 240 + std::sin(a) * 230, 18, 8, 5, 0);
        SetColor(cr, Hsv(k * 60.0, 0.45, 1.0));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0x8a6a9a), 2.4);
      }
      break;
    default:  // ribbon clip with tails
      for (int s = -1; s <= 1; s += 2) {
        const double x = kCx + 170, y = 140;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * 40, y - 50, x + s * 80, y - 10, x + s * 66, y + 24);
        cairo_curve_to(cr, x + s * 50, y + 40, x + s * 14, y + 16, x, y);
        SetColor(cr, Hex(0xff5d8f));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xa03050), 3);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + s * 30, y + 90);
        StrokeColor(cr, Hex(0xff5d8f), 10);
      }
      break;
  }
}

}  // namespace

void AddAccessories(Library& lib) {
  lib.AddSet("Sprites/lentes", "lentes", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawGlasses(cr, i, false); });
  lib.AddSet("Sprites/lentes", "lentesCompra", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawGlasses(cr, i, true); });
  lib.AddSet("Sprites/collar", "collar", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawNecklace(cr, i, false); });
  lib.AddSet("Sprites/collar", "collarCompra", 20, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawNecklace(cr, i, true); });
  lib.AddSet("Sprites/adorno", "adorno", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawOrnament(cr, i); });
}

}  // namespace artgen
