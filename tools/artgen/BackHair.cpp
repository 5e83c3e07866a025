// cabelloAtras (hair behind the head and body) and the colitas sets (pigtails, drawn in Pigtails.cpp).
#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Library.h"
#include "Pigtails.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

struct Back {
  double len;    // bottom of the hair
  double flare;  // extra half width at the bottom
  int ends;      // 0 pointed locks, 1 blunt, 2 wavy, 3 ponytail, 4 bun, 5 braid, 6 fluffy layers, 7 half-up
  int tips;      // number of tips / scallops
  int extra;     // premium: 0 none, 1 ribbon, 2 gradient tips, 3 beads, 4 second layer, 5 stars
};

Back FreeBack(int i) {
  const Back t[16] = {{720, 20, 0, 7, 0},  {900, 50, 1, 1, 0}, {620, 10, 2, 6, 0}, {560, 0, 3, 1, 0},
                      {520, 0, 4, 1, 0},   {860, 60, 2, 8, 0}, {780, 30, 5, 1, 0}, {660, 40, 6, 5, 0},
                      {960, 30, 0, 9, 0},  {700, 0, 1, 1, 0},  {820, 70, 6, 7, 0}, {600, 30, 7, 5, 0},
                      {940, 80, 2, 10, 0}, {680, 10, 0, 5, 0}, {760, 50, 3, 1, 0}, {880, 20, 7, 8, 0}};
  return t[i];
}

Back PremiumBack(int i) {
  // 7 and 16 share no factor, so indices 0 to 15 visit each free row once in a shuffled order: 0
  // gives row 2, 1 gives row 9, 2 gives row 0.
  Back b = FreeBack((i * 7 + 2) % 16);
  b.extra = 1 + i % 5;
  // The second half of the set is longer and wider. Index 8 picks row 10 (length 940, flare 80):
  // 940 + 60 is capped at 980 and the flare becomes 100.
  b.len = std::min(980.0, b.len + (i >= 8 ? 60 : 0));
  b.flare += i >= 8 ? 20 : 0;
  return b;
}

void MassPath(cairo_t* cr, const Back& b) {
  const double cy = kSkullCy, r = 224;
  // Floor-length hair stops just above the soles, so its tips stay in the frame.
  const double L = std::min(b.len, kSoleY - 26), f = b.flare;
  // The dome stays inside the front hair's crown (radius 214 about figure
  // y 258), so no second outline shows round the top of the head; below the
  // ears the mass widens to its full width.
  const double dome = 208;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - dome, cy);
  cairo_arc(cr, kCx, cy, dome, M_PI, 2 * M_PI);
  cairo_curve_to(cr, kCx + r + 10, cy + 200, kCx + r + f, L - 160, kCx + r + f - 10, L - 20);
  const Pt right{kCx + r + f - 10, L - 20}, left{kCx - r - f + 10, L - 20};
  switch (b.ends) {
    case 1:
      cairo_curve_to(cr, right.x - 60, L + 6, left.x + 60, L + 6, left.x, left.y);
      break;
    case 2:
    case 6:
      Scallops(cr, right, left, b.tips, 46);
      break;
    default: {
      const int n = std::max(3, b.tips);
      for (int k = 0; k < n; ++k) {
        const double t0 = static_cast<double>(k) / n, t1 = static_cast<double>(k + 1) / n;
        const double x0 = right.x + (left.x - right.x) * t0, x1 = right.x + (left.x - right.x) * t1;
        const double tipx = (x0 + x1) / 2 + 8, tipy = L + 10 + (k % 2) * 18;
        cairo_curve_to(cr, x0, right.y + 20, tipx + 10, tipy - 30, tipx, tipy);
        cairo_curve_to(cr, tipx - 6, tipy - 40, x1, right.y + 10, x1, right.y - 14);
      }
      break;
    }
  }
  cairo_curve_to(cr, kCx - r - f, L - 160, kCx - r - 10, cy + 200, kCx - dome, cy);
  cairo_close_path(cr);
}

void DrawBack(cairo_t* cr, const Back& b) {
  std::vector<Shape> shapes;
  const bool shortMass = b.ends == 3 || b.ends == 4;
  Back mass = b;
  if (shortMass) {
    mass.len = 470;
    mass.flare = 0;
    mass.ends = 0;
    mass.tips = 5;
  }
  shapes.push_back([&] { MassPath(cr, mass); });
  if (b.ends == 3) {  // ponytail from the back of the crown, swinging to the viewer's right
    shapes.push_back([&] {
      TaperPath(cr, {{kCx + 120, 120}, {kCx + 270, 180}, {kCx + 300, 360}, {kCx + 260, b.len}}, 110, 26);
    });
  }
  if (b.ends == 4) shapes.push_back([&] { Ellipse(cr, kCx, 70, 92, 80); });

  if (b.extra == 4) {
    Back inner = mass;
    inner.len -= 90;
    inner.flare += 30;
    shapes.push_back([=] { MassPath(cr, inner); });
  }
  const double bottom = b.ends == 3 ? b.len : mass.len;
  Group(cr, shapes, [&] {
    if (b.extra == 2) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 100, 0, bottom);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.95, 0.95);
      cairo_pattern_add_color_stop_rgb(p, 0.5, 0.86, 0.86, 0.86);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.6, 0.6);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
    } else {
      BaseGradient(cr, 80, bottom, Grey(0.9), Grey(0.8));
    }
  });
  // The inside of the hair behind the neck is in shadow: darkest behind the
  // nape and fading out towards the sides and the tips, without an edge (a
  // hard-edged oval here read as a dark stain behind the body).
  cairo_save(cr);
  MassPath(cr, mass);
  cairo_clip(cr);
  {
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, kDeep.r, kDeep.g, kDeep.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0.45, kDeep.r, kDeep.g, kDeep.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, kDeep.r, kDeep.g, kDeep.b, 0);
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, 1.0 / 200, 1.0 / 300);  // user space -> the unit circle
    cairo_matrix_translate(&m, -kCx, -(kSkullCy + 230));
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
  }
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) continue;
    const double x = kCx + k * 62;
    cairo_move_to(cr, x, kSkullCy + 60);
    cairo_curve_to(cr, x + k * 6, kSkullCy + 260, x + k * 14, mass.len - 160, x + k * 18, mass.len - 40);
  }
  StrokeColor(cr, kShade, 3);
  cairo_restore(cr);
  // Light catching the hair down both sides, and a few darker strands.
  for (int s = -1; s <= 1; s += 2) {
    const double x = kCx + s * (196 + mass.flare * 0.4);
    Shine(
        cr, [&] { MassPath(cr, mass); },
        {{x - s * 4, kSkullCy + 150}, {x + s * 4, kSkullCy + 260}, {x + s * 10, mass.len - 150}}, 10, 0.8);
    cairo_save(cr);
    MassPath(cr, mass);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int k = 0; k < 2; ++k) {
      const double xs = x + s * (20 + k * 12);
      cairo_move_to(cr, xs, kSkullCy + 200 + k * 40);
      cairo_curve_to(cr, xs + s * 6, kSkullCy + 320, xs + s * 10, mass.len - 200, xs + s * 12, mass.len - 40);
    }
    StrokeColor(cr, kShade, 2.6);
    cairo_restore(cr);
  }
  if (b.ends == 5) {  // one thick braid over the back, hanging beside the body on the viewer's left
    std::vector<Shape> braid;
    const int n = 9;
    const double y0 = kSkullCy + 170, step = (b.len - y0 - 40) / n;
    for (int k = 0; k < n; ++k) {
      const double y = y0 + k * step, w = 40 - k * 1.6;
      braid.push_back([=] { Ellipse(cr, kCx - 250 + (k % 2 ? 7 : -7), y, w, step * 0.72); });
    }
    braid.push_back([=] { Lock(cr, {kCx - 250, y0 + n * step - 14}, {kCx - 252, y0 + n * step + 50}, 36, 4); });
    const auto fill = [&] { BaseGradient(cr, y0, b.len, Grey(0.92), Grey(0.8)); };
    Group(cr, braid, fill);
    for (int k = 0; k < n; ++k) {
      const double y = y0 + k * step, w = 40 - k * 1.6, x = kCx - 250 + (k % 2 ? 7 : -7);
      const int d = k % 2 ? 1 : -1;
      Volume(cr, braid[static_cast<size_t>(k)], -d * 8.0, -7, fill, kShade, 0.95);
      cairo_move_to(cr, x + d * w * 0.8, y - step * 0.4);
      cairo_curve_to(cr, x + d * w * 0.2, y, x - d * w * 0.1, y + step * 0.2, x - d * w * 0.5, y + step * 0.55);
      StrokeColor(cr, kDeep, 2.4);
    }
    Ellipse(cr, kCx - 250, y0 + n * step - 16, 20, 12);
    SetColor(cr, Grey(0.97));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kLine, 3);
  }
  if (b.ends == 4 || b.ends == 7 || b.extra == 1) {  // ribbon or band
    const double x = b.ends == 4 ? kCx : kCx + 150, y = b.ends == 4 ? 140 : 120;
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + s * 40, y - 50, x + s * 80, y - 10, x + s * 66, y + 24);
      cairo_curve_to(cr, x + s * 50, y + 40, x + s * 14, y + 16, x, y);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 3);
    }
    Ellipse(cr, x, y, 14, 14);
    SetColor(cr, Grey(1));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kLine, 3);
  }
  if (b.extra == 3 || b.extra == 5) {  // beads or star pins on the hair, inside its outline
    for (int k = 0; k < 6; ++k) {
      const double x = kCx + (k % 2 ? 1 : -1) * (204 + b.flare * 0.4), y = 470 + (k / 2) * 90 + (k % 2) * 30;
      if (y > mass.len - 60) break;
      if (b.extra == 3)
        Ellipse(cr, x, y, 11, 11);
      else
        Star(cr, x, y, 16, 7, 5, 0);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.6);
    }
  }
}

}  // namespace

void AddBackHair(Library& lib) {
  lib.AddSet("Sprites/cabelloAtras", "cabelloAtras", 16, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawBack(cr, FreeBack(i)); });
  lib.AddSet("Sprites/cabelloAtras", "cabelloAtrasCompra", 16, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawBack(cr, PremiumBack(i)); });
  lib.AddSet("Sprites/colitas", "colitas", 10, kFrame, kFrame, [](cairo_t* cr, int i) { DrawFreePigtails(cr, i); });
  lib.AddSet("Sprites/colitas", "colitasCompra", 16, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawPremiumPigtails(cr, i); });
}

}  // namespace artgen
