// A front-hair style: its fringe, the locks beside the face, antenna curls and
// a premium decoration, drawn as one outlined mass with strands inside.
#include "FrontHairParts.h"

#include <algorithm>
#include <cmath>

#include "FringeKit.h"

namespace artgen::fringe {
namespace {

using namespace fig;
using namespace hair;

double SideTipY(Side k) {
  switch (k) {
    case kCrop:
      return 318;
    case kEar:
      return 392;
    case kChin:
      return 478;
    case kHime:
      return 470;
    case kFlick:
      return 440;
    default:
      return 590;
  }
}

void AddSide(cairo_t* cr, Build& b, Side k, int s) {
  const double y = SideTipY(k);
  switch (k) {
    case kCrop:
      AddLock(cr, b, {{kCx + s * 168.0, 170}, {kCx + s * 204.0, y}, 76, s * 6.0});
      break;
    case kHime:
      AddLock(cr, b, {{kCx + s * 170.0, 160}, {kCx + s * 214.0, 250}, 80, s * 8.0});
      b.shapes.push_back([=] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCx + s * 146, 196);
        cairo_line_to(cr, kCx + s * 144, y);
        cairo_line_to(cr, kCx + s * 218, y);
        cairo_line_to(cr, kCx + s * 220, 226);
        cairo_curve_to(cr, kCx + s * 214, 190, kCx + s * 190, 176, kCx + s * 146, 196);
        cairo_close_path(cr);
      });
      Strands(
          cr, b,
          {{{kCx + s * 168.0, 216}, {kCx + s * 166.0, y - 12}}, {{kCx + s * 196.0, 230}, {kCx + s * 196.0, y - 12}}},
          0);
      break;
    case kFlick:
      AddLock(cr, b, {{kCx + s * 150.0, 160}, {kCx + s * 206.0, y - 20}, 90, s * 14.0});
      AddLock(cr, b, {{kCx + s * 140.0, 200}, {kCx + s * 176.0, y}, 64, -s * 6.0});
      AddLock(cr, b, {{kCx + s * 192.0, y - 56}, {kCx + s * 278.0, y - 86}, 60, -s * 16.0});
      AddLock(cr, b, {{kCx + s * 166.0, y - 40}, {kCx + s * 240.0, y - 20}, 50, -s * 10.0});
      break;
    case kWavyLong:
      AddWave(cr, b, {kCx + s * 160.0, 170}, {kCx + s * 226.0, y - 20}, 92, s * 22.0, 1.5);
      AddWave(cr, b, {kCx + s * 142.0, 210}, {kCx + s * 176.0, y}, 64, -s * 16.0, 1.5);
      AddWave(cr, b, {kCx + s * 200.0, 250}, {kCx + s * 256.0, y - 80}, 56, s * 18.0, 1.2);
      break;
    default: {  // ear, chin and shoulder length
      AddLock(cr, b, {{kCx + s * 150.0, 160}, {kCx + s * 212.0, y - 30}, 84, s * 18.0});
      AddLock(cr, b, {{kCx + s * 140.0, 200}, {kCx + s * 184.0, y}, 66, -s * 8.0});
      if (k != kEar) AddLock(cr, b, {{kCx + s * 196.0, 260}, {kCx + s * 232.0, y - 70}, 60, s * 11.0});
      break;
    }
  }
}

// Resolves kAsym per side: with dir = 1 the right side gets kShoulder (590) and the left kCrop
// (318). Other kinds pass through unchanged.
Side SideOf(const Front& f, int s) {
  if (f.side != kAsym) return f.side;
  return s == f.dir ? kShoulder : kCrop;
}

void Ahoge(cairo_t* cr, Build& b, int count) {
  for (int a = 0; a < count; ++a) {
    // There are just two positions, so a count of 3 would put the third curl exactly on the
    // second.
    const double dx = a == 0 ? 14 : -40;
    b.shapes.push_back([=] {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, kCx + dx - 10, 60);
      cairo_curve_to(cr, kCx + dx - 10, 10, kCx + dx + 50, -4, kCx + dx + 70, 22);
      cairo_curve_to(cr, kCx + dx + 40, 10, kCx + dx + 12, 22, kCx + dx + 14, 62);
      cairo_close_path(cr);
    });
  }
}

// Mirrors what `draw` paints to the viewer's left when dir is -1.
template <class Draw>
void Mirrored(cairo_t* cr, int dir, Draw draw) {
  cairo_save(cr);
  // The three steps map x to kCx + dir * (x - kCx): with dir = -1, kCx + 150 lands on kCx - 150. A
  // dir of 0 would give a matrix that cairo can't invert and put the context in an error state.
  cairo_translate(cr, kCx, 0);
  cairo_scale(cr, dir, 1);
  cairo_translate(cr, -kCx, 0);
  draw();
  cairo_restore(cr);
}

// Expects the path to be built already; the fill preserves it so that the outline can follow the
// same edge.
void WhiteTrim(cairo_t* cr, double lw) {
  SetColor(cr, Grey(1));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kLine, lw);
}

void DrawExtra(cairo_t* cr, const Front& f) {
  switch (f.extra) {
    case kBraidBand:
      for (int k = 0; k < 11; ++k) {
        const double a = M_PI * (1.08 + k * 0.084);
        const double x = kCx + std::cos(a) * 178, y = kCy + 24 + std::sin(a) * 178;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a + M_PI / 2 + (k % 2 ? 0.5 : -0.5));
        Ellipse(cr, 0, 0, 22, 13);
        cairo_restore(cr);
        SetColor(cr, kBase);
        cairo_fill_preserve(cr);
        StrokeColor(cr, kLine, 2.6);
      }
      break;
    case kClips:
      Mirrored(cr, f.dir, [&] {
        const double x = kCx + 150, y = 200;
        for (int k = 0; k < 2; ++k) {
          cairo_save(cr);
          cairo_translate(cr, x + k * 22, y + k * 30);
          cairo_rotate(cr, 0.6);
          RoundRect(cr, -34, -7, 68, 14, 7);
          cairo_restore(cr);
          WhiteTrim(cr, 2.6);
        }
        Star(cr, x - 30, y + 50, 20, 9, 5, 10);
        WhiteTrim(cr, 2.6);
      });
      break;
    case kBow:
      Mirrored(cr, f.dir, [&] {
        const double x = kCx + 150, y = 190;
        for (int s = -1; s <= 1; s += 2) {
          cairo_move_to(cr, x, y);
          cairo_curve_to(cr, x + s * 30, y - 40, x + s * 60, y - 10, x + s * 50, y + 16);
          cairo_curve_to(cr, x + s * 40, y + 30, x + s * 10, y + 14, x, y);
          WhiteTrim(cr, 2.8);
        }
        Ellipse(cr, x, y, 12, 12);
        WhiteTrim(cr, 2.8);
      });
      break;
    case kCurls:
      for (int s = -1; s <= 1; s += 2) {
        const double x = kCx + s * 206, y = SideTipY(SideOf(f, s)) - 4;
        for (double a = 0; a < 4 * M_PI; a += 0.25) {
          const double rr = 4 + a * 2.6;
          const double xx = x + s * std::cos(a) * rr, yy = y + std::sin(a) * rr;
          if (a == 0)
            cairo_move_to(cr, xx, yy);
          else
            cairo_line_to(cr, xx, yy);
        }
        StrokeColor(cr, kLine, 3);
      }
      break;
    case kHeadband:
      cairo_new_path(cr);
      cairo_arc(cr, kCx, kCy + 30, 186, M_PI * 1.1, M_PI * 1.9);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      StrokeColor(cr, kLine, 30);
      cairo_arc(cr, kCx, kCy + 30, 186, M_PI * 1.1, M_PI * 1.9);
      StrokeColor(cr, Grey(1), 24);
      cairo_arc(cr, kCx, kCy + 30, 186, M_PI * 1.1, M_PI * 1.9);
      StrokeColor(cr, kShade, 4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      break;
    default:
      break;
  }
}

// The light on the crown: a broken ring of glints, each a thin streak along
// its lock (pointing from the crown towards the face), longer and shorter in
// turn and fading towards the sides, so it reads as light caught by the
// locks rather than as a pale band laid across the hair.
void CrownGloss(cairo_t* cr) {
  constexpr double kRing = 162, kFrom = 1.25, kTo = 1.75;  // radius; angles in units of pi
  constexpr int kGlints = 9;
  for (int k = 0; k < kGlints; ++k) {
    const double u = (k + 0.5) / kGlints, a = M_PI * (kFrom + (kTo - kFrom) * u);
    const double fade = std::sin(u * M_PI);  // 0 at the ends, 1 at the top
    const double len = (k % 2 ? 22 : 34) * (0.6 + 0.4 * fade), w = 7 + 3 * fade;
    const Pt out{kCx + std::cos(a) * (kRing + len * 0.45), kCy + 10 + std::sin(a) * (kRing + len * 0.45)};
    const Pt in{kCx + std::cos(a) * (kRing - len * 0.55), kCy + 10 + std::sin(a) * (kRing - len * 0.55)};
    const double nx = -std::sin(a) * w / 2, ny = std::cos(a) * w / 2;
    const Pt mid{(out.x * 0.6 + in.x * 0.4), (out.y * 0.6 + in.y * 0.4)};
    cairo_new_path(cr);
    cairo_move_to(cr, out.x, out.y);
    cairo_curve_to(cr, mid.x + nx, mid.y + ny, mid.x + nx, mid.y + ny, in.x, in.y);
    cairo_curve_to(cr, mid.x - nx, mid.y - ny, mid.x - nx, mid.y - ny, out.x, out.y);
    cairo_close_path(cr);
    FillColor(cr, kLight, 0.55 + 0.45 * fade);
  }
}

}  // namespace

void DrawFront(cairo_t* cr, const Front& f) {
  Build b;
  AddFringe(cr, b, f);
  for (int s = -1; s <= 1; s += 2) AddSide(cr, b, SideOf(f, s), s);
  Ahoge(cr, b, f.ahoge);

  const double lowest = std::max(SideTipY(SideOf(f, -1)), SideTipY(SideOf(f, 1)));
  Group(cr, b.shapes, [&] {
    if (f.extra == kOmbre) {
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 60, 0, lowest);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.98, 0.98);
      cairo_pattern_add_color_stop_rgb(p, 0.45, 0.9, 0.9, 0.9);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.62, 0.62);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
    } else {
      BaseGradient(cr, 60, 330, kBase, Grey(0.84));
    }
  });

  // Strands, shading and the gloss are painted only onto the hair already
  // there, so none of them spills onto the forehead of an open fringe.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (const Shape& d : b.detail) {
    cairo_new_path(cr);
    d();
  }
  CrownGloss(cr);
  cairo_restore(cr);

  cairo_new_path(cr);
  DrawExtra(cr, f);
}

}  // namespace artgen::fringe
