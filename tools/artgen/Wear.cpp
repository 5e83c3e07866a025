/*
 * Builds garment outlines from the shared figure's measurements and leaves colour, fill and stroke
 * to the caller. Sleeve and LegTube cut a section out of an arm or leg line and widen it, while
 * the other outlines are laid out point by point around the centre line. Bodice, Skirt and Shorts
 * run down the right and up the left, the opposite of Hips and LegTube, so overlapping the two
 * groups in one path would cancel under the winding rule.
 */
#include "Wear.h"

#include <cmath>

namespace artgen::wear {

using namespace fig;

void Bodice(cairo_t* cr, double hemY, double g, double flare) {
  // Half widths measured from the centre line. Flare is added at the hem only, so shoulders and
  // waist keep their fit.
  const double sh = kShoulderHalf + g, wa = kWaistHalf + g, hi = kHipHalf + g + flare;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx, kNeckBottom - 16 - g);
  cairo_curve_to(cr, kCx + 30, kNeckBottom - 16 - g, kCx + sh - 12, kShoulderY - 10 - g, kCx + sh, kShoulderY + 14);
  cairo_curve_to(cr, kCx + sh + 6, kShoulderY + 40, kCx + wa + 4, kWaistY - 40, kCx + wa, kWaistY);
  cairo_curve_to(cr, kCx + wa, kWaistY + 24, kCx + hi, hemY - 30, kCx + hi, hemY);
  cairo_curve_to(cr, kCx + hi * 0.5, hemY + 8, kCx - hi * 0.5, hemY + 8, kCx - hi, hemY);
  cairo_curve_to(cr, kCx - hi, hemY - 30, kCx - wa, kWaistY + 24, kCx - wa, kWaistY);
  cairo_curve_to(cr, kCx - wa - 4, kWaistY - 40, kCx - sh - 6, kShoulderY + 40, kCx - sh, kShoulderY + 14);
  cairo_curve_to(cr, kCx - sh + 12, kShoulderY - 10 - g, kCx - 30, kNeckBottom - 16 - g, kCx, kNeckBottom - 16 - g);
  cairo_close_path(cr);
}

void Sleeve(cairo_t* cr, int side, double t, double g, double puff) {
  const auto line = Sub(ArmLine(side), 0.0, t);
  // These are full widths, so grow counts twice. With grow 4 and puff 18 the sleeve narrows from
  // 70 to 49.4.
  TaperPath(cr, line, 44 + g * 2 + puff, 36 + g * 2 + puff * 0.3, true);
  if (puff > 0) Ellipse(cr, kCx + side * 70, kShoulderY + 26, 30 + puff * 0.6, 30 + puff * 0.4);
}

void Skirt(cairo_t* cr, double waistY, double hemY, double flare, int waves) {
  const double top = kWaistHalf + 6, bottom = kHipHalf + 14 + flare;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - top, waistY);
  cairo_line_to(cr, kCx + top, waistY);
  cairo_curve_to(cr, kCx + top + 20, waistY + 30, kCx + bottom, hemY - 40, kCx + bottom, hemY);
  if (waves > 0) {
    for (int k = 0; k < waves; ++k) {
      // Scallops run from right to left, continuing from the point where the right side ended.
      // With 4 waves and a half width of 100, the first goes from +100 to +50.
      const double x0 = kCx + bottom - 2 * bottom * k / waves, x1 = kCx + bottom - 2 * bottom * (k + 1) / waves;
      cairo_curve_to(cr, x0, hemY + 22, x1, hemY + 22, x1, hemY);
    }
  } else {
    cairo_curve_to(cr, kCx + bottom * 0.5, hemY + 14, kCx - bottom * 0.5, hemY + 14, kCx - bottom, hemY);
  }
  cairo_curve_to(cr, kCx - bottom, hemY - 40, kCx - top - 20, waistY + 30, kCx - top, waistY);
  cairo_close_path(cr);
}

void Shorts(cairo_t* cr, double hemY, double g) {
  const double hi = kHipHalf + g;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - kWaistHalf - g, kWaistY + 10);
  cairo_line_to(cr, kCx + kWaistHalf + g, kWaistY + 10);
  cairo_curve_to(cr, kCx + hi, kHipY - 20, kCx + hi + 8, hemY - 30, kCx + hi + 10, hemY);
  cairo_line_to(cr, kCx + 6, hemY + 2);
  // The notch between the legs rises to just above the crotch, so hemY must lie below it.
  cairo_line_to(cr, kCx, kCrotchY - 4);
  cairo_line_to(cr, kCx - 6, hemY + 2);
  cairo_line_to(cr, kCx - hi - 10, hemY);
  cairo_curve_to(cr, kCx - hi - 8, hemY - 30, kCx - hi, kHipY - 20, kCx - kWaistHalf - g, kWaistY + 10);
  cairo_close_path(cr);
}

void LegTube(cairo_t* cr, int side, double t0, double t1, double g) {
  const auto line = Sub(LegLine(side), t0, t1);
  // The width depends on the position along the leg, so two tubes that meet at the same fraction
  // with equal grow also match in width.
  const double w0 = 60 - 18 * t0 + g * 2, w1 = 60 - 18 * t1 + g * 2;
  TaperPath(cr, line, w0, w1, false);
}

void Hips(cairo_t* cr, double topY, double g) {
  // Wound the same way as LegTube's outline (down the left, up the right), so
  // that under the default winding fill rule hips and legs overlapping in one
  // path add up instead of cancelling into a hole.
  const double hi = kHipHalf + g;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx + kWaistHalf + g, topY);
  cairo_line_to(cr, kCx - kWaistHalf - g, topY);
  cairo_curve_to(cr, kCx - hi, kHipY - 30, kCx - hi - 2, kHipY, kCx - hi + 2, kHipY + 40);
  cairo_line_to(cr, kCx, kCrotchY + 10);
  cairo_line_to(cr, kCx + hi - 2, kHipY + 40);
  cairo_curve_to(cr, kCx + hi + 2, kHipY, kCx + hi, kHipY - 30, kCx + kWaistHalf + g, topY);
  cairo_close_path(cr);
}

}  // namespace artgen::wear
