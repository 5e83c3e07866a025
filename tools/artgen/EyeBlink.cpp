// The poses of a blink, beside every eye layer: "ojos_3~1", "~2" and "~3"
// are ojos_3 with its upper lid a third down, two thirds down and shut, and
// sclera and pupila have the same three poses ("~3" of both is empty: a shut
// eye shows no white and no pupil). The editor's blink draws them in place of
// the chosen sprites (an Image's variant), so every eye closes in its own shape.
//
// The lid comes down as a curve from the open eye's upper lid to the shut
// eye's lash line (sagging between the corners), the iris and the white
// hidden above it. At each pose the lid's middle stands at the same height in
// every eye, so one pupil pose fits them all: a pupil is cut on a line at the
// lower edge of the lowest lash line over the pupil, and stays under the
// lash line it is drawn over. Closed smiles (no opening) have no poses; the
// blink shows them as they are.
#include <algorithm>
#include <cmath>
#include <string>

#include "EyeShapes.h"
#include "Library.h"

namespace artgen::eyes {

using namespace fig;

namespace {

inline constexpr int kPoses = 3;
// Height of the lid's middle in the two in-between poses.
inline constexpr double kPoseY[kPoses - 1] = {316, 340};
// The shut eye's lash line sags this far below its corners at its middle, and
// no lower than kShutY.
inline constexpr double kShutSag = 15, kShutY = kEyeY + 18;
// Half the width of the widest pupil, about the iris centre.
inline constexpr double kPupilHalf = 34;

std::string PoseSuffix(int pose) { return "~" + std::to_string(pose + 1); }

// The shut eye's lash line, inner corner to outer corner.
Curve ShutLid(const Opening& o, int s) {
  const double w = std::abs(o.outer.x - o.inner.x) / 3;
  const double corners = (o.inner.y + o.outer.y) / 2, middle = std::min(kShutY, corners + kShutSag);
  const double cy = (middle - 0.25 * corners) / 0.75;
  return {o.inner, {o.inner.x + s * w, cy}, {o.outer.x - s * w, cy}, o.outer};
}

// The lid whose middle stands at height y: between the open lid (above it)
// and the shut line. An eye whose lid is lower than y keeps it as it is.
Curve LidAt(const Opening& o, int s, double y, double* moved = nullptr) {
  const Curve a = TopLid(o, s), b = ShutLid(o, s);
  const double ya = a.At(0.5).y, yb = b.At(0.5).y;
  const double u = yb > ya ? std::clamp((y - ya) / (yb - ya), 0.0, 1.0) : 1.0;
  if (moved) *moved = u;
  auto mix = [u](Pt p, Pt q) { return Pt{p.x + (q.x - p.x) * u, p.y + (q.y - p.y) * u}; };
  return {a.p0, mix(a.p1, b.p1), mix(a.p2, b.p2), a.p3};
}

// Where pupils are cut in pose `pose`: the lowest lower edge of any eye's
// lash line over the pupil, among the eyes whose lid has come down.
double PupilCut(int pose) {
  double cut = kPoseY[pose];
  for (bool premium : {false, true})
    for (int i = 0; i < kShapes; ++i) {
      if (LookOf(i, premium) == Look::kClosed) continue;
      const EyeShape& e = ShapeOf(i, premium);
      for (int s = -1; s <= 1; s += 2) {
        double moved = 0;
        const Curve lid = LidAt(OpeningOf(e, s), s, kPoseY[pose], &moved);
        if (moved <= 0) continue;
        for (int k = 0; k <= 64; ++k) {
          const Pt p = lid.At(k / 64.0);
          if (std::abs(p.x - EyeX(s)) <= kPupilHalf) cut = std::max(cut, p.y + LashWidth(e) / 2);
        }
      }
    }
  return cut;
}

void SclerePose(cairo_t* cr, const EyeShape& e, int pose) {
  if (pose == kPoses - 1) return;  // shut: no white
  for (int s = -1; s <= 1; s += 2) {
    const Opening o = OpeningOf(e, s);
    const Curve lid = LidAt(o, s, kPoseY[pose]);
    cairo_save(cr);
    OpeningPath(cr, o, s, lid);
    FillColor(cr, Grey(1.0));
    OpeningPath(cr, o, s, lid);
    cairo_clip(cr);
    // The lid's shadow comes down with it.
    Ellipse(cr, EyeX(s), lid.At(0.5).y - 22, kEyeRx * 1.3, 34);
    FillColor(cr, Hex(0xd9dcf0), 0.9);
    cairo_restore(cr);
  }
}

// The shut eye: one lash line sagging between the corners, thick in the
// middle, and the shape's lashes hanging from it.
void ShutEye(cairo_t* cr, const EyeShape& e, const Opening& o, int s) {
  const Rgb lash = Grey(0.2), lidLine = Grey(0.42);
  const Curve line = ShutLid(o, s);
  // Thick in the middle, tapering to round ends at the corners.
  constexpr int kSteps = 32;
  Pt edge[2][kSteps + 1];
  for (int k = 0; k <= kSteps; ++k) {
    const double t = static_cast<double>(k) / kSteps;
    const Pt a = line.At(std::max(0.0, t - 0.01)), b = line.At(std::min(1.0, t + 0.01)), p = line.At(t);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double half = (LashWidth(e) - 1) / 2 * (0.4 + 0.6 * std::sin(M_PI * t));
    edge[0][k] = {p.x - dy / len * half, p.y + dx / len * half};
    edge[1][k] = {p.x + dy / len * half, p.y - dx / len * half};
  }
  cairo_new_path(cr);
  for (int k = 0; k <= kSteps; ++k) cairo_line_to(cr, edge[0][k].x, edge[0][k].y);
  for (int k = kSteps; k >= 0; --k) cairo_line_to(cr, edge[1][k].x, edge[1][k].y);
  cairo_close_path(cr);
  FillColor(cr, lash);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int end = 0; end <= 1; ++end) {
    const Pt p = line.At(end);
    Ellipse(cr, p.x, p.y, (LashWidth(e) - 1) * 0.2, (LashWidth(e) - 1) * 0.2);
    FillColor(cr, lash);
  }
  cairo_new_path(cr);
  AddCurve(cr, line);
  StrokeColor(cr, Grey(0.34), 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  const double ox = o.outer.x, oy = o.outer.y;
  switch (e.lashes) {
    case 1:  // a flick off the outer end, drooping as the lid does
    case 4:
      cairo_move_to(cr, ox - s * 6, oy + 1);
      cairo_curve_to(cr, ox + s * 6, oy + 1, ox + s * 14, oy + 6, ox + s * 19, oy + 15);
      StrokeColor(cr, lash, 6);
      break;
    case 2:  // three lashes along the outer half
      for (int k = 0; k < 3; ++k) {
        const Pt p = line.At(0.62 + k * 0.15);
        cairo_move_to(cr, p.x, p.y + 3);
        cairo_line_to(cr, p.x + s * (6 + k * 4), p.y + 17 + k * 2);
      }
      StrokeColor(cr, lash, 4.5);
      break;
    case 3:  // the wing stays on the closed lid
      cairo_move_to(cr, ox - s * 12, oy - 2);
      cairo_line_to(cr, ox + s * 22, oy - 12);
      cairo_line_to(cr, ox + s * 2, oy + 7);
      cairo_close_path(cr);
      FillColor(cr, lash);
      break;
    default:
      break;
  }
  if (e.lashes == 4) {
    // Soft lashes below the middle of the line.
    for (int k = 0; k < 3; ++k) {
      const Pt p = line.At(0.38 + k * 0.14);
      cairo_move_to(cr, p.x, p.y + 5);
      cairo_line_to(cr, p.x + s * 3, p.y + 14);
    }
    StrokeColor(cr, lidLine, 2.5);
  }
}

void IrisPose(cairo_t* cr, const EyeShape& e, Look look, int pose) {
  const Rgb lidLine = Grey(0.42);
  for (int s = -1; s <= 1; s += 2) {
    const Opening o = OpeningOf(e, s);
    if (pose == kPoses - 1) {
      ShutEye(cr, e, o, s);
      continue;
    }
    double moved = 0;
    const Curve lid = LidAt(o, s, kPoseY[pose], &moved);
    cairo_save(cr);
    OpeningPath(cr, o, s, lid);
    cairo_clip(cr);
    IrisPattern(cr, e.iris, EyeX(s), kEyeY + kIrisDy, Hex(e.hue));
    if (look == Look::kSparkly) SparkleWindows(cr, EyeX(s), kEyeY + kIrisDy, s);
    cairo_restore(cr);
    cairo_move_to(cr, EyeX(s) - s * kEyeRx * 0.5, o.botY - 14);
    cairo_curve_to(cr, EyeX(s) - s * 10, o.botY - 2, EyeX(s) + s * 14, o.botY - 2, EyeX(s) + s * kEyeRx * 0.55,
                   o.botY - 12);
    StrokeColor(cr, lidLine, 3, 0.8);
    if (moved > 0) {
      // A soft fold of the lid over the middle of where the open lash line was.
      const Curve top = TopLid(o, s);
      cairo_new_path(cr);
      for (int k = 0; k <= 16; ++k) {
        const Pt p = top.At(0.3 + 0.45 * k / 16);
        cairo_line_to(cr, p.x, p.y + 6);
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      StrokeColor(cr, lidLine, 2.5, 0.4);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    }
    LashLine(cr, e, o, s, lid);
  }
}

void PupilPose(cairo_t* cr, int v, int pose) {
  if (pose == kPoses - 1) return;  // shut: no pupil
  static const double kCut[kPoses - 1] = {PupilCut(0), PupilCut(1)};
  cairo_save(cr);
  cairo_rectangle(cr, -kFrame, kCut[pose], 3 * kFrame, 2 * kFrame);
  cairo_clip(cr);
  DrawPupil(cr, v);
  cairo_restore(cr);
}

}  // namespace

void AddBlinkPoses(Library& lib) {
  for (int pose = 0; pose < kPoses; ++pose) {
    const std::string suffix = PoseSuffix(pose);
    for (bool premium : {false, true}) {
      const std::string set = premium ? "Compra_" : "_";
      for (int i = 0; i < kShapes; ++i) {
        const Look look = LookOf(i, premium);
        if (look == Look::kClosed) continue;
        const EyeShape& e = ShapeOf(i, premium);
        const std::string n = set + std::to_string(i) + suffix;
        lib.AddSprite("Sprites/ojos",
                      {"ojos" + n, kFrame, kFrame, [&e, look, pose](cairo_t* cr) { IrisPose(cr, e, look, pose); }});
        lib.AddSprite("Sprites/sclera",
                      {"sclera" + n, kFrame, kFrame, [&e, pose](cairo_t* cr) { SclerePose(cr, e, pose); }});
      }
    }
    for (int v = 0; v < 8; ++v)
      lib.AddSprite("Sprites/pupila", {"pupila_" + std::to_string(v) + suffix, kFrame, kFrame,
                                       [v, pose](cairo_t* cr) { PupilPose(cr, v, pose); }});
  }
}

}  // namespace artgen::eyes
