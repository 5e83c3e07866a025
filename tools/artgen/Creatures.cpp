// alas (wings behind the back), cola (tails, drawn in Tails.cpp) and animal
// (a small pet standing beside the character).
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Library.h"
#include "Tails.h"

namespace artgen {
namespace {

using namespace fig;

// Butterfly and fairy wings (kinds 2 and 3): a fore lobe rising out and a
// hind lobe hanging out below it, both narrowing to a point at the root on
// the back. Direction (radians, for the right side), length and half width.
struct Lobe {
  double a, len, w;
};
Lobe LobeOf(int kind, bool hind) {
  const double k = kind == 3 ? 0.8 : 1.0;
  return hind ? Lobe{0.65, 250 * k, 95 * k} : Lobe{-0.62, 420 * k, 150 * k};
}
// Where a lobe's spot sits, most of the way out.
Pt LobeSpot(int kind, int s, bool hind) {
  // This repeats the root and angle used by LobePath at 62% of the length, so the two must change
  // together. It has no span argument and matches only a wing drawn at span 1. For kind 2 on the
  // right, the fore spot is about 252 px out from kCx at y 429.
  const Lobe l = LobeOf(kind, hind);
  return {kCx + s * 40 + s * std::cos(l.a) * l.len * 0.62, 580 + std::sin(l.a) * l.len * 0.62};
}
void LobePath(int kind, int s, bool hind, double span, cairo_t* cr) {
  const Lobe l = LobeOf(kind, hind);
  cairo_save(cr);
  cairo_translate(cr, kCx + s * 40, 580);
  // Because the scale is set before the rotation, points are rotated first and mirrored
  // afterwards, so one angle serves both sides. The restore at the end brings back the matrix but
  // keeps the path, which leaves the caller free to stroke it with an even line.
  cairo_scale(cr, s * span, 1.0);
  cairo_rotate(cr, l.a);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, l.len * 0.4, -l.w * 1.0, l.len * 1.1, -l.w * 1.2, l.len, 0);
  cairo_curve_to(cr, l.len * 1.1, l.w * 1.2, l.len * 0.4, l.w * 1.0, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Wing kinds: 0 angel, 1 bat, 2 butterfly, 3 fairy, 4 dragon, 5 small round, 6 crystal, 7 leaf.
void WingShape(cairo_t* cr, int kind, int s, double span) {
  const double x0 = kCx + s * 40, y0 = 580;
  cairo_new_sub_path(cr);
  switch (kind) {
    case 0:
    case 5: {
      // The small round wings are short but still reach well past the long
      // back hair, which covers about 240 px either side of the spine.
      const double k = kind == 5 ? 0.55 : 1.0, kx = kind == 5 ? 0.78 : 1.0;
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x0 + s * 120 * kx * span, y0 - 260 * k, x0 + s * 380 * kx * span, y0 - 280 * k,
                     x0 + s * 420 * kx * span, y0 - 180 * k);
      for (int q = 0; q < 4; ++q) {
        const double t = (q + 1) / 4.0;
        cairo_curve_to(cr, x0 + s * (420 - 60 * t) * kx * span, y0 - (180 - 200 * t) * k,
                       x0 + s * (380 - 120 * t) * kx * span, y0 - (140 - 230 * t) * k,
                       x0 + s * (400 - 300 * t) * kx * span, y0 + (40 + 30 * t) * k);
      }
      cairo_close_path(cr);
      break;
    }
    case 1:
    case 4:
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x0 + s * 180 * span, y0 - 240);
      cairo_line_to(cr, x0 + s * 420 * span, y0 - 200);
      for (int q = 0; q < 3; ++q) {
        const double xa = x0 + s * (420 - q * 110) * span, xb = x0 + s * (310 - q * 110) * span;
        cairo_curve_to(cr, xa - s * 20, y0 - 80, xb + s * 30, y0 - 70, xb, y0 - (kind == 4 ? 30 : 60) + q * 10);
      }
      cairo_close_path(cr);
      break;
    case 2:
    case 3: {
      LobePath(kind, s, false, span, cr);
      LobePath(kind, s, true, span, cr);
      break;
    }
    case 6:
      for (int q = 0; q < 3; ++q) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x0 + s * (260 + q * 70) * span, y0 - 260 + q * 110);
        cairo_line_to(cr, x0 + s * (200 + q * 60) * span, y0 - 130 + q * 110);
        cairo_close_path(cr);
      }
      break;
    default:
      cairo_move_to(cr, x0, y0);
      cairo_curve_to(cr, x0 + s * 100 * span, y0 - 300, x0 + s * 380 * span, y0 - 300, x0 + s * 360 * span, y0 - 120);
      cairo_curve_to(cr, x0 + s * 300 * span, y0 + 40, x0 + s * 100 * span, y0 + 60, x0, y0);
      cairo_close_path(cr);
      break;
  }
}

void DrawWings(cairo_t* cr, int kind, Rgb c, Rgb c2, bool premium) {
  const Rgb ink = InkOf(c);
  for (int s = -1; s <= 1; s += 2) {
    cairo_new_path(cr);
    WingShape(cr, kind, s, 1.0);
    StrokeColor(cr, ink, 7);
    cairo_new_path(cr);
    WingShape(cr, kind, s, 1.0);
    Radial(cr, kCx + s * 60, 560, 420, Mix(c, Grey(1), 0.5), premium ? c2 : c);
    cairo_fill(cr);
    cairo_save(cr);
    WingShape(cr, kind, s, 1.0);
    cairo_clip(cr);
    if (kind == 0 || kind == 5) {
      for (int q = 0; q < 4; ++q) {
        cairo_move_to(cr, kCx + s * 60, 580);
        cairo_curve_to(cr, kCx + s * 160, 420 + q * 40, kCx + s * 280, 400 + q * 50, kCx + s * (380 - q * 60),
                       420 + q * 60);
      }
      StrokeColor(cr, ink, 3, 0.6);
    } else if (kind == 2 || kind == 3) {
      const Pt fore = LobeSpot(kind, s, false), hind = LobeSpot(kind, s, true);
      Ellipse(cr, fore.x, fore.y, 50, 40);
      FillColor(cr, premium ? Grey(1) : c2, 0.8);
      Ellipse(cr, hind.x, hind.y, 30, 26);
      FillColor(cr, premium ? Grey(1) : c2, 0.8);
    } else {
      for (int q = 0; q < 3; ++q) {
        cairo_move_to(cr, kCx + s * 60, 580);
        cairo_line_to(cr, kCx + s * (420 - q * 110), 380 + q * 40);
      }
      StrokeColor(cr, ink, 3, 0.6);
    }
    if (premium) {
      for (int q = 0; q < 6; ++q) {
        Rng r("wing" + std::to_string(q * 2 + s));
        Star(cr, kCx + s * r.Uniform(120, 380), r.Uniform(360, 640), r.Uniform(6, 12), 3, 4, 0);
        FillColor(cr, Grey(1));
      }
    }
    cairo_restore(cr);
  }
}

void DrawPet(cairo_t* cr, int kind) {
  const uint32_t col[8] = {0xffc48a, 0xfff6ea, 0xffffff, 0xffe066, 0xc89a6a, 0xffd8b0, 0x9be07a, 0x3a3a50};
  const Rgb c = Hex(col[kind]), ink = InkOf(c);
  const double x = 820, y = 880;
  auto body = [&] {
    Ellipse(cr, x, y + 30, 80, 60);
    Ellipse(cr, x, y - 50, 78, 68);
    switch (kind) {
      case 0:
        for (int s = -1; s <= 1; s += 2) {
          cairo_move_to(cr, x + s * 70, y - 80);
          cairo_line_to(cr, x + s * 60, y - 140);
          cairo_line_to(cr, x + s * 20, y - 110);
          cairo_close_path(cr);
        }
        break;
      case 1:
        for (int s = -1; s <= 1; s += 2) Ellipse(cr, x + s * 76, y - 40, 22, 46);
        break;
      case 2:
        for (int s = -1; s <= 1; s += 2) Ellipse(cr, x + s * 28, y - 150, 20, 56);
        break;
      case 4:
      case 5:
        for (int s = -1; s <= 1; s += 2) Ellipse(cr, x + s * 56, y - 104, 24, 24);
        break;
      case 6:
        for (int s = -1; s <= 1; s += 2) Ellipse(cr, x + s * 40, y - 110, 26, 26);
        break;
      default:
        break;
    }
  };
  cairo_new_path(cr);
  body();
  StrokeColor(cr, ink, 8);
  cairo_new_path(cr);
  body();
  Radial(cr, x - 30, y - 80, 200, Mix(c, Grey(1), 0.4), c);
  cairo_fill(cr);
  if (kind == 7) {  // penguin belly
    Ellipse(cr, x, y + 10, 54, 70);
    FillColor(cr, Grey(1));
  }
  for (int s = -1; s <= 1; s += 2) {
    const double ex = x + s * 30, ey = kind == 6 ? y - 110 : y - 50;
    Ellipse(cr, ex, ey, 9, 12);
    FillColor(cr, Hex(0x2a2035));
    Ellipse(cr, ex - 3, ey - 4, 3.5, 3.5);
    FillColor(cr, Grey(1));
    Ellipse(cr, x + s * 50, y - 24, 14, 8);
    FillColor(cr, Hex(0xff8fa6), 0.5);
  }
  if (kind == 3 || kind == 7) {
    cairo_move_to(cr, x - 12, y - 30);
    cairo_line_to(cr, x + 12, y - 30);
    cairo_line_to(cr, x, y - 16);
    cairo_close_path(cr);
    FillColor(cr, Hex(0xff9a3c));
  } else {
    Ellipse(cr, x, y - 34, 6, 4);
    FillColor(cr, Hex(0x5a3a45));
    cairo_move_to(cr, x - 10, y - 24);
    cairo_curve_to(cr, x - 5, y - 18, x, y - 20, x, y - 28);
    cairo_curve_to(cr, x, y - 20, x + 5, y - 18, x + 10, y - 24);
    StrokeColor(cr, Hex(0x5a3a45), 2.4);
  }
}

}  // namespace

void AddCreatures(Library& lib) {
  const uint32_t wc[8] = {0xffffff, 0x5b3a70, 0xffb3c7, 0xb5ead7, 0x2f7d6d, 0xfff1c1, 0xa8d8ff, 0x8fd3c1};
  const uint32_t wc2[8] = {0xe0e8ff, 0x3d2a55, 0xff8fab, 0x8fd3c1, 0x1f5a4d, 0xffe29a, 0x7ab8ff, 0x5fb39a};
  lib.AddSet("Sprites/alas", "alas", 8, kFrame, kFrame,
             [=](cairo_t* cr, int i) { DrawWings(cr, i, Hex(wc[i]), Hex(wc2[i]), false); });
  lib.AddSet("Sprites/alas", "alasCompra", 12, kFrame, kFrame, [](cairo_t* cr, int i) {
    DrawWings(cr, (i * 3) % 8, Hsv(i * 30.0, 0.35, 1.0), Hsv(i * 30.0 + 120, 0.6, 0.95), true);
  });
  lib.AddSet("Sprites/cola", "cola", kTailKinds, kFrame, kFrame, [](cairo_t* cr, int i) { DrawTail(cr, i); });
  lib.AddSet("Sprites/animal", "animal", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawPet(cr, i); });
}

}  // namespace artgen
