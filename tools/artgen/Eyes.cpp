// ojos, sclera and pupila: the three eye layers.
//  - sclera i: the white of eye shape i;
//  - ojos i: iris and lashes of shape i, in light tones (the colour picker
//    tints this layer alone, the swatches tint it together with sclera, so the
//    iris keeps a darker rim and gradient that still separates it from a
//    tinted white);
//  - pupila: pupil and highlights, never tinted, so highlights stay white.
// Every shape keeps the iris at the same centre and leaves the pupil circle
// (kPupilR) inside the opening, so any pupil fits any eye.
// Two looks differ from the plain open eye:
//  - sparkly: a big round eye whose iris has star and glint windows through
//    which the white below shines, so the sparkles stay as light as the white
//    whatever the iris tint;
//  - closed smile: a happy arc (^ ^) with no opening, so its sclera entry is
//    an empty picture; the editor shows no pupil over an eye without whites.
// The poses of a blink are sprites of their own beside these (EyeBlink.cpp).
#include <cmath>
#include <string>

#include "EyeShapes.h"
#include "Library.h"

namespace artgen::eyes {

using namespace fig;

namespace {

// Free eyes first: 0-4 are the ones the random roll picks from: three
// gentle open eyes, the sparkly eye (3) and the closed smile (4).
const EyeShape kFree[] = {{1.05, 1.0, 4, 1.0, 1, 0, 0xb9c8ff},
                          {1.1, 1.05, -2, 1.02, 2, 1, 0xc4f0dc},
                          {0.95, 0.95, 10, 1.0, 3, 2, 0xe6c7ff},
                          {1.28, 1.2, 2, 1.0, 4, 3, 0xffd6b0},
                          {1.0, 0.9, 6, 1.04, 1, 4, 0xffc4d8},
                          // 5-11 read as different eyes at a glance: narrow and sharp, big and
                          // round, sleepy (a heavy lid low over the iris, drooping outward),
                          // cat-like, wide and soft, half-lidded and cool, and tall and round.
                          {0.55, 0.62, 14, 1.12, 3, 5, 0xc8e0ff},
                          {1.3, 1.25, 0, 0.9, 2, 6, 0xfff0b0},
                          {0.5, 0.95, -14, 1.02, 0, 7, 0xd0ffd8},
                          {0.8, 0.7, 22, 1.1, 3, 0, 0xffd0c0},
                          {1.0, 1.25, -6, 1.1, 4, 1, 0xe0d0ff},
                          {0.58, 1.1, 4, 1.0, 1, 2, 0xb8f0ff},
                          {1.35, 1.0, 2, 0.88, 2, 3, 0xffc8f0}};
const EyeShape kPremium[] = {{1.1, 1.05, 4, 1.02, 4, 8, 0xd8c0ff},   {1.0, 1.0, 10, 1.0, 3, 9, 0xffc0d8},
                             {1.15, 1.1, -4, 0.98, 2, 10, 0xc0f0ff}, {0.9, 1.0, 14, 1.04, 3, 11, 0xffe0a0},
                             {1.05, 0.95, 0, 1.0, 1, 12, 0xc8ffd0},  {1.2, 1.1, -8, 0.96, 4, 13, 0xffd0e8},
                             {1.3, 1.22, 4, 1.02, 2, 8, 0xb0d0ff},   {1.0, 1.15, -2, 1.0, 2, 9, 0xe8c0ff},
                             {1.1, 0.9, 6, 1.0, 4, 10, 0xffc8c0},    {0.95, 1.05, 12, 1.02, 1, 11, 0xd0f8ff},
                             {1.2, 1.2, 8, 0.94, 3, 12, 0xfff0c0},   {0.85, 0.9, -12, 1.04, 3, 13, 0xf0c8ff}};

}  // namespace

const EyeShape& ShapeOf(int i, bool premium) { return premium ? kPremium[i] : kFree[i]; }

// Free 3 and 4 and premium 6 and 10 were near-alike open eyes.
Look LookOf(int i, bool premium) {
  if (premium) return i == 6 ? Look::kSparkly : i == 10 ? Look::kClosed : Look::kOpen;
  return i == 3 ? Look::kSparkly : i == 4 ? Look::kClosed : Look::kOpen;
}

Opening OpeningOf(const EyeShape& e, int s) {
  const double x = EyeX(s);
  const double rx = kEyeRx * e.width;
  return {{x - s * rx, kEyeY + 4}, {x + s * rx, kEyeY - e.lift}, kEyeY - kEyeRy * e.top, kEyeY + kEyeRy * e.bottom};
}

Pt Curve::At(double t) const {
  const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Curve TopLid(const Opening& o, int s) {
  return {o.inner, {o.inner.x + s * 6, o.topY}, {o.outer.x - s * 14, o.topY}, o.outer};
}

Curve BottomLid(const Opening& o, int s) {
  return {o.outer, {o.outer.x + s * 2, o.botY}, {o.inner.x - s * 2, o.botY}, o.inner};
}

void AddCurve(cairo_t* cr, const Curve& c, bool join) {
  if (join)
    cairo_line_to(cr, c.p0.x, c.p0.y);
  else
    cairo_move_to(cr, c.p0.x, c.p0.y);
  cairo_curve_to(cr, c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y);
}

void OpeningPath(cairo_t* cr, const Opening& o, int s, const Curve& top) {
  cairo_new_sub_path(cr);
  AddCurve(cr, top);
  AddCurve(cr, BottomLid(o, s), true);
  cairo_close_path(cr);
}

namespace {

void DrawSclera(cairo_t* cr, const EyeShape& e, Look look) {
  if (look == Look::kClosed) return;  // no opening, no white
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    OpeningPath(cr, e, s);
    FillColor(cr, Grey(1.0));
    OpeningPath(cr, e, s);
    cairo_clip(cr);
    // Shadow of the upper lid on the white.
    Ellipse(cr, EyeX(s), OpeningOf(e, s).topY - 8, kEyeRx * 1.3, 34);
    FillColor(cr, Hex(0xd9dcf0), 0.9);
    cairo_restore(cr);
  }
}

// Closed smile: an arc bowed upward (^) along the eye line, thick in the
// middle with round ends, and the shape's lash at the outer end.
void DrawClosedSmile(cairo_t* cr, const EyeShape& e) {
  const Rgb lash = Grey(0.2);
  for (int s = -1; s <= 1; s += 2) {
    const double x = EyeX(s), y = kEyeY + 14, rx = kEyeRx * 0.82 * e.width;
    const double ix = x - s * rx, ox = x + s * rx, oy = y - e.lift * 0.4;
    auto arc = [&] {
      cairo_new_path(cr);
      cairo_move_to(cr, ix, y + 6);
      cairo_curve_to(cr, ix + s * rx * 0.3, y - 34, ox - s * rx * 0.3, oy - 34, ox, oy + 6);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    arc();
    StrokeColor(cr, lash, 13);
    arc();
    StrokeColor(cr, Grey(0.36), 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Lashes: a flick off the outer end; a winged shape has three more
    // hanging from the closed lid, as the lashes of a shut eye do.
    cairo_move_to(cr, ox - s * 4, oy);
    cairo_line_to(cr, ox + s * 16, oy - 8);
    StrokeColor(cr, lash, 5);
    if (e.lashes == 3) {
      for (int k = 0; k < 3; ++k) {
        const double t = 0.42 + k * 0.2, u = 1 - t;
        // A point of the arc (its cubic at t) and the lash below it.
        const double px =
            u * u * u * ix + 3 * u * u * t * (ix + s * rx * 0.3) + 3 * u * t * t * (ox - s * rx * 0.3) + t * t * t * ox;
        const double py =
            u * u * u * (y + 6) + 3 * u * u * t * (y - 34) + 3 * u * t * t * (oy - 34) + t * t * t * (oy + 6);
        cairo_move_to(cr, px, py + 5);
        cairo_line_to(cr, px + s * (8 + k * 5), py + 26 + k * 2);
      }
      StrokeColor(cr, lash, 4.5);
    }
  }
}

}  // namespace

void IrisPattern(cairo_t* cr, int pattern, double x, double y, Rgb hue) {
  const Rgb dark = Mix(Grey(0.22), Scale(hue, 0.5), 0.5), mid = Mix(Grey(0.6), hue, 0.6),
            light = Mix(hue, Grey(1), 0.4);
  const double rx = kIrisRx, ry = kIrisRy;
  // Base: dark top to light bottom.
  Ellipse(cr, x, y, rx, ry);
  LinearV(cr, y - ry, dark, y + ry, light);
  cairo_fill(cr);
  switch (pattern % 7) {
    case 0:  // soft inner glow
      Ellipse(cr, x, y + ry * 0.45, rx * 0.7, ry * 0.4);
      FillColor(cr, Grey(1), 0.45);
      break;
    case 1:  // concentric ring
      Ellipse(cr, x, y + 2, rx * 0.66, ry * 0.68);
      StrokeColor(cr, mid, 5, 0.9);
      break;
    case 2:  // radial streaks
      for (int k = 0; k < 14; ++k) {
        const double a = k * M_PI / 7;
        cairo_move_to(cr, x + std::cos(a) * rx * 0.35, y + std::sin(a) * ry * 0.35);
        cairo_line_to(cr, x + std::cos(a) * rx * 0.85, y + std::sin(a) * ry * 0.85);
      }
      StrokeColor(cr, light, 2.5, 0.8);
      break;
    case 3:  // two-tone halves
      cairo_rectangle(cr, x - rx, y + 6, rx * 2, ry);
      FillColor(cr, light, 0.7);
      break;
    case 4:  // dotted rim
      for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        Ellipse(cr, x + std::cos(a) * rx * 0.72, y + std::sin(a) * ry * 0.72, 3.5, 3.5);
      }
      FillColor(cr, Grey(1), 0.7);
      break;
    case 5:  // crescent
      Ellipse(cr, x, y + ry * 0.55, rx * 0.85, ry * 0.35);
      FillColor(cr, light, 0.9);
      break;
    default:  // gem facets
      cairo_move_to(cr, x - rx * 0.6, y);
      cairo_line_to(cr, x, y - ry * 0.6);
      cairo_line_to(cr, x + rx * 0.6, y);
      cairo_line_to(cr, x, y + ry * 0.6);
      cairo_close_path(cr);
      StrokeColor(cr, light, 3, 0.8);
      break;
  }
  if (pattern >= 8) {
    // Premium: a starry or flower iris with a shimmering rim.
    const int kind = pattern - 8;
    if (kind % 3 == 0) {
      Star(cr, x, y + 4, rx * 0.62, rx * 0.28, 5 + kind % 2, 0);
      FillColor(cr, light, 0.85);
    } else if (kind % 3 == 1) {
      for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        Ellipse(cr, x + std::cos(a) * 14, y + 4 + std::sin(a) * 16, 10, 10);
      }
      FillColor(cr, light, 0.75);
    } else {
      Heart(cr, x, y + 6, 22);
      FillColor(cr, light, 0.85);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(x - rx, y - ry, x + rx, y + ry);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    Ellipse(cr, x, y, rx - 3, ry - 3);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
  }
  Ellipse(cr, x, y, rx, ry);
  StrokeColor(cr, Mix(Grey(0.25), dark, 0.5), 3.5);
}

// Sparkly eyes: windows cut through the iris, outside the pupil circle, that
// show the white below: a big four-point star up and out, a curved glint
// along the lower rim and two small stars.
void SparkleWindows(cairo_t* cr, double x, double y, int s) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Star(cr, x + s * 24, y - 28, 20, 4.5, 4, 0);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y + 4, 36, M_PI * 0.62, M_PI * 0.95);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  Star(cr, x + s * 30, y + 18, 9, 2.5, 4, 45);
  cairo_fill(cr);
  Star(cr, x - s * 6, y + 40, 7, 2, 4, 0);
  cairo_fill(cr);
  cairo_restore(cr);
}

void LashLine(cairo_t* cr, const EyeShape& e, const Opening& o, int s, const Curve& lid) {
  const Rgb lash = Grey(0.2), lidLine = Grey(0.42);
  // Upper lash line: thick in the middle, tapering.
  cairo_new_path(cr);
  AddCurve(cr, lid);
  StrokeColor(cr, lash, LashWidth(e));
  cairo_new_path(cr);
  AddCurve(cr, lid);
  StrokeColor(cr, Grey(0.34), 4);
  const double ox = o.outer.x, oy = o.outer.y;
  switch (e.lashes) {
    case 1:
      cairo_move_to(cr, ox - s * 6, oy - 2);
      cairo_curve_to(cr, ox + s * 8, oy - 6, ox + s * 16, oy - 14, ox + s * 18, oy - 24);
      StrokeColor(cr, lash, 6);
      break;
    case 2:
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, ox - s * (4 + k * 12), oy - 4 - k * 6);
        cairo_line_to(cr, ox + s * (14 - k * 4), oy - 16 - k * 9);
      }
      StrokeColor(cr, lash, 5);
      break;
    case 3:
      cairo_move_to(cr, ox - s * 10, oy - 4);
      cairo_line_to(cr, ox + s * 22, oy - 14);
      cairo_line_to(cr, ox + s * 2, oy + 6);
      cairo_close_path(cr);
      FillColor(cr, lash);
      break;
    case 4:
      cairo_move_to(cr, ox - s * 4, oy - 2);
      cairo_line_to(cr, ox + s * 14, oy - 12);
      StrokeColor(cr, lash, 6);
      for (int k = 0; k < 3; ++k) {
        const double x = EyeX(s) + s * (12 + k * 12);
        cairo_move_to(cr, x, o.botY - 8 - k * 3);
        cairo_line_to(cr, x + s * 6, o.botY + 2 - k * 3);
      }
      StrokeColor(cr, lidLine, 2.5);
      break;
    default:
      break;
  }
}

namespace {

void DrawIrisAndLashes(cairo_t* cr, const EyeShape& e, Look look) {
  if (look == Look::kClosed) return DrawClosedSmile(cr, e);
  const Rgb lid = Grey(0.42);
  for (int s = -1; s <= 1; s += 2) {
    const Opening o = OpeningOf(e, s);
    cairo_save(cr);
    OpeningPath(cr, e, s);
    cairo_clip(cr);
    IrisPattern(cr, e.iris, EyeX(s), kEyeY + kIrisDy, Hex(e.hue));
    if (look == Look::kSparkly) SparkleWindows(cr, EyeX(s), kEyeY + kIrisDy, s);
    cairo_restore(cr);
    // Lower lid: a short soft line under the middle.
    cairo_move_to(cr, EyeX(s) - s * kEyeRx * 0.5, o.botY - 14);
    cairo_curve_to(cr, EyeX(s) - s * 10, o.botY - 2, EyeX(s) + s * 14, o.botY - 2, EyeX(s) + s * kEyeRx * 0.55,
                   o.botY - 12);
    StrokeColor(cr, lid, 3, 0.8);
    LashLine(cr, e, o, s, TopLid(o, s));
  }
}

}  // namespace

}  // namespace artgen::eyes

namespace artgen {

void AddEyes(Library& lib) {
  using namespace eyes;
  for (bool premium : {false, true}) {
    const std::string suffix = premium ? "Compra" : "";
    lib.AddSet("Sprites/ojos", "ojos" + suffix, kShapes, kFrame, kFrame,
               [premium](cairo_t* cr, int i) { DrawIrisAndLashes(cr, ShapeOf(i, premium), LookOf(i, premium)); });
    lib.AddSet("Sprites/sclera", "sclera" + suffix, kShapes, kFrame, kFrame,
               [premium](cairo_t* cr, int i) { DrawSclera(cr, ShapeOf(i, premium), LookOf(i, premium)); });
  }
  lib.AddSet("Sprites/pupila", "pupila", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawPupil(cr, i); });
  AddBlinkPoses(lib);
}

}  // namespace artgen
