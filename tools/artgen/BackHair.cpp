// cabelloAtras (hair behind the head and body) and colitas (pigtails).
#include <algorithm>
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
  // Floor-length hair stops just above the soles, so its tips stay in the frame.
  const double L = std::min(b.len, kSoleY - 26), f = b.flare;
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
  // Light catching the hair down both sides, and a few darker strands.
  for (int s = -1; s <= 1; s += 2) {
    const double x = kCx + s * (196 + mass.flare * 0.4);
    Shine(cr, [&] { MassPath(cr, mass); }, {{x - s * 4, kSkullCy + 150}, {x + s * 4, kSkullCy + 260}, {x + s * 10, mass.len - 150}},
          10, 0.8);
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

void Scrunchie(cairo_t* cr, double x, double y, int s, int extra) {
  // A gathered hair tie: puffs around the root with little fold lines.
  for (int k = 0; k < 5; ++k) {
    const double a = -M_PI / 2 + (k - 2) * 0.55;
    Ellipse(cr, x + s * std::cos(a) * 10, y + 10 + std::sin(a) * 22 + 22, 11, 11);
  }
  StrokeColor(cr, kLine, 5);
  for (int k = 0; k < 5; ++k) {
    const double a = -M_PI / 2 + (k - 2) * 0.55;
    Ellipse(cr, x + s * std::cos(a) * 10, y + 10 + std::sin(a) * 22 + 22, 11, 11);
    FillColor(cr, extra ? Grey(1) : Grey(0.93));
  }
  for (int k = 0; k < 4; ++k) {
    cairo_move_to(cr, x - 8, y - 4 + k * 11);
    cairo_line_to(cr, x + 8, y + k * 11);
  }
  StrokeColor(cr, Grey(0.7), 2);
  if (extra == 1) {  // a big ribbon bow with tails
    for (int k = -1; k <= 1; k += 2) {
      cairo_move_to(cr, x, y + 10);
      cairo_curve_to(cr, x + k * 44, y - 44, x + k * 80, y - 4, x + k * 62, y + 34);
      cairo_curve_to(cr, x + k * 40, y + 40, x + k * 18, y + 24, x, y + 10);
      cairo_close_path(cr);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 3);
      cairo_move_to(cr, x + k * 14, y + 22);
      cairo_curve_to(cr, x + k * 36, y + 36, x + k * 24, y + 60, x + k * 40, y + 92);
      cairo_line_to(cr, x + k * 22, y + 86);
      cairo_curve_to(cr, x + k * 10, y + 60, x + k * 20, y + 40, x + k * 4, y + 24);
      cairo_close_path(cr);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 3);
      cairo_move_to(cr, x + k * 12, y + 6);
      cairo_curve_to(cr, x + k * 30, y - 14, x + k * 50, y - 8, x + k * 54, y + 12);
      StrokeColor(cr, Grey(0.8), 2.4);
    }
    Ellipse(cr, x, y + 12, 13, 15);
    SetColor(cr, Grey(1));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kLine, 3);
  } else if (extra == 3) {  // a string of beads around the tie
    for (int k = 0; k < 5; ++k) {
      Ellipse(cr, x + s * (k - 2) * 3, y - 10 + k * 14, 8, 8);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.4);
      Ellipse(cr, x + s * (k - 2) * 3 - 2, y - 12 + k * 14, 2.5, 2.5);
      FillColor(cr, Grey(1));
    }
  }
}

void DrawTails(cairo_t* cr, const Tails& t) {
  std::vector<Shape> shapes;
  std::vector<int> sides;
  const bool tapered = t.kind == 0 || t.kind == 5 || t.kind == 6;
  for (int s = -1; s <= 1; s += 2) {
    const Pt root{kCx + s * 200, t.y};
    const double L = t.len;
    auto add = [&](Shape sh) {
      shapes.push_back(std::move(sh));
      sides.push_back(s);
    };
    switch (t.kind) {
      case 2:
        add([=] { Ellipse(cr, kCx + s * 150, t.y, 70, 66); });
        break;
      case 4:
        add([=] { Ellipse(cr, root.x + s * 60, root.y + 40, 66, 78); });
        add([=] { Ellipse(cr, root.x + s * 80, root.y + 120, 50, 56); });
        break;
      case 1:
        for (int k = 0; k < 6; ++k) {
          const double y = root.y + 40 + k * (L - root.y - 60) / 6.0;
          add([=] { Ellipse(cr, root.x + s * (60 + (k % 2) * 14), y, 52 - k * 3, 48); });
        }
        break;
      case 3:
        for (int k = 0; k < 9; ++k) {
          const double y = root.y + 30 + k * (L - root.y - 40) / 9.0;
          add([=] { Ellipse(cr, root.x + s * (50 + (k % 2 ? 8 : -8)), y, 34 - k * 1.2, 30); });
        }
        {
          const double yEnd = root.y + 30 + 8 * (L - root.y - 40) / 9.0;
          add([=] { Lock(cr, {root.x + s * 42, yEnd + 14}, {root.x + s * 40, yEnd + 70}, 30, s * 4.0); });
        }
        break;
      case 7:
        add([=] { TaperPath(cr, {root, {root.x + s * 120, root.y + 40}, {root.x + s * 130, L}, {root.x + s * 40, root.y + 120}}, 60, 40, true); });
        break;
      default: {
        const double wob = t.kind == 5 ? 40 : 10, wide = t.kind == 6 ? 170 : 130;
        add([=] {
          TaperPath(cr, {root, {root.x + s * 90, root.y + 50}, {root.x + s * (110 + wob), (root.y + L) / 2},
                         {root.x + s * (80 - wob * 0.5), L - 60}, {root.x + s * 70, L}}, wide * 0.8, 20);
        });
        // A second, shorter lock beside the tip so the end splits into locks.
        add([=] { Lock(cr, {root.x + s * (96 - wob * 0.5), L - 170}, {root.x + s * (112 - wob), L - 26}, 40, -s * 12.0); });
        if (t.kind == 6) {
          add([=] { TaperPath(cr, {root, {root.x + s * 150, root.y + 80}, {root.x + s * 150, L - 80}}, 90, 30); });
          add([=] { Lock(cr, {root.x + s * 150, L - 200}, {root.x + s * 176, L - 60}, 44, -s * 10.0); });
        }
        break;
      }
    }
  }
  const auto fill = [&] {
    if (t.extra == 2) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, t.y, 0, std::max(t.y + 100, t.len));
      cairo_pattern_add_color_stop_rgb(p, 0, 0.96, 0.96, 0.96);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
    } else {
      BaseGradient(cr, t.y - 60, std::max(t.y + 140, t.len), kBase, Grey(0.8));
    }
  };
  Group(cr, shapes, fill);
  // Volume: every piece shaded on the side toward the head and underneath.
  for (size_t i = 0; i < shapes.size(); ++i) Volume(cr, shapes[i], sides[i] * 12.0, -9, fill, kShade, 0.95);
  for (int s = -1; s <= 1; s += 2) {
    const Pt root{kCx + s * 200, t.y};
    if (tapered) {
      Strand(cr, {root.x + s * 50, root.y + 50}, {root.x + s * 80, t.len - 80}, s * 16, kShade, 3);
      Strand(cr, {root.x + s * 80, root.y + 60}, {root.x + s * 110, (root.y + t.len) / 2 + 60}, s * 10, kShade, 3);
      Strand(cr, {root.x + s * 100, root.y + 90}, {root.x + s * 96, t.len - 160}, s * 12, kDeep, 2.2);
      // Gloss band across the upper tail.
      const double wob = t.kind == 5 ? 40 : 10;
      for (size_t i = 0; i < shapes.size(); ++i)
        if (sides[i] == s) {
          Shine(cr, shapes[i], {{root.x + s * 96, root.y + 96}, {root.x + s * (118 + wob), (root.y + t.len) / 2 - 40},
                                {root.x + s * (116 + wob * 0.8), (root.y + t.len) / 2 + 10}}, 9, 0.9);
          break;
        }
    }
    if (t.kind == 1 || t.kind == 3 || t.kind == 4) {
      // Ringlets and braid segments: a curl or weave line and a glint on each.
      const int n = t.kind == 1 ? 6 : (t.kind == 3 ? 9 : 2);
      for (int k = 0; k < n; ++k) {
        double x, y, rx, ry;
        if (t.kind == 1) {
          y = root.y + 40 + k * (t.len - root.y - 60) / 6.0;
          x = root.x + s * (60 + (k % 2) * 14);
          rx = 52 - k * 3;
          ry = 48;
        } else if (t.kind == 3) {
          y = root.y + 30 + k * (t.len - root.y - 40) / 9.0;
          x = root.x + s * (50 + (k % 2 ? 8 : -8));
          rx = 34 - k * 1.2;
          ry = 30;
        } else {
          x = root.x + s * (k ? 80 : 60);
          y = root.y + (k ? 120 : 40);
          rx = k ? 50 : 66;
          ry = k ? 56 : 78;
        }
        const int d = (t.kind == 3 && k % 2) ? -s : s;
        cairo_new_path(cr);
        if (t.kind == 3) {
          cairo_move_to(cr, x + d * rx * 0.8, y - ry * 0.6);
          cairo_curve_to(cr, x + d * rx * 0.2, y - ry * 0.1, x - d * rx * 0.1, y + ry * 0.3, x - d * rx * 0.5, y + ry * 0.8);
        } else {
          cairo_arc(cr, x - s * rx * 0.1, y + ry * 0.05, rx * 0.55, s > 0 ? M_PI * 0.9 : M_PI * 0.1,
                    s > 0 ? M_PI * 2.2 : M_PI * 1.4);
        }
        StrokeColor(cr, kDeep, 2.6);
        cairo_save(cr);
        cairo_translate(cr, x + d * rx * 0.35, y - ry * 0.45);
        cairo_rotate(cr, -d * 0.5);
        Ellipse(cr, 0, 0, rx * 0.3, ry * 0.12);
        cairo_restore(cr);
        FillColor(cr, kLight, 0.95);
      }
    }
    if (t.kind == 2) {
      cairo_arc(cr, kCx + s * 150, t.y, 44, M_PI * 1.1, M_PI * 1.6);
      StrokeColor(cr, kLight, 8);
      // Wrap lines of the bun.
      for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, kCx + s * 150 + s * (k * 10 - 10), t.y + 8, 50 - k * 12, M_PI * 0.15, M_PI * 0.85);
        StrokeColor(cr, kShade, 3);
      }
      if (t.extra == 1 || t.extra == 4) {
        const double x = kCx + s * 150, y = t.y + 58;
        Scrunchie(cr, x, y - 10, s, t.extra == 1 ? 1 : 0);
      }
      continue;
    }
    // The tie sits where the tail leaves the head, outside the front hair.
    const double tx = root.x + s * (t.kind == 4 ? 40 : (tapered || t.kind == 7 ? 58 : 50));
    Scrunchie(cr, tx, root.y - 14, s, t.extra);
    if (t.extra == 4) {  // star clips pinned on the tail
      for (int k = 0; k < 2; ++k) {
        const double y = root.y + 110 + k * 120;
        if (!tapered || y > t.len - 140) break;
        Star(cr, root.x + s * (70 + k * 10), y, 20, 9, 5, s * 12);
        SetColor(cr, Grey(1));
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.6);
      }
    } else if (t.extra == 2) {  // a heart clip
      Heart(cr, root.x + s * 70, root.y + 90, 16);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.6);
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
