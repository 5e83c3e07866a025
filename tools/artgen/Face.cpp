// cejas (eyebrows, tinted with the hair), boca, nariz and cachetes.
#include <cmath>

#include "Figure.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;

// ---- eyebrows -------------------------------------------------------------

struct Brow {
  // Distances are figure units measured from kBrowY with y pointing down, so a negative innerDy or
  // outerDy raises that end. arch lifts the midpoint above the average of the two ends, wIn and
  // wOut are the widths at the inner and outer end, and len scales the 104 unit span.
  double innerDy, outerDy, arch, wIn, wOut, len;
  // Values 6 to 9 come from the premium table and reuse these shapes with an ornament added: 6 is
  // angular like 3, 7 has the second line of 2, 8 is a dot like 1, and 9 is a plain taper.
  int style;  // 0 tapered, 1 round dots, 2 double line, 3 angular, 4 feathered, 5 split notch
};

const Brow kBrowsFree[] = {
    {0, -2, 10, 12, 7, 1.0, 0},  {-6, 4, 6, 14, 10, 0.95, 0}, {4, -10, 4, 10, 6, 1.05, 3}, {0, 0, 0, 24, 24, 0.5, 1},
    {-10, 6, 8, 9, 6, 1.0, 0},   {6, -6, 12, 16, 8, 1.0, 4},  {0, 0, 14, 8, 5, 1.1, 2},    {8, -12, 2, 14, 6, 1.0, 3},
    {-4, 2, 10, 18, 12, 0.8, 0}, {0, -4, 6, 10, 8, 1.0, 5},   {-12, 2, 4, 12, 6, 0.9, 3},  {2, -2, 18, 7, 4, 1.05, 0},
    {0, 0, 8, 20, 14, 0.7, 4},   {4, 2, 2, 26, 20, 0.6, 1},   {-2, -6, 12, 11, 6, 1.1, 2}, {0, -2, 10, 8, 4, 0.95, 0}};
const Brow kBrowsPremium[] = {{0, -4, 12, 14, 6, 1.1, 6},  {-6, 4, 8, 12, 8, 1.0, 7},  {0, 0, 0, 22, 22, 0.5, 8},
                              {4, -10, 6, 12, 6, 1.05, 6}, {0, -2, 10, 10, 6, 1.0, 9}, {-8, 2, 14, 12, 8, 1.0, 7},
                              {2, -6, 6, 16, 8, 0.9, 9},   {0, 0, 16, 9, 5, 1.1, 6},   {0, 0, 4, 24, 24, 0.55, 8},
                              {-4, -8, 10, 12, 6, 1.05, 7}};

void DrawBrows(cairo_t* cr, const Brow& b) {
  // A light body inside a dark contour: once tinted with the hair colour
  // the contour reads on fair skin and the body on deep skin.
  const Rgb fill = Grey(0.82), line = Grey(0.22);
  for (int s = -1; s <= 1; s += 2) {
    const double xi = kCx + s * 44, xo = kCx + s * (44 + 104 * b.len);
    const Pt in{xi, kBrowY + b.innerDy}, out{xo, kBrowY + b.outerDy};
    const Pt mid{(xi + xo) / 2, (in.y + out.y) / 2 - b.arch};
    const int style = b.style;
    if (style == 1 || style == 8) {
      // Round "dot" brows: small soft beans, lighter than line brows (a solid
      // dark blob reads as a second pair of eyes), tipped up at the inner end.
      const double cx = xi + s * 22, cy = kBrowY + b.innerDy;
      auto bean = [&] {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -s * 0.22);
        Ellipse(cr, 0, 0, b.wIn * 0.9, b.wIn * 0.55);
        cairo_restore(cr);
      };
      cairo_new_path(cr);
      bean();
      StrokeColor(cr, Grey(0.6), 2.4);
      cairo_new_path(cr);
      bean();
      Radial(cr, cx - s * 4, cy - 4, b.wIn, Grey(0.9), Grey(0.72));
      cairo_fill(cr);
      Ellipse(cr, cx - s * b.wIn * 0.3, cy - b.wIn * 0.18, b.wIn * 0.28, b.wIn * 0.14);
      FillColor(cr, Grey(1), 0.7);
      if (style == 8) {
        Star(cr, xi + s * 58, kBrowY - 4, 9, 4, 4, 0);
        FillColor(cr, Grey(0.9));
        StrokeColor(cr, line, 0);
      }
      continue;
    }
    auto shape = [&] {
      if (style == 3 || style == 6) {
        cairo_move_to(cr, in.x, in.y - b.wIn / 2);
        cairo_line_to(cr, mid.x, mid.y - b.wIn / 2);
        cairo_line_to(cr, out.x, out.y);
        cairo_line_to(cr, mid.x, mid.y + b.wOut / 2);
        cairo_line_to(cr, in.x, in.y + b.wIn / 2);
        cairo_close_path(cr);
      } else {
        TaperPath(cr, {in, mid, out}, b.wIn, b.wOut);
      }
    };
    Outlined(cr, shape, fill, line, 2);
    if (style == 2 || style == 7) {
      cairo_move_to(cr, in.x + s * 8, in.y - 16);
      cairo_curve_to(cr, mid.x, mid.y - 18, mid.x, mid.y - 18, out.x - s * 16, out.y - 12);
      StrokeColor(cr, line, 3);
    }
    if (style == 4) {
      for (int k = 0; k < 4; ++k) {
        const Pt p = Along({in, mid, out}, 0.15 + k * 0.22);
        cairo_move_to(cr, p.x, p.y + 4);
        cairo_line_to(cr, p.x + s * 10, p.y - 8);
      }
      StrokeColor(cr, line, 2.5);
    }
    if (style == 5) {
      const Pt p = Along({in, mid, out}, 0.7);
      cairo_move_to(cr, p.x, p.y - 10);
      cairo_line_to(cr, p.x + s * 6, p.y + 10);
      StrokeColor(cr, Grey(1), 4);
    }
    if (style >= 6) {
      // Premium: a glint or a gem at the outer end.
      if (style == 7)
        Heart(cr, out.x + s * 12, out.y - 6, 8);
      else if (style == 9)
        Ellipse(cr, out.x + s * 12, out.y + 2, 5, 5);
      else
        Star(cr, out.x + s * 14, out.y - 4, 10, 4, 4, 0);
      cairo_fill_preserve(cr);
      SetColor(cr, Grey(0.95));
      cairo_fill(cr);
      cairo_move_to(cr, in.x + s * 10, in.y - 2);
      cairo_curve_to(cr, mid.x, mid.y - 3, mid.x, mid.y - 3, out.x - s * 14, out.y - 2);
      StrokeColor(cr, Grey(0.9), 2, 0.9);
    }
  }
}

// ---- mouths ---------------------------------------------------------------

const Rgb kLip = Hex(0x6b3440), kInside = Hex(0x9a3447), kTongue = Hex(0xff8d9e);

enum MouthKind {
  kSmile,
  kOpen,
  kCat,
  kRound,
  kTeeth,
  kSmirk,
  kPout,
  kTongueOut,
  kFang,
  kWavy,
  kTriangle,
  kFlat,
  kFrown,
  kShout,
  kLaugh
};

// One row of the mouth table. The kind chooses the drawing in DrawMouth, and w scales it, in many
// kinds including the depth of the opening.
struct Mouth {
  MouthKind kind;
  double w;  // half width
  // Adds one tooth over any kind, independently of kind itself.
  bool fang;
};

const Mouth kMouthFree[] = {
    {kSmile, 18, false},    {kOpen, 22, false},  {kCat, 20, false},       {kRound, 10, false}, {kTeeth, 26, false},
    {kSmirk, 20, false},    {kPout, 12, false},  {kTongueOut, 20, false}, {kFang, 18, true},   {kWavy, 24, false},
    {kTriangle, 14, false}, {kFlat, 14, false},  {kFrown, 16, false},     {kShout, 16, false}, {kLaugh, 30, false},
    {kSmile, 30, true},     {kOpen, 14, true},   {kCat, 30, true},        {kRound, 16, false}, {kTeeth, 18, true},
    {kSmirk, 28, true},     {kPout, 18, false},  {kTongueOut, 14, true},  {kWavy, 14, true},   {kTriangle, 22, true},
    {kFlat, 24, true},      {kFrown, 26, false}, {kShout, 24, true},      {kLaugh, 22, true},  {kOpen, 18, false}};

// Replaces the current path with a closed opening whose upper edge is nearly flat. depth places
// the lower control points, and a curve of this form reaches three quarters of that distance: w 22
// with depth 26.4 ends 19.8 units below the corners.
void OpenShape(cairo_t* cr, double w, double depth) {
  const double y = kMouthY - 4;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - w, y);
  cairo_curve_to(cr, kCx - w * 0.4, y + 3, kCx + w * 0.4, y + 3, kCx + w, y);
  cairo_curve_to(cr, kCx + w * 0.8, y + depth, kCx - w * 0.8, y + depth, kCx - w, y);
  cairo_close_path(cr);
}

// Paints from back to front: inside colour, tongue, then lip line. OpenShape is called again
// before each step because clipping consumes the path and the tongue replaces it.
void FilledMouth(cairo_t* cr, double w, double depth, bool tongue) {
  cairo_save(cr);
  OpenShape(cr, w, depth);
  FillColor(cr, kInside);
  if (tongue) {
    OpenShape(cr, w, depth);
    cairo_clip(cr);
    // The tongue spans 0.35 to 1.25 of depth while the opening ends at about 0.75, so the clip
    // trims its lower part to the curve of the mouth.
    Ellipse(cr, kCx + 2, kMouthY - 4 + depth * 0.8, w * 0.65, depth * 0.45);
    FillColor(cr, kTongue);
  }
  // Dropping the clip before the outline matters: with it still active, only the inner half of the
  // lip line would be drawn.
  cairo_restore(cr);
  OpenShape(cr, w, depth);
  StrokeColor(cr, kLip, 3.2);
}

// Draws a downward triangle 10 units wide and 11 tall, centred on x. It hangs from just above
// kMouthY at a fixed size, so wide and narrow mouths get the same tooth.
void Fang(cairo_t* cr, double x) {
  cairo_move_to(cr, x - 5, kMouthY - 3);
  cairo_line_to(cr, x + 5, kMouthY - 3);
  cairo_line_to(cr, x, kMouthY + 8);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  SetColor(cr, Grey(1));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kLip, 1.6);
}

void DrawMouth(cairo_t* cr, const Mouth& m) {
  const double w = m.w, y = kMouthY;
  switch (m.kind) {
    case kSmile:
      cairo_move_to(cr, kCx - w, y - 4);
      cairo_curve_to(cr, kCx - w * 0.4, y + 8, kCx + w * 0.4, y + 8, kCx + w, y - 4);
      StrokeColor(cr, kLip, 3.6);
      break;
    case kOpen:
      FilledMouth(cr, w, w * 1.2, true);
      break;
    case kCat:
      cairo_move_to(cr, kCx - w, y - 6);
      cairo_curve_to(cr, kCx - w * 0.7, y + 6, kCx - 4, y + 6, kCx, y - 2);
      cairo_curve_to(cr, kCx + 4, y + 6, kCx + w * 0.7, y + 6, kCx + w, y - 6);
      StrokeColor(cr, kLip, 3.4);
      break;
    case kRound:
      Ellipse(cr, kCx, y, w, w * 1.1);
      FillColor(cr, kInside);
      Ellipse(cr, kCx, y + w * 0.5, w * 0.6, w * 0.4);
      FillColor(cr, kTongue);
      Ellipse(cr, kCx, y, w, w * 1.1);
      StrokeColor(cr, kLip, 3);
      break;
    case kTeeth:
      FilledMouth(cr, w, w * 1.0, true);
      cairo_save(cr);
      OpenShape(cr, w, w);
      cairo_clip(cr);
      cairo_rectangle(cr, kCx - w, y - 6, w * 2, 8);
      FillColor(cr, Grey(1));
      cairo_restore(cr);
      OpenShape(cr, w, w);
      StrokeColor(cr, kLip, 3);
      break;
    case kSmirk:
      cairo_move_to(cr, kCx - w, y);
      cairo_curve_to(cr, kCx - w * 0.2, y + 6, kCx + w * 0.5, y + 2, kCx + w, y - 10);
      StrokeColor(cr, kLip, 3.4);
      break;
    case kPout:
      cairo_move_to(cr, kCx - w * 0.2, y - 10);
      cairo_curve_to(cr, kCx + w, y - 10, kCx + w, y - 1, kCx - w * 0.1, y - 1);
      cairo_curve_to(cr, kCx + w, y - 1, kCx + w, y + 9, kCx - w * 0.2, y + 9);
      StrokeColor(cr, kLip, 3.2);
      break;
    case kTongueOut:
      cairo_move_to(cr, kCx - w, y - 4);
      cairo_curve_to(cr, kCx - w * 0.4, y + 6, kCx + w * 0.4, y + 6, kCx + w, y - 4);
      StrokeColor(cr, kLip, 3.4);
      cairo_move_to(cr, kCx + 2, y + 1);
      cairo_curve_to(cr, kCx + 2, y + 22, kCx + 20, y + 22, kCx + 20, y - 1);
      cairo_close_path(cr);
      FillColor(cr, kTongue);
      cairo_move_to(cr, kCx + 2, y + 1);
      cairo_curve_to(cr, kCx + 2, y + 22, kCx + 20, y + 22, kCx + 20, y - 1);
      StrokeColor(cr, kLip, 2.6);
      break;
    case kFang:
      cairo_move_to(cr, kCx - w, y - 6);
      cairo_curve_to(cr, kCx - w * 0.4, y + 7, kCx + w * 0.4, y + 7, kCx + w, y - 6);
      StrokeColor(cr, kLip, 3.4);
      break;
    case kWavy:
      cairo_move_to(cr, kCx - w, y);
      for (int k = 0; k < 4; ++k) {
        const double x0 = kCx - w + k * w / 2;
        cairo_curve_to(cr, x0 + w / 8, y + (k % 2 ? 7 : -7), x0 + w * 3 / 8, y + (k % 2 ? 7 : -7), x0 + w / 2, y);
      }
      StrokeColor(cr, kLip, 3.2);
      break;
    case kTriangle:
      cairo_move_to(cr, kCx - w, y - 4);
      cairo_line_to(cr, kCx + w, y - 4);
      cairo_curve_to(cr, kCx + w * 0.5, y + w * 1.2, kCx - w * 0.5, y + w * 1.2, kCx - w, y - 4);
      cairo_close_path(cr);
      FillColor(cr, kInside);
      cairo_move_to(cr, kCx - w, y - 4);
      cairo_line_to(cr, kCx + w, y - 4);
      cairo_curve_to(cr, kCx + w * 0.5, y + w * 1.2, kCx - w * 0.5, y + w * 1.2, kCx - w, y - 4);
      cairo_close_path(cr);
      StrokeColor(cr, kLip, 3);
      break;
    case kFlat:
      cairo_move_to(cr, kCx - w, y);
      cairo_line_to(cr, kCx + w, y + 1);
      StrokeColor(cr, kLip, 3.4);
      break;
    case kFrown:
      cairo_move_to(cr, kCx - w, y + 6);
      cairo_curve_to(cr, kCx - w * 0.4, y - 6, kCx + w * 0.4, y - 6, kCx + w, y + 6);
      StrokeColor(cr, kLip, 3.4);
      break;
    case kShout:
      Ellipse(cr, kCx, y + 6, w, w * 1.5);
      FillColor(cr, kInside);
      Ellipse(cr, kCx, y + 6 + w * 0.9, w * 0.7, w * 0.5);
      FillColor(cr, kTongue);
      Ellipse(cr, kCx, y + 6, w, w * 1.5);
      StrokeColor(cr, kLip, 3);
      break;
    case kLaugh:
      FilledMouth(cr, w, w * 1.4, true);
      // Happy closed-eye feel comes from eyes; here the mouth gets corner dimples.
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, kCx + s * (w + 2), y - 10);
        cairo_line_to(cr, kCx + s * (w + 6), y - 2);
      }
      StrokeColor(cr, kLip, 2.6);
      break;
  }
  if (m.fang) Fang(cr, kCx - m.w * 0.45);
}

void DrawLips(cairo_t* cr, int i) {
  const Rgb colours[] = {Hex(0xff6f91), Hex(0xe0304e), Hex(0xb05cff), Hex(0xff9a5c), Hex(0x5c8cff), Hex(0xff4fa8)};
  const Rgb c = colours[i % 6];
  const int shape = i / 2;
  const double y = kMouthY;
  auto lips = [&] {
    cairo_new_path(cr);
    if (shape == 1) {
      Heart(cr, kCx, y - 2, 14);
      return;
    }
    const double w = shape == 2 ? 16 : (shape == 4 ? 11 : 24);
    cairo_move_to(cr, kCx - w, y);
    cairo_curve_to(cr, kCx - w * 0.6, y - 12, kCx - 6, y - 12, kCx, y - 6);
    cairo_curve_to(cr, kCx + 6, y - 12, kCx + w * 0.6, y - 12, kCx + w, y);
    cairo_curve_to(cr, kCx + w * 0.6, y + 14, kCx - w * 0.6, y + 14, kCx - w, y);
    cairo_close_path(cr);
  };
  lips();
  LinearV(cr, y - 12, Mix(c, Grey(1), 0.25), y + 14, Scale(c, 0.75));
  cairo_fill(cr);
  lips();
  StrokeColor(cr, Scale(c, 0.5), 2.6);
  if (shape != 1) {
    cairo_move_to(cr, kCx - 18, y);
    cairo_curve_to(cr, kCx - 6, y + 3, kCx + 6, y + 3, kCx + 18, y);
    StrokeColor(cr, Scale(c, 0.45), 2.4);
  }
  Ellipse(cr, kCx - 7, y + 5, 6, 2.5);
  FillColor(cr, Grey(1), 0.85);
  if (shape == 3 || shape == 5) {  // a glint of gloss on the lower lip
    Star(cr, kCx + 11, y + 5, 6.5, 1.8, 4, 0);
    FillColor(cr, Grey(1));
    Ellipse(cr, kCx + 11, y + 5, 1.8, 1.8);
    FillColor(cr, Hex(0xfff3a0));
  }
  if (shape == 2 || shape == 5) {
    Fang(cr, kCx - 8);
    Fang(cr, kCx + 8);
  }
}

// ---- noses ----------------------------------------------------------------

void DrawNose(cairo_t* cr, int v, bool premium) {
  const Rgb ink = Hex(0xc07a70), y = {};
  (void)y;
  const double ny = kNoseY;
  if (!premium) {
    switch (v) {
      case 0:
        Ellipse(cr, kCx, ny, 3.5, 3);
        FillColor(cr, ink);
        break;
      case 1:
        cairo_move_to(cr, kCx + 2, ny - 12);
        cairo_line_to(cr, kCx - 4, ny + 2);
        cairo_line_to(cr, kCx + 4, ny + 3);
        StrokeColor(cr, ink, 2.8);
        break;
      case 2:
        cairo_move_to(cr, kCx - 6, ny + 4);
        cairo_line_to(cr, kCx + 6, ny + 4);
        cairo_line_to(cr, kCx, ny - 6);
        cairo_close_path(cr);
        FillColor(cr, ink, 0.6);
        break;
      case 3:
        Ellipse(cr, kCx - 6, ny + 2, 2.6, 2.2);
        Ellipse(cr, kCx + 6, ny + 2, 2.6, 2.2);
        FillColor(cr, ink);
        break;
      case 4:
        cairo_move_to(cr, kCx - 6, ny - 2);
        cairo_curve_to(cr, kCx - 2, ny + 6, kCx + 4, ny + 6, kCx + 7, ny);
        StrokeColor(cr, ink, 2.6);
        break;
      case 5:
        cairo_move_to(cr, kCx - 8, ny - 3);
        cairo_line_to(cr, kCx + 8, ny - 3);
        cairo_line_to(cr, kCx, ny + 6);
        cairo_close_path(cr);
        FillColor(cr, Hex(0xff8fa8));
        break;
      case 6:
        cairo_move_to(cr, kCx + 8, ny - 22);
        cairo_curve_to(cr, kCx + 10, ny - 8, kCx + 8, ny, kCx + 2, ny + 2);
        StrokeColor(cr, ink, 2.4, 0.7);
        break;
      default:  // small soft shadow with a highlight
        Ellipse(cr, kCx + 3, ny, 7, 5);
        FillColor(cr, Hex(0xf0a898), 0.55);
        Ellipse(cr, kCx + 1, ny + 1, 2.6, 2.2);
        FillColor(cr, ink, 0.9);
        break;
    }
    return;
  }
  switch (v) {
    case 0:  // bunny
      cairo_move_to(cr, kCx - 8, ny - 4);
      cairo_line_to(cr, kCx + 8, ny - 4);
      cairo_line_to(cr, kCx, ny + 4);
      cairo_close_path(cr);
      FillColor(cr, Hex(0xff9ab8));
      cairo_move_to(cr, kCx, ny + 4);
      cairo_line_to(cr, kCx, ny + 12);
      StrokeColor(cr, Hex(0xc05a78), 2.4);
      break;
    case 1:  // puppy
      Ellipse(cr, kCx, ny, 13, 9);
      LinearV(cr, ny - 9, Hex(0x584050), ny + 9, Hex(0x201824));
      cairo_fill(cr);
      Ellipse(cr, kCx - 4, ny - 3, 4, 2.5);
      FillColor(cr, Grey(1), 0.9);
      break;
    case 2:  // clown cherry
      Ellipse(cr, kCx, ny - 2, 15, 15);
      Radial(cr, kCx - 5, ny - 7, 18, Hex(0xff8a8a), Hex(0xd01830));
      cairo_fill(cr);
      Ellipse(cr, kCx - 5, ny - 8, 4, 3);
      FillColor(cr, Grey(1), 0.9);
      break;
    case 3:  // stud
      Ellipse(cr, kCx + 1, ny, 2.6, 2.2);
      FillColor(cr, ink);
      Star(cr, kCx + 10, ny - 2, 7, 3, 4, 0);
      FillColor(cr, Hex(0xfff6c0));
      Star(cr, kCx + 10, ny - 2, 7, 3, 4, 0);
      StrokeColor(cr, Hex(0xc8a040), 1.4);
      break;
    case 4:  // bandage
      cairo_save(cr);
      cairo_translate(cr, kCx, ny - 8);
      cairo_rotate(cr, -0.35);
      RoundRect(cr, -30, -8, 60, 16, 7);
      FillColor(cr, Hex(0xffe3c8));
      RoundRect(cr, -30, -8, 60, 16, 7);
      StrokeColor(cr, Hex(0xc89a78), 2);
      RoundRect(cr, -9, -6, 18, 12, 3);
      FillColor(cr, Hex(0xf6c8a8));
      cairo_restore(cr);
      break;
    default:  // sparkle nose
      Ellipse(cr, kCx + 1, ny, 3, 2.5);
      FillColor(cr, ink);
      Star(cr, kCx - 3, ny - 14, 6, 2, 4, 0);
      FillColor(cr, Grey(1));
      break;
  }
}

// ---- cheeks ---------------------------------------------------------------

// A blush that fades out towards its rim, like colour on skin, instead of
// a flat patch with a hard edge.
void SoftBlush(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx * 1.25);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, rx * 1.25, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void DrawCheeks(cairo_t* cr, int v, bool premium) {
  const Rgb blush = Hex(0xff6f9c);
  for (int s = -1; s <= 1; s += 2) {
    const double x = kCx + s * kCheekDx, y = kCheekY;
    if (!premium) {
      switch (v) {
        case 0:
          SoftBlush(cr, x, y, 38, 20, blush, 0.75);
          break;
        case 1:
          SoftBlush(cr, x, y, 34, 18, blush, 0.6);
          for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x + k * 14 - 4, y + 8);
            cairo_line_to(cr, x + k * 14 + 5, y - 8);
          }
          StrokeColor(cr, Hex(0xe0607a), 3);
          break;
        case 2:
          SoftBlush(cr, x, y, 20, 20, blush, 0.65);
          break;
        case 3:
          Heart(cr, x, y, 16);
          FillColor(cr, Hex(0xff6f8f), 0.8);
          break;
        case 4:
          Star(cr, x, y, 16, 7, 5, 0);
          FillColor(cr, Hex(0xffb24f), 0.85);
          break;
        default:
          SoftBlush(cr, x, y, 44, 22, Hex(0xff6f8a), 0.6);
          Ellipse(cr, x - 12, y - 6, 4, 4);
          Ellipse(cr, x + 4, y - 8, 3, 3);
          FillColor(cr, Grey(1), 0.9);
          break;
      }
      continue;
    }
    switch (v) {
      case 0:
        SoftBlush(cr, x, y, 38, 20, blush, 0.62);
        for (int k = 0; k < 5; ++k) {
          Star(cr, x - 24 + k * 12, y + (k % 2 ? -8 : 6), 5, 2, 4, 0);
          FillColor(cr, Grey(1));
        }
        break;
      case 1:
        Heart(cr, x + s * 6, y, 18);
        LinearV(cr, y - 18, Hex(0xff9ec0), y + 18, Hex(0xff3f7a));
        cairo_fill(cr);
        Heart(cr, x + s * 6, y, 18);
        StrokeColor(cr, Grey(1), 3);
        break;
      case 2:
        SoftBlush(cr, x, y, 34, 18, blush, 0.6);
        for (int k = -1; k <= 1; ++k) {
          cairo_move_to(cr, x - s * 10, y + k * 10);
          cairo_line_to(cr, x + s * 44, y + k * 14);
        }
        StrokeColor(cr, Hex(0x6b4a5a), 2.6);
        break;
      case 3:
        for (int k = 0; k < 2; ++k) {
          cairo_move_to(cr, x - 24, y - 6 + k * 14);
          cairo_line_to(cr, x + 24, y - 12 + k * 14);
        }
        StrokeColor(cr, Hex(0x5ab0ff), 7);
        break;
      case 4:
        SoftBlush(cr, x, y, 36, 18, blush, 0.6);
        if (s == 1) {
          cairo_save(cr);
          cairo_translate(cr, x, y - 4);
          cairo_rotate(cr, 0.5);
          RoundRect(cr, -24, -9, 48, 18, 8);
          FillColor(cr, Hex(0xffe2c4));
          RoundRect(cr, -24, -9, 48, 18, 8);
          StrokeColor(cr, Hex(0xc89a78), 2);
          cairo_restore(cr);
        }
        break;
      default:
        for (int k = 0; k < 5; ++k) {
          const double a = k * 2 * M_PI / 5;
          Ellipse(cr, x + std::cos(a) * 9, y + std::sin(a) * 9, 7, 7);
        }
        FillColor(cr, Hex(0xffd24f), 0.9);
        Ellipse(cr, x, y, 5, 5);
        FillColor(cr, Hex(0xff7a3c));
        break;
    }
  }
}

}  // namespace

void AddFace(Library& lib) {
  lib.AddSet("Sprites/cejas", "cejas", 16, kFrame, kFrame, [](cairo_t* cr, int i) { DrawBrows(cr, kBrowsFree[i]); });
  lib.AddSet("Sprites/cejas", "cejasCompra", 10, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawBrows(cr, kBrowsPremium[i]); });
  lib.AddSet("Sprites/boca", "boca", 30, kFrame, kFrame, [](cairo_t* cr, int i) { DrawMouth(cr, kMouthFree[i]); });
  lib.AddSet("Sprites/boca", "bocaCompra", 12, kFrame, kFrame, [](cairo_t* cr, int i) { DrawLips(cr, i); });
  lib.AddSet("Sprites/nariz", "nariz", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawNose(cr, i, false); });
  lib.AddSet("Sprites/nariz", "narizCompra", 6, kFrame, kFrame, [](cairo_t* cr, int i) { DrawNose(cr, i, true); });
  lib.AddSet("Sprites/cachetes", "cachetes", 6, kFrame, kFrame, [](cairo_t* cr, int i) { DrawCheeks(cr, i, false); });
  lib.AddSet("Sprites/cachetes", "cachetesCompra", 6, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawCheeks(cr, i, true); });
}

}  // namespace artgen
