#include "Pigtails.h"

#include <algorithm>
#include <cmath>

#include "Figure.h"
#include "HairKit.h"
#include "PigtailKinds.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

// Both y and len are heights in the frame, so a tail with y = 200 and len = 760 is 560 px long.
// Kinds that do not use len, such as the buns, carry 0. The tables fill the fields by position, so
// their order matters.
struct Tails {
  double y;    // attachment height
  double len;  // how far down they reach
  int kind;    // 0 straight, 1 ringlets, 2 buns, 3 braids, 4 puffs, 5 wavy, 6 fluffy, 7 loops;
               // premium only: 8 drills, 9 bubble tails, 10 one side ponytail, 11 buns with a
               // hanging tail, 12 low tails from the nape, 13 looped braids; 14 and up in
               // PigtailKinds.cpp
  int extra;   // premium: 0 none, 1 ribbons, 2 gradient, 3 beads, 4 star clips
};

Tails FreeTails(int i) {
  const Tails t[10] = {{200, 760, 0, 0}, {180, 700, 1, 0}, {90, 0, 2, 0},    {300, 820, 3, 0}, {240, 420, 4, 0},
                       {220, 880, 5, 0}, {160, 640, 6, 0}, {200, 520, 7, 0}, {340, 620, 0, 0}, {120, 860, 5, 0}};
  return t[i];
}

// Every bought pigtail is a kind no free one has, most with a decoration.
Tails PremiumTails(int i) {
  const Tails own[16] = {{150, 470, 14, 1}, {300, 0, 15, 2},   {200, 0, 16, 3},   {200, 720, 17, 4},
                         {220, 990, 18, 1}, {200, 700, 19, 2}, {200, 760, 20, 3}, {200, 780, 21, 0},
                         {200, 760, 22, 1}, {200, 0, 23, 3},   {190, 760, 8, 1},  {200, 820, 9, 3},
                         {170, 760, 10, 4}, {100, 520, 11, 1}, {430, 880, 12, 2}, {220, 700, 13, 3}};
  return own[i];
}

// Links of a looped braid: close enough that each overlaps the next, so the
// braid reads as one plait, not a string of beads.
constexpr int kLoopLinks = 28;

// A loop hanging from the tie: down the inner side, back up the outer side.
std::vector<Pt> LoopLine(Pt root, int s, double L) {
  return {root,
          {root.x + s * 30, root.y + 150},
          {root.x + s * 56, L - 30},
          {root.x + s * 110, L},
          {root.x + s * 150, L - 90},
          {root.x + s * 130, root.y + 140},
          {root.x + s * 70, root.y + 30}};
}

void Scrunchie(cairo_t* cr, double x, double y, int s, int extra) {
  // A gathered hair tie: puffs around the root with little fold lines.
  for (int k = 0; k < 5; ++k) {
    const double a = -M_PI / 2 + (k - 2) * 0.55;
    Ellipse(cr, x + s * std::cos(a) * 10, y + 10 + std::sin(a) * 22 + 22, 11, 11);
  }
  // All outlines are stroked before any puff is filled, so the fills hide the inner lines and only
  // the outer contour of the bunch remains. The circles are then rebuilt because the stroke
  // consumed them.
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
    // The loops and tails of both sides meet at the centre, and the knot painted after this loop
    // covers the join.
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

// The lines that give the premium-only kinds their look: the twist of a
// drill, the bands between bubbles, the weave of a looped braid.
void DrawOwnDetail(cairo_t* cr, const Tails& t, int s) {
  const Pt root{kCx + s * 200, t.y};
  const double L = t.len;
  cairo_save(cr);
  if (t.kind != 9) cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // lines stay on the hair
  cairo_new_path(cr);
  if (t.kind == 8) {
    for (int k = 0; k < 7; ++k) {
      const double y = root.y + 70 + k * (L - root.y - 110) / 7.0, w = 70 * (1 - (y - root.y) / (L - root.y)) + 8;
      const double x = root.x + s * (74 + 10 * std::sin((y - root.y) / (L - root.y) * M_PI));
      cairo_move_to(cr, x - w, y - 20);
      cairo_curve_to(cr, x - w * 0.3, y + 6, x + w * 0.3, y + 14, x + w, y + 26);
    }
    StrokeColor(cr, kDeep, 3);
  } else if (t.kind == 9) {
    for (int k = 0; k < 4; ++k) {
      const double y = root.y + 90 + k * (L - root.y - 120) / 4.0 - (62 - k * 5) - 4;
      RoundRect(cr, root.x + s * (66 + k * 4) - 20, y - 8, 40, 16, 8);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, kLine, 2.6);
    }
  } else if (t.kind == 13) {
    const std::vector<Pt> loop = LoopLine(root, s, L);
    for (int k = 0; k < kLoopLinks; ++k) {
      const Pt p = Along(loop, (k + 0.5) / kLoopLinks);
      const double d = k % 2 ? -s : s;
      cairo_move_to(cr, p.x + s * (k % 2 ? 6 : -6) + d * 22, p.y - 14);
      cairo_line_to(cr, p.x + s * (k % 2 ? 6 : -6) - d * 16, p.y + 16);
    }
    StrokeColor(cr, kDeep, 2.6);
  } else if (t.kind == 12 || t.kind == 10 || t.kind == 11) {
    const Pt a = t.kind == 11 ? Pt{kCx + s * 180, t.y + 90} : Pt{root.x + s * 40, root.y + 60};
    const Pt z = t.kind == 11 ? Pt{kCx + s * 210, L - 40} : Pt{root.x + s * (t.kind == 10 ? 150 : 36), L - 60};
    Strand(cr, a, z, s * 14, kShade, 3);
    Strand(cr, {a.x + s * 14, a.y + 30}, {z.x - s * 10, z.y - 60}, s * 10, kDeep, 2.2);
  }
  cairo_restore(cr);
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
    if (t.kind == 10 && s < 0) continue;  // a single ponytail on the viewer's right
    if (t.kind >= kFirstShopPigtail) {
      AddShopPigtail(cr, t.kind, {root, s, L}, add);
      continue;
    }
    switch (t.kind) {
      case 2:
        add([=] { Ellipse(cr, kCx + s * 150, t.y, 70, 66); });
        break;
      case 8:
        add([=] {
          TaperPath(cr,
                    {root, {root.x + s * 70, root.y + 60}, {root.x + s * 90, (root.y + L) / 2}, {root.x + s * 80, L}},
                    160, 16);
        });
        break;
      case 9:
        add([=] { TaperPath(cr, {root, {root.x + s * 70, root.y + 80}, {root.x + s * 80, L}}, 44, 24); });
        for (int k = 0; k < 4; ++k) {
          const double y = root.y + 90 + k * (L - root.y - 120) / 4.0;
          add([=] { Ellipse(cr, root.x + s * (66 + k * 4), y, 58 - k * 6, 62 - k * 5); });
        }
        break;
      case 10:
        add([=] {
          TaperPath(
              cr, {root, {root.x + s * 120, root.y + 60}, {root.x + s * 176, (root.y + L) / 2}, {root.x + s * 120, L}},
              150, 22);
        });
        add([=] { Lock(cr, {root.x + s * 150, L - 220}, {root.x + s * 176, L - 40}, 50, -s * 12.0); });
        break;
      case 11:
        add([=] {
          TaperPath(cr, {{kCx + s * 170, t.y + 40}, {kCx + s * 200, t.y + 200}, {kCx + s * 214, L}}, 76, 16);
        });
        add([=] { Ellipse(cr, kCx + s * 150, t.y, 70, 66); });
        break;
      case 12:
        add([=] {
          TaperPath(cr,
                    {root, {root.x + s * 40, root.y + 90}, {root.x + s * 36, (root.y + L) / 2}, {root.x + s * 20, L}},
                    84, 18);
        });
        break;
      case 13: {
        const std::vector<Pt> loop = LoopLine(root, s, L);
        for (int k = 0; k < kLoopLinks; ++k) {
          const Pt p = Along(loop, (k + 0.5) / kLoopLinks);
          add([=] { Ellipse(cr, p.x + s * (k % 2 ? 6 : -6), p.y, 30, 28); });
        }
        break;
      }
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
        add([=] {
          TaperPath(cr, {root, {root.x + s * 120, root.y + 40}, {root.x + s * 130, L}, {root.x + s * 40, root.y + 120}},
                    60, 40, true);
        });
        break;
      default: {
        const double wob = t.kind == 5 ? 40 : 10, wide = t.kind == 6 ? 170 : 130;
        add([=] {
          TaperPath(cr,
                    {root,
                     {root.x + s * 90, root.y + 50},
                     {root.x + s * (110 + wob), (root.y + L) / 2},
                     {root.x + s * (80 - wob * 0.5), L - 60},
                     {root.x + s * 70, L}},
                    wide * 0.8, 20);
        });
        // A second, shorter lock beside the tip so the end splits into locks.
        add([=] {
          Lock(cr, {root.x + s * (96 - wob * 0.5), L - 170}, {root.x + s * (112 - wob), L - 26}, 40, -s * 12.0);
        });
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
    if (t.kind == 10 && s < 0) continue;
    if (t.kind >= kFirstShopPigtail) DrawShopPigtailDetail(cr, t.kind, {root, s, t.len});
    DrawOwnDetail(cr, t, s);
    if (tapered) {
      Strand(cr, {root.x + s * 50, root.y + 50}, {root.x + s * 80, t.len - 80}, s * 16, kShade, 3);
      Strand(cr, {root.x + s * 80, root.y + 60}, {root.x + s * 110, (root.y + t.len) / 2 + 60}, s * 10, kShade, 3);
      Strand(cr, {root.x + s * 100, root.y + 90}, {root.x + s * 96, t.len - 160}, s * 12, kDeep, 2.2);
      // Gloss band across the upper tail.
      const double wob = t.kind == 5 ? 40 : 10;
      for (size_t i = 0; i < shapes.size(); ++i)
        if (sides[i] == s) {
          Shine(cr, shapes[i],
                {{root.x + s * 96, root.y + 96},
                 {root.x + s * (118 + wob), (root.y + t.len) / 2 - 40},
                 {root.x + s * (116 + wob * 0.8), (root.y + t.len) / 2 + 10}},
                9, 0.9);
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
          cairo_curve_to(cr, x + d * rx * 0.2, y - ry * 0.1, x - d * rx * 0.1, y + ry * 0.3, x - d * rx * 0.5,
                         y + ry * 0.8);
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
    if (t.kind == 2 || t.kind == 11) {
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

void DrawFreePigtails(cairo_t* cr, int i) { DrawTails(cr, FreeTails(i)); }
void DrawPremiumPigtails(cairo_t* cr, int i) { DrawTails(cr, PremiumTails(i)); }

}  // namespace artgen
