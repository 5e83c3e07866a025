// Shop-only pigtails: wind-swept, spiky sprouts, three tiers, ringlet ends,
// floor length, heart tips, zigzags, ribbon-wrapped, double loops, flips.
#include "PigtailKinds.h"

#include <cmath>

#include "Figure.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;

// dx is mirrored by the side, so 140 means 140 px outward on either side; y is an absolute frame
// height, not an offset.
Pt Off(const PigtailRoot& r, double dx, double y) { return {r.at.x + r.s * dx, y}; }

// The centre lines of the long pieces, shared by the shapes and their strands.
std::vector<Pt> LineOf(int kind, const PigtailRoot& r) {
  const double y = r.at.y, L = r.end;
  switch (kind) {
    case 14:
      return {r.at, Off(r, 140, y + 30), Off(r, 250, y + 150), Off(r, 280, L)};
    case 17:
      return {r.at, Off(r, 60, y + 100), Off(r, 80, L - 130)};
    case 18:
      return {r.at, Off(r, 60, y + 120), Off(r, 90, 600), Off(r, 60, 800), Off(r, 90, L)};
    case 19:
      return {r.at, Off(r, 70, y + 100), Off(r, 80, L - 90)};
    case 20:
      return {r.at,          Off(r, 120, y + 80), Off(r, 40, y + 200), Off(r, 140, y + 320), Off(r, 60, y + 440),
              Off(r, 130, L)};
    case 21:
      return {r.at, Off(r, 60, y + 80), Off(r, 70, L)};
    case 23:
      return {r.at, Off(r, 50, y + 160), Off(r, 70, y + 300), Off(r, 140, y + 350), Off(r, 196, y + 316)};
    default:
      return {};
  }
}

std::vector<Pt> Loop(Pt top, int s, double bottom) {
  return {top,
          {top.x + s * 30, top.y + 90},
          {top.x + s * 56, bottom - 30},
          {top.x + s * 110, bottom},
          {top.x + s * 150, bottom - 70},
          {top.x + s * 130, top.y + 80},
          {top.x + s * 70, top.y + 20}};
}

void Band(cairo_t* cr, Pt c, double half, double tilt) {
  // Drops any leftover path, then strokes the same line at 16 px and 10 px, leaving 3 px of
  // outline on either edge. A positive tilt lowers the right end.
  cairo_new_path(cr);
  cairo_move_to(cr, c.x - half, c.y - tilt);
  cairo_line_to(cr, c.x + half, c.y + tilt);
  StrokeColor(cr, kLine, 16);
  cairo_move_to(cr, c.x - half, c.y - tilt);
  cairo_line_to(cr, c.x + half, c.y + tilt);
  StrokeColor(cr, Grey(1), 10);
}

}  // namespace

void AddShopPigtail(cairo_t* cr, int kind, const PigtailRoot& r, const std::function<void(Shape)>& add) {
  const int s = r.s;
  const double y = r.at.y, L = r.end;
  const std::vector<Pt> line = LineOf(kind, r);
  switch (kind) {
    case 14:
      add([=] { TaperPath(cr, line, 120, 18); });
      break;
    case 15:  // three short spikes bursting out
      for (const auto& [dx, dy] : {std::pair{170.0, -70.0}, std::pair{200.0, 30.0}, std::pair{150.0, 130.0}})
        add([=, dx = dx, dy = dy] { Lock(cr, r.at, Off(r, dx, y + dy), 64, s * -8.0); });
      break;
    case 16:  // three short tails stacked down the side
      for (int k = 0; k < 3; ++k) {
        const double yk = y + k * 150;
        add([=] { TaperPath(cr, {Off(r, 30, yk), Off(r, 120, yk + 60), Off(r, 110, yk + 170)}, 90 - k * 8, 18); });
      }
      break;
    case 17:  // straight, ending in one big ringlet
      add([=] { TaperPath(cr, line, 100, 70); });
      add([=] { Ellipse(cr, r.at.x + s * 110, L - 70, 74, 70); });
      break;
    case 18:
      add([=] { TaperPath(cr, line, 80, 14); });
      break;
    case 19:
      add([=] { TaperPath(cr, line, 90, 44); });
      add([=] { Heart(cr, r.at.x + s * 80, L - 40, 74); });
      break;
    case 20:
      add([=] { TaperPath(cr, line, 90, 22); });
      break;
    case 21:
      add([=] { TaperPath(cr, line, 110, 50); });
      break;
    case 22: {  // two loops, one under the other
      const std::vector<Pt> upper = Loop(r.at, s, y + 250), lower = Loop(Off(r, 40, y + 230), s, L);
      add([=] { TaperPath(cr, upper, 54, 40, true); });
      add([=] { TaperPath(cr, lower, 54, 40, true); });
      break;
    }
    default:
      add([=] { TaperPath(cr, line, 100, 34); });
      break;  // 23: flipped up and out at the ends
  }
}

void DrawShopPigtailDetail(cairo_t* cr, int kind, const PigtailRoot& r) {
  const int s = r.s;
  const double y = r.at.y, L = r.end;
  const std::vector<Pt> line = LineOf(kind, r);
  cairo_save(cr);
  // ATOP paints only where something is already painted, so the pieces must be filled before this
  // call. The restore further down comes before the bands, which may stick out past the hair.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // lines stay on the hair
  cairo_new_path(cr);
  if (line.size() >= 3) {  // two strands following the tail
    for (const double off : {-14.0, 14.0}) {
      std::vector<Pt> l;
      // The strands use just the inner points, so they stop short of root and tip. A line of three
      // points (kinds 17, 19 and 21) leaves one, too few for a curve, and the next step
      // substitutes a short segment toward the middle point.
      for (size_t i = 1; i + 1 < line.size(); ++i) l.push_back({line[i].x + off, line[i].y});
      if (l.size() < 2) l = {{line[0].x + s * 20 + off, line[0].y + 60}, {line[1].x + off, line[1].y - 40}};
      SmoothOpen(cr, l);
      StrokeColor(cr, off < 0 ? kShade : kDeep, 2.6);
    }
  }
  if (kind == 17) {  // the ringlet's spiral
    cairo_new_path(cr);
    // Uses the centre of the ringlet ellipse in AddShopPigtail, so move both together. The radii
    // are 56, 40 and 24, and cairo links each arc to the next with a line, making one continuous
    // curl.
    for (int k = 0; k < 3; ++k) cairo_arc(cr, r.at.x + s * 110, L - 70, 56 - k * 16, k * 2.0, k * 2.0 + 4.4);
    StrokeColor(cr, kDeep, 3);
  } else if (kind == 15) {
    for (const auto& [dx, dy] : {std::pair{150.0, -60.0}, std::pair{176.0, 26.0}, std::pair{132.0, 112.0}}) {
      cairo_move_to(cr, r.at.x + s * 30, y);
      cairo_line_to(cr, r.at.x + s * dx, y + dy);
    }
    StrokeColor(cr, kDeep, 2.6);
  }
  cairo_restore(cr);
  if (kind == 16) {
    for (int k = 0; k < 3; ++k) Band(cr, Off(r, 50, y + k * 150 + 20), 34, s * 10.0);
  } else if (kind == 21) {  // a ribbon laced criss-cross down the tail
    for (int k = 0; k < 5; ++k) {
      // The crossings fall at 0.2, 0.35, 0.5, 0.65 and 0.8 of the tail, and their half width
      // shrinks from 44 to 32. Two bands of opposite tilt make each X.
      const Pt c = Along(line, 0.2 + k * 0.15);
      const double half = 44 - k * 3;
      Band(cr, c, half, 26);
      Band(cr, c, half, -26);
    }
  } else if (kind == 22) {
    Band(cr, Off(r, 44, y + 238), 26, 0);
  }
}

}  // namespace artgen
