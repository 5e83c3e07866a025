/*
 * Supplies the placement transforms, limb centre lines and body outlines that painters build on,
 * all derived from the anchors in the header. The path functions only append geometry, so the
 * caller chooses fill and stroke and can build the same outline again with a larger grow value for
 * a surrounding layer. Limb shapes combine the pieces: a centre line can be shortened with Sub,
 * which samples it through Along, and then given thickness by TaperPath.
 */
#include "Figure.h"

#include <cmath>

namespace artgen::fig {

// Cairo applies the last call to points first: move the soles to the origin, scale, then move to
// the frame position. The skull top at y = 66 lands at 1000 - 898 * 0.9 = 191.8. The context stays
// transformed, so callers needing the old matrix must save it.
void Place(cairo_t* cr) {
  cairo_translate(cr, kCx, kSoleFrameY);
  cairo_scale(cr, kPlaceScale, kPlaceScale);
  cairo_translate(cr, -kCx, -kSoleY);
}

void PlaceHeld(cairo_t* cr) {
  cairo_translate(cr, kCx, 512);
  cairo_scale(cr, kPlaceScale, kPlaceScale);
  cairo_translate(cr, -kCx, -512);
}

double EyeX(int side) { return kCx + side * kEyeDx; }

std::vector<Pt> ArmLine(int side) {
  const double s = side;
  return {{kCx + s * 64, kShoulderY + 10}, {kCx + s * 84, 628}, {kCx + s * 98, 700}};
}

std::vector<Pt> LegLine(int side) {
  const double s = side;
  return {{kCx + s * 34, 700}, {kCx + s * 32, kKneeY}, {kCx + s * 30, kAnkleY}};
}

static double Len(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Walks the segments, subtracting lengths until the target falls inside one. For (0,0), (10,0),
// (10,30) and t = 0.5 the target is 20 of 40, giving (10,10). Values above 1 stop at the last
// point, and the line must not be empty.
Pt Along(const std::vector<Pt>& line, double t) {
  double total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += Len(line[i - 1], line[i]);
  double want = total * t;
  for (size_t i = 1; i < line.size(); ++i) {
    const double l = Len(line[i - 1], line[i]);
    if (want <= l || i + 1 == line.size()) {
      const double k = l > 0 ? std::min(1.0, want / l) : 0;
      return {line[i - 1].x + (line[i].x - line[i - 1].x) * k, line[i - 1].y + (line[i].y - line[i - 1].y) * k};
    }
    want -= l;
  }
  return line.back();
}

// Returns nine evenly spaced samples. Original bends are not kept as points, so a sharp corner may
// be slightly cut.
std::vector<Pt> Sub(const std::vector<Pt>& line, double t0, double t1) {
  std::vector<Pt> out;
  const int n = 8;
  for (int i = 0; i <= n; ++i) out.push_back(Along(line, t0 + (t1 - t0) * i / n));
  return out;
}

void HeadPath(cairo_t* cr, double g) {
  const double r = kSkullR + g;
  cairo_new_sub_path(cr);
  // With y down, this arc runs from the left side over the top to the right.
  cairo_arc(cr, kCx, kSkullCy, r, M_PI, 2 * M_PI);
  const double chin = kChinY + g;
  cairo_curve_to(cr, kCx + r, kSkullCy + 150, kCx + 120 + g, chin - 6, kCx, chin);
  cairo_curve_to(cr, kCx - 120 - g, chin - 6, kCx - r, kSkullCy + 150, kCx - r, kSkullCy);
  cairo_close_path(cr);
}

void TorsoPath(cairo_t* cr, double g, double bottomY) {
  const double sh = kShoulderHalf + g, wa = kWaistHalf + g, hi = kHipHalf + g;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx, kNeckBottom - 14 - g);
  cairo_curve_to(cr, kCx + 30, kNeckBottom - 14 - g, kCx + sh - 10, kShoulderY - 8 - g, kCx + sh, kShoulderY + 14);
  cairo_curve_to(cr, kCx + sh + 6, kShoulderY + 40, kCx + wa + 4, kWaistY - 40, kCx + wa, kWaistY);
  cairo_curve_to(cr, kCx + wa - 2, kWaistY + 30, kCx + hi, kHipY - 30, kCx + hi, kHipY);
  cairo_curve_to(cr, kCx + hi, bottomY - 20, kCx + 30, bottomY + g, kCx, bottomY + g);
  cairo_curve_to(cr, kCx - 30, bottomY + g, kCx - hi, bottomY - 20, kCx - hi, kHipY);
  cairo_curve_to(cr, kCx - hi, kHipY - 30, kCx - wa + 2, kWaistY + 30, kCx - wa, kWaistY);
  cairo_curve_to(cr, kCx - wa - 4, kWaistY - 40, kCx - sh - 6, kShoulderY + 40, kCx - sh, kShoulderY + 14);
  cairo_curve_to(cr, kCx - sh + 10, kShoulderY - 8 - g, kCx - 30, kNeckBottom - 14 - g, kCx, kNeckBottom - 14 - g);
  cairo_close_path(cr);
}

// Offsets the centre line to both sides and joins the results into one ring: left side, end cap,
// right side backwards, start cap. Fewer than two points add nothing.
void TaperPath(cairo_t* cr, const std::vector<Pt>& line, double w0, double w1, bool roundEnds) {
  const size_t n = line.size();
  if (n < 2) return;
  std::vector<Pt> left, right;
  for (size_t i = 0; i < n; ++i) {
    // Inner points take their direction from both neighbours, which evens out the width at bends.
    const Pt a = line[i == 0 ? 0 : i - 1], b = line[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y;
    const double l = std::hypot(dx, dy);
    if (l > 0) dx /= l, dy /= l;
    const double w = (w0 + (w1 - w0) * static_cast<double>(i) / static_cast<double>(n - 1)) / 2;
    left.push_back({line[i].x - dy * w, line[i].y + dx * w});
    right.push_back({line[i].x + dy * w, line[i].y - dx * w});
  }
  std::vector<Pt> ring;
  auto cap = [&](Pt c, Pt from, double w, double dirx, double diry) {
    (void)from;
    ring.push_back({c.x + dirx * w * 0.45 - diry * w * 0.35, c.y + diry * w * 0.45 + dirx * w * 0.35});
    ring.push_back({c.x + dirx * w * 0.55, c.y + diry * w * 0.55});
    ring.push_back({c.x + dirx * w * 0.45 + diry * w * 0.35, c.y + diry * w * 0.45 - dirx * w * 0.35});
  };
  for (const Pt& p : left) ring.push_back(p);
  if (roundEnds) {
    const Pt a = line[n - 2], b = line[n - 1];
    // The lower bound prevents division by zero when the last two points coincide.
    const double l = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    cap(b, a, w1, (b.x - a.x) / l, (b.y - a.y) / l);
  }
  for (size_t i = n; i-- > 0;) ring.push_back(right[i]);
  if (roundEnds) {
    const Pt a = line[1], b = line[0];
    const double l = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    cap(b, a, w0, (b.x - a.x) / l, (b.y - a.y) / l);
  }
  SmoothClosed(cr, ring, 0.9);
}

void HandPath(cairo_t* cr, int side, double g) {
  const double x = kCx + side * kHandDx, y = kHandY;
  Ellipse(cr, x, y, 19 + g, 23 + g);
  // Subtracting side * 15 puts the thumb towards the body on both hands.
  Ellipse(cr, x - side * 15, y - 8, 8 + g, 11 + g);  // thumb
}

void FootPath(cairo_t* cr, int side, double g) {
  const double x = kCx + side * 34, y = kFootY;
  Ellipse(cr, x, y, 30 + g, 18 + g);
}

}  // namespace artgen::fig
