// cabelloAtras (hair behind the head and body) and colitas (pigtails).
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

struct Back {
  double len;   // bottom of the hair
  double flare; // extra half width at the bottom
  int ends;     // 0 pointed locks, 1 blunt, 2 wavy, 3 ponytail, 4 bun, 5 braid, 6 fluffy layers, 7 half-up
  int tips;     // number of tips / scallops
  int extra;    // premium: 0 none, 1 ribbon, 2 gradient tips, 3 beads, 4 second layer, 5 stars
};

Back FreeBack(int i) {
  const Back t[16] = {{720, 20, 0, 7, 0}, {900, 50, 1, 1, 0}, {620, 10, 2, 6, 0}, {560, 0, 3, 1, 0},
                      {520, 0, 4, 1, 0},  {860, 60, 2, 8, 0}, {780, 30, 5, 1, 0}, {660, 40, 6, 5, 0},
                      {960, 30, 0, 9, 0}, {700, 0, 1, 1, 0},  {820, 70, 6, 7, 0}, {600, 30, 7, 5, 0},
                      {940, 80, 2, 10, 0}, {680, 10, 0, 5, 0}, {760, 50, 3, 1, 0}, {880, 20, 7, 8, 0}};
  return t[i];
}

Back PremiumBack(int i) {
  Back b = FreeBack((i * 7 + 2) % 16);
  b.extra = 1 + i % 5;
  b.len = std::min(980.0, b.len + (i >= 8 ? 60 : 0));
  b.flare += i >= 8 ? 20 : 0;
  return b;
}

void MassPath(cairo_t* cr, const Back& b) {
  const double cy = kSkullCy, r = 224;
  const double L = b.len, f = b.flare;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - r, cy);
  cairo_arc(cr, kCx, cy, r, M_PI, 2 * M_PI);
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
  cairo_curve_to(cr, kCx - r - f, L - 160, kCx - r - 10, cy + 200, kCx - r, cy);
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
  if (b.ends == 5) {
    for (int k = 0; k < 8; ++k) {
      const double y = 440 + k * (b.len - 460) / 8.0, w = 48 - k * 2.5;
      shapes.push_back([=] { Ellipse(cr, kCx - 236 + (k % 2 ? 8 : -8), y, w, 34); });
    }
  }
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
  // The inside of the hair behind the neck is in shadow.
  cairo_save(cr);
  MassPath(cr, mass);
  cairo_clip(cr);
  Ellipse(cr, kCx, kSkullCy + 200, 190, 260);
  FillColor(cr, kDeep, 0.85);
  for (int k = -3; k <= 3; ++k) {
    if (k == 0) continue;
    const double x = kCx + k * 62;
    cairo_move_to(cr, x, kSkullCy + 60);
    cairo_curve_to(cr, x + k * 6, kSkullCy + 260, x + k * 14, mass.len - 160, x + k * 18, mass.len - 40);
  }
  StrokeColor(cr, kShade, 3);
  cairo_restore(cr);
  if (b.ends == 5) {
    cairo_move_to(cr, kCx - 250, b.len - 12);
    cairo_line_to(cr, kCx - 222, b.len - 12);
    StrokeColor(cr, kLine, 10);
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
  if (b.extra == 3 || b.extra == 5) {
    for (int k = 0; k < 6; ++k) {
      const double x = kCx + (k % 2 ? 1 : -1) * (236 + b.flare * 0.5), y = 480 + k * 60;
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

// ---- pigtails -------------------------------------------------------------

struct Tails {
  double y;    // attachment height
  double len;  // how far down they reach
  int kind;    // 0 straight, 1 ringlets, 2 buns, 3 braids, 4 puffs, 5 wavy, 6 fluffy, 7 loops
  int extra;   // premium: 0 none, 1 ribbons, 2 gradient, 3 beads, 4 star clips
};

Tails FreeTails(int i) {
  const Tails t[10] = {{200, 760, 0, 0}, {180, 700, 1, 0}, {90, 0, 2, 0}, {300, 820, 3, 0}, {240, 420, 4, 0},
                       {220, 880, 5, 0}, {160, 640, 6, 0}, {200, 520, 7, 0}, {340, 620, 0, 0}, {120, 860, 5, 0}};
  return t[i];
}

Tails PremiumTails(int i) {
  Tails t = FreeTails((i * 3 + 1) % 10);
  t.extra = 1 + i % 4;
  if (i >= 10) t.len = std::min(960.0, t.len + 80);
  if (i >= 10 && t.kind == 2) t.kind = 4;
  return t;
}

void DrawTails(cairo_t* cr, const Tails& t) {
  std::vector<Shape> shapes;
  for (int s = -1; s <= 1; s += 2) {
    const Pt root{kCx + s * 200, t.y};
    const double L = t.len;
    switch (t.kind) {
      case 2:
        shapes.push_back([=] { Ellipse(cr, kCx + s * 150, t.y, 70, 66); });
        break;
      case 4:
        shapes.push_back([=] { Ellipse(cr, root.x + s * 60, root.y + 40, 66, 78); });
        shapes.push_back([=] { Ellipse(cr, root.x + s * 80, root.y + 120, 50, 56); });
        break;
      case 1:
        for (int k = 0; k < 6; ++k) {
          const double y = root.y + 40 + k * (L - root.y - 60) / 6.0;
          shapes.push_back([=] { Ellipse(cr, root.x + s * (60 + (k % 2) * 14), y, 52 - k * 3, 48); });
        }
        break;
      case 3:
        for (int k = 0; k < 9; ++k) {
          const double y = root.y + 30 + k * (L - root.y - 40) / 9.0;
          shapes.push_back([=] { Ellipse(cr, root.x + s * (50 + (k % 2 ? 8 : -8)), y, 34 - k * 1.2, 30); });
        }
        break;
      case 7:
        shapes.push_back([=] { TaperPath(cr, {root, {root.x + s * 120, root.y + 40}, {root.x + s * 130, L}, {root.x + s * 40, root.y + 120}}, 60, 40, true); });
        break;
      default: {
        const double wob = t.kind == 5 ? 40 : 10, wide = t.kind == 6 ? 170 : 130;
        shapes.push_back([=] {
          TaperPath(cr, {root, {root.x + s * 90, root.y + 50}, {root.x + s * (110 + wob), (root.y + L) / 2},
                         {root.x + s * (80 - wob * 0.5), L - 60}, {root.x + s * 70, L}}, wide * 0.8, 20);
        });
        if (t.kind == 6)
          shapes.push_back([=] { TaperPath(cr, {root, {root.x + s * 150, root.y + 80}, {root.x + s * 150, L - 80}}, 90, 30); });
        break;
      }
    }
  }
  Group(cr, shapes, [&] {
    if (t.extra == 2) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, t.y, 0, std::max(t.y + 100, t.len));
      cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.96, 0.96);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
    } else {
      BaseGradient(cr, t.y - 60, std::max(t.y + 140, t.len), kBase, Grey(0.8));
    }
  });
  for (int s = -1; s <= 1; s += 2) {
    const Pt root{kCx + s * 200, t.y};
    if (t.kind == 0 || t.kind == 5 || t.kind == 6) {
      Strand(cr, {root.x + s * 50, root.y + 50}, {root.x + s * 80, t.len - 80}, s * 16, kShade, 3);
      Strand(cr, {root.x + s * 80, root.y + 60}, {root.x + s * 110, (root.y + t.len) / 2 + 60}, s * 10, kShade, 3);
    }
    if (t.kind == 2) {
      cairo_arc(cr, kCx + s * 150, t.y, 44, M_PI * 1.1, M_PI * 1.6);
      StrokeColor(cr, kLight, 8);
      continue;
    }
    // Hair tie at the root.
    const double tx = t.kind == 4 ? root.x + s * 16 : root.x + s * 22;
    Ellipse(cr, tx, root.y + 10, 16, 24);
    SetColor(cr, t.extra ? Grey(1) : Grey(0.55));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kLine, 3);
    if (t.extra == 1) {
      for (int k = -1; k <= 1; k += 2) {
        cairo_move_to(cr, tx, root.y + 10);
        cairo_curve_to(cr, tx + k * 40, root.y - 40, tx + k * 70, root.y, tx + k * 56, root.y + 36);
        cairo_close_path(cr);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 3);
      }
    } else if (t.extra == 3 || t.extra == 4) {
      for (int k = 0; k < 3; ++k) {
        const double y = root.y + 120 + k * 110;
        if (y > t.len - 20) break;
        if (t.extra == 3) Ellipse(cr, root.x + s * 84, y, 12, 12);
        else Star(cr, root.x + s * 84, y, 18, 8, 5, 0);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.6);
      }
    }
  }
}

}  // namespace

void AddBackHair(Library& lib) {
  lib.AddSet("Sprites/cabelloAtras", "cabelloAtras", 16, kFrame, kFrame, [](cairo_t* cr, int i) { DrawBack(cr, FreeBack(i)); });
  lib.AddSet("Sprites/cabelloAtras", "cabelloAtrasCompra", 16, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawBack(cr, PremiumBack(i)); });
  lib.AddSet("Sprites/colitas", "colitas", 10, kFrame, kFrame, [](cairo_t* cr, int i) { DrawTails(cr, FreeTails(i)); });
  lib.AddSet("Sprites/colitas", "colitasCompra", 16, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawTails(cr, PremiumTails(i)); });
}

}  // namespace artgen
