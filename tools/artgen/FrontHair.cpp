// cabelloFrente: the front hair (crown, bangs, locks framing the face). Each
// style is complete on its own so a character without back hair still looks
// finished; back hair and pigtails add length.
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

struct Front {
  int part;     // -1 parted at viewer's left, 0 centre, 1 right, 2 blunt straight bangs
  int locks;    // fringe locks
  double len;   // fringe tip height
  int side;     // 0 short crop, 1 ear length, 2 chin, 3 shoulder
  int ahoge;    // 0 none, 1 one curl, 2 two
  bool spiky;
  bool wavy;
  int extra;    // premium decoration: 0 none, 1 braid band, 2 ombre, 3 clips, 4 curls, 5 bow, 6 layered
};

Front FreeStyle(int i) {
  switch (i) {
    case 0: return {0, 7, 248, 2, 0, false, false, 0};
    case 1: return {-1, 6, 252, 3, 0, false, true, 0};
    case 2: return {2, 9, 246, 2, 0, false, false, 0};
    case 3: return {1, 6, 236, 0, 1, true, false, 0};
    case 4: return {0, 5, 244, 1, 1, false, true, 0};
    case 35: return {-1, 7, 250, 2, 1, false, false, 0};
    default: break;
  }
  const int parts[4] = {0, -1, 1, 2};
  Front f{parts[i % 4], 5 + (i * 2) % 5, 236.0 + (i * 7) % 28, (i / 4) % 4, 0, false, i % 3 == 1, 0};
  if (i % 5 == 2) f.ahoge = 1;
  if (i % 11 == 7) f.ahoge = 2;
  f.spiky = (i % 6 == 5) && f.side <= 1;
  return f;
}

Front PremiumStyle(int i) {
  Front f = FreeStyle((i * 5 + 3) % 36);
  f.extra = 1 + i % 6;
  f.wavy = f.wavy || f.extra == 4;
  if (i >= 12) {
    f.side = (f.side + 2) % 4;
    f.locks = 5 + (f.locks + 2) % 5;
  }
  return f;
}

double SideTipY(int side) {
  const double ys[4] = {318, 392, 478, 590};
  return ys[side];
}

void DrawFront(cairo_t* cr, const Front& f) {
  const double cy = kSkullCy - 4, r = 214;
  const double px = f.part == 2 ? kCx : kCx + f.part * 80;  // parting point
  std::vector<Shape> shapes;

  shapes.push_back([=] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, cy, r, M_PI * 0.95, M_PI * 2.05);
    cairo_curve_to(cr, kCx + 200, 200, kCx + 120, 140, px, 140);
    cairo_curve_to(cr, kCx - 120, 140, kCx - 200, 200, kCx - r * std::cos(M_PI * 0.05), cy + r * std::sin(M_PI * 0.05));
    cairo_close_path(cr);
  });

  // Spikes around the crown for the boyish crops.
  if (f.spiky) {
    for (int k = 0; k < 6; ++k) {
      const double a = M_PI * (1.05 + k * 0.18);
      const Pt root{kCx + std::cos(a) * 150, cy + std::sin(a) * 150};
      const Pt tip{kCx + std::cos(a + 0.12) * 250, cy + std::sin(a + 0.12) * 250};
      shapes.push_back([=] { Lock(cr, root, tip, 90, 10); });
    }
  }

  // Fringe.
  struct L { Pt root, tip; double w, bend; };
  std::vector<L> fringe;
  const int n = f.locks;
  for (int k = 0; k < n; ++k) {
    const double u = (k + 0.5) / n;
    const double tx = kCx - 196 + 392 * u;
    double ty = f.len;
    if (f.part != 2) ty += (k % 2 ? -14 : 8) - std::fabs(u - 0.5) * 10;
    if (f.part == 2) ty += std::fabs(u - 0.5) * 14;
    const double rootX = px + (tx - px) * (f.part == 2 ? 0.85 : 0.3);
    const double rootY = 110 + std::fabs(rootX - kCx) * 0.25;
    const double dir = tx < px ? -1 : 1;
    const double bend = f.part == 2 ? 0 : dir * (f.wavy ? 26 : 14) + f.part * 6;
    const double w = 392.0 / n * (f.part == 2 ? 1.25 : 1.6);
    fringe.push_back({{rootX, rootY}, {tx + dir * (f.part == 2 ? 0 : 10), ty}, w, -bend});
  }
  for (const L& l : fringe) shapes.push_back([=] { Lock(cr, l.root, l.tip, l.w, l.bend); });

  // Side locks framing the face.
  const double sideY = SideTipY(f.side);
  for (int s = -1; s <= 1; s += 2) {
    const double wob = f.wavy ? 22 : 8;
    shapes.push_back([=] { Lock(cr, {kCx + s * 150, 160}, {kCx + s * 212, sideY - 30}, 84, s * wob + s * 10); });
    shapes.push_back([=] { Lock(cr, {kCx + s * 140, 200}, {kCx + s * 184, sideY}, 66, -s * wob); });
    if (f.side >= 2)
      shapes.push_back([=] { Lock(cr, {kCx + s * 196, 260}, {kCx + s * 232, sideY - 70}, 60, s * wob * 1.4); });
  }
  // Antenna curls.
  for (int a = 0; a < f.ahoge; ++a) {
    const double dx = a == 0 ? 14 : -40;
    shapes.push_back([=] {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, kCx + dx - 10, 60);
      cairo_curve_to(cr, kCx + dx - 10, 10, kCx + dx + 50, -4, kCx + dx + 70, 22);
      cairo_curve_to(cr, kCx + dx + 40, 10, kCx + dx + 12, 22, kCx + dx + 14, 62);
      cairo_close_path(cr);
    });
  }

  const bool ombre = f.extra == 2;
  Group(cr, shapes, [&] {
    if (ombre) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 60, 0, sideY);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.98, 0.98);
      cairo_pattern_add_color_stop_rgb(p, 0.45, 0.9, 0.9, 0.9);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
    } else {
      BaseGradient(cr, 60, 330, kBase, Grey(0.84));
    }
  });

  // Strands and shading inside the fringe.
  for (const L& l : fringe) {
    const Pt a{l.root.x + (l.tip.x - l.root.x) * 0.35, l.root.y + (l.tip.y - l.root.y) * 0.35};
    Strand(cr, a, {l.tip.x + (l.root.x - l.tip.x) * 0.12, l.tip.y - 16}, l.bend * 0.6, kDeep, 2.6);
  }
  for (int s = -1; s <= 1; s += 2) {
    Strand(cr, {kCx + s * 166, 250}, {kCx + s * 198, sideY - 40}, -s * 8, kDeep, 2.6);
  }
  // Glossy ring across the crown.
  cairo_save(cr);
  cairo_arc(cr, kCx, cy, r - 4, M_PI, 2 * M_PI);
  cairo_clip(cr);
  cairo_arc(cr, kCx, cy + 10, 168, M_PI * 1.2, M_PI * 1.8);
  StrokeColor(cr, kLight, 14, 0.9);
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI * (1.24 + k * 0.104);
    const double x = kCx + std::cos(a) * 168, y = cy + 10 + std::sin(a) * 168;
    Lock(cr, {x, y - 4}, {x + std::cos(a) * -4, y + 22}, 12, 0);
  }
  FillColor(cr, kLight, 0.9);
  cairo_restore(cr);

  // Premium decorations, also drawn in light tones (they take the hair tint).
  if (f.extra == 1) {
    for (int k = 0; k < 11; ++k) {
      const double a = M_PI * (1.08 + k * 0.084);
      const double x = kCx + std::cos(a) * 178, y = cy + 24 + std::sin(a) * 178;
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a + M_PI / 2 + (k % 2 ? 0.5 : -0.5));
      Ellipse(cr, 0, 0, 22, 13);
      cairo_restore(cr);
      SetColor(cr, kBase);
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.6);
    }
  } else if (f.extra == 3 || f.extra == 5) {
    const double x = kCx + 150, y = 200;
    if (f.extra == 3) {
      for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, x + k * 22, y + k * 30);
        cairo_rotate(cr, 0.6);
        RoundRect(cr, -34, -7, 68, 14, 7);
        cairo_restore(cr);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.6);
      }
      Star(cr, x - 30, y + 50, 20, 9, 5, 10);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.6);
    } else {
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + s * 30, y - 40, x + s * 60, y - 10, x + s * 50, y + 16);
        cairo_curve_to(cr, x + s * 40, y + 30, x + s * 10, y + 14, x, y);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.8);
      }
      Ellipse(cr, x, y, 12, 12);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.8);
    }
  } else if (f.extra == 4) {
    for (int s = -1; s <= 1; s += 2) {
      const double x = kCx + s * 206, y = sideY - 4;
      for (double a = 0; a < 4 * M_PI; a += 0.25) {
        const double rr = 4 + a * 2.6;
        const double xx = x + s * std::cos(a) * rr, yy = y + std::sin(a) * rr;
        if (a == 0) cairo_move_to(cr, xx, yy);
        else cairo_line_to(cr, xx, yy);
      }
      StrokeColor(cr, kLine, 3);
    }
  } else if (f.extra == 6) {
    for (int k = 0; k < 5; ++k) {
      const double x = kCx - 150 + k * 75;
      Lock(cr, {x, 160}, {x + 12, f.len - 30}, 52, 10);
      SetColor(cr, Grey(0.86));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.4);
    }
  }
}

}  // namespace

void AddFrontHair(Library& lib) {
  lib.AddSet("Sprites/cabelloFrente", "cabelloFrente", 36, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawFront(cr, FreeStyle(i)); });
  lib.AddSet("Sprites/cabelloFrente", "cabelloFrenteCompra", 24, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawFront(cr, PremiumStyle(i)); });
}

}  // namespace artgen
