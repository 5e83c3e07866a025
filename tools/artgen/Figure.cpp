#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
  return {{kCx + s * 66, kShoulderY + 22}, {kCx + s * 88, 632}, {kCx + s * 99, 704}};
}

std::vector<Pt> LegLine(int side) {
  const double s = side;
  return {{kCx + s * 35, 706}, {kCx + s * 33, kKneeY + 2}, {kCx + s * 30, kAnkleY + 2}};
}

namespace {

struct WidthKey {
  double t, w;
};

double WidthAt(const WidthKey* keys, size_t n, double t) {
  if (t <= keys[0].t) return keys[0].w;
  for (size_t i = 1; i < n; ++i)
    if (t <= keys[i].t) {
      const double k = (t - keys[i - 1].t) / (keys[i].t - keys[i - 1].t);
      const double e = k * k * (3 - 2 * k);  // eased, so the outline has no corners
      return keys[i - 1].w + (keys[i].w - keys[i - 1].w) * e;
    }
  return keys[n - 1].w;
}

const WidthKey kArm[] = {{0, 46}, {0.14, 42}, {0.32, 35}, {0.5, 28.5}, {0.56, 28}, {0.7, 29.5}, {0.9, 24.5}, {1, 23}};
const WidthKey kLeg[] = {{0, 62},    {0.15, 56}, {0.3, 49},  {0.5, 41.5}, {0.6, 38.5},
                         {0.71, 41}, {0.82, 37}, {0.92, 31}, {1, 28}};

// Outline of a limb around `line` with the given widths, both ends rounded.
void ProfilePath(cairo_t* cr, const std::vector<Pt>& line, double (*width)(double), double grow) {
  constexpr int kSteps = 20;
  std::vector<Pt> left, right;
  auto dirAt = [&](double t) {
    const Pt a = Along(line, std::max(0.0, t - 0.02)), b = Along(line, std::min(1.0, t + 0.02));
    const double l = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    return Pt{(b.x - a.x) / l, (b.y - a.y) / l};
  };
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const Pt c = Along(line, t), d = dirAt(t);
    const double w = width(t) / 2 + grow;
    left.push_back({c.x - d.y * w, c.y + d.x * w});
    right.push_back({c.x + d.y * w, c.y - d.x * w});
  }
  std::vector<Pt> ring(left.begin(), left.end());
  auto cap = [&](Pt c, Pt d, double w) {  // half a circle ahead of c, in direction d
    for (int k = 1; k < 6; ++k) {
      const double a = M_PI * k / 6;  // from the left side round to the right
      const double ca = std::cos(a), sa = std::sin(a);
      ring.push_back({c.x + (-d.y * ca + d.x * sa) * w, c.y + (d.x * ca + d.y * sa) * w});
    }
  };
  cap(line.back(), dirAt(1), width(1) / 2 + grow);
  for (int i = kSteps; i >= 0; --i) ring.push_back(right[static_cast<size_t>(i)]);
  const Pt d0 = dirAt(0);
  cap(line.front(), {-d0.x, -d0.y}, width(0) / 2 + grow);
  // Clockwise on the screen, like every outline of the body, so outlines
  // overlapping in one path add up instead of cancelling into holes.
  std::reverse(ring.begin(), ring.end());
  SmoothClosed(cr, ring, 0.8);
}

}  // namespace

double ArmWidth(double t) { return WidthAt(kArm, std::size(kArm), t); }
double LegWidth(double t) { return WidthAt(kLeg, std::size(kLeg), t); }

void ArmPath(cairo_t* cr, int side, double grow) { ProfilePath(cr, ArmLine(side), ArmWidth, grow); }
void LegPath(cairo_t* cr, int side, double grow) { ProfilePath(cr, LegLine(side), LegWidth, grow); }

std::vector<Pt> ArmEdge(int side, bool inner, double t0, double t1) {
  const std::vector<Pt> line = ArmLine(side);
  std::vector<Pt> out;
  for (int i = 0; i <= 10; ++i) {
    const double t = t0 + (t1 - t0) * i / 10;
    const Pt a = Along(line, std::max(0.0, t - 0.02)), b = Along(line, std::min(1.0, t + 0.02));
    const double l = std::max(1e-9, std::hypot(b.x - a.x, b.y - a.y));
    // The left normal (-dy, dx) of a downward line points towards the centre
    // line on the viewer's right arm (side +1) and away from it on the left.
    const double k = (inner ? 1.0 : -1.0) * side * ArmWidth(t) / 2;
    const Pt c = Along(line, t);
    out.push_back({c.x - (b.y - a.y) / l * k, c.y + (b.x - a.x) / l * k});
  }
  return out;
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
  // The bare hips are a little narrower than the clothes' (kHipHalf), so the
  // body runs into the thighs instead of bulging out over them.
  const double sh = kShoulderHalf + g, wa = kWaistHalf + g, hi = kHipHalf - 5 + g;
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

namespace {

// A closed outline through points given as (outwards, down) offsets from
// (x, y), outwards meaning away from the body's centre line on `side`; each
// point pushed `grow` further out from (x, y + dyGrow). The points run
// clockwise on the viewer's right side; mirrored to the left they are taken
// in reverse, so the outline is clockwise on both.
void SidedOutline(cairo_t* cr, double x, double y, int side, const std::vector<Pt>& pts, double grow, double dyGrow) {
  std::vector<Pt> ring;
  for (const Pt& p : pts) {
    const double dx = p.x, dy = p.y - dyGrow, l = std::max(1e-9, std::hypot(dx, dy));
    ring.push_back({x + side * (p.x + dx / l * grow), y + p.y + dy / l * grow});
  }
  if (side < 0) std::reverse(ring.begin(), ring.end());
  SmoothClosed(cr, ring, 0.9);
}

}  // namespace

void HandPath(cairo_t* cr, int side, double g) {
  const double x = kCx + side * kHandDx, y = kHandY;
  SidedOutline(cr, x, y, side,
               {{-10, -23},
                {1, -25},
                {11, -22},
                {17, -11},
                {18.5, 3},
                {15, 15},
                {5, 21},
                {-6, 20},
                {-13, 12},
                {-15, -2},
                {-13, -14}},
               g, 0);
  ThumbPath(cr, side, g);
}

void ThumbPath(cairo_t* cr, int side, double g) {
  const double x = kCx + side * kHandDx, y = kHandY;
  cairo_save(cr);
  cairo_translate(cr, x - side * 12.5, y - 3);
  cairo_rotate(cr, side * 0.32);
  Ellipse(cr, 0, 0, 7.5 + g, 13 + g);
  cairo_restore(cr);
}

void FootPath(cairo_t* cr, int side, double g) {
  const double x = kCx + side * 34;
  SidedOutline(cr, x, 0, side,
               {{-12, 916},
                {0, 913},
                {12, 916},
                {17, 932},
                {26, 946},
                {25, 956},
                {17, 962},
                {4, 963.5},
                {-10, 962},
                {-19, 954},
                {-18, 942},
                {-14, 930}},
               g, 944);
}

}  // namespace artgen::fig
