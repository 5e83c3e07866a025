#include "FringeKit.h"

#include <cmath>

namespace artgen::fringe {

using namespace fig;
using namespace hair;

void AddLock(cairo_t* cr, Build& b, L l) {
  b.shapes.push_back([=] { Lock(cr, l.root, l.tip, l.w, l.bend); });
  b.detail.push_back([=] {
    const Pt a{l.root.x + (l.tip.x - l.root.x) * 0.35, l.root.y + (l.tip.y - l.root.y) * 0.35};
    const Pt z{l.tip.x + (l.root.x - l.tip.x) * 0.14, l.tip.y + (l.root.y - l.tip.y) * 0.14};
    Strand(cr, a, z, l.bend * 0.6, kDeep, 2.6);
  });
}

static std::vector<Pt> WaveLine(Pt root, Pt tip, double amp, double waves) {
  std::vector<Pt> line;
  const double dx = tip.x - root.x, dy = tip.y - root.y, l = std::hypot(dx, dy);
  for (int k = 0; k <= 12; ++k) {
    // The swing grows from 30% of amp near the root to all of it at the tip. With 1.5 waves the
    // sine is back at zero on the tip, while 1.2 waves leave the end beside it. Root and tip must
    // differ, because the offset is divided by their distance.
    const double t = k / 12.0, off = amp * std::sin(t * waves * 2 * M_PI) * (0.3 + 0.7 * t);
    line.push_back({root.x + dx * t + dy / l * off, root.y + dy * t - dx / l * off});
  }
  return line;
}

void AddWave(cairo_t* cr, Build& b, Pt root, Pt tip, double w, double amp, double waves) {
  const std::vector<Pt> line = WaveLine(root, tip, amp, waves);
  b.shapes.push_back([=] { TaperPath(cr, line, w, 10); });
  b.detail.push_back([=] {
    SmoothOpen(cr, Sub(line, 0.25, 0.9), 1.0);
    StrokeColor(cr, kDeep, 2.6);
  });
}

void Crown(cairo_t* cr, Build& b, double partX, double hairY) {
  b.shapes.push_back([=] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, kCy, kR, M_PI * 0.95, M_PI * 2.05);
    cairo_curve_to(cr, kCx + 200, 200, kCx + 120, hairY, partX, hairY);
    // The end point equals the start of the arc at 0.95 pi, so the outline closes without a step.
    cairo_curve_to(cr, kCx - 120, hairY, kCx - 200, 200, kCx - kR * std::cos(M_PI * 0.05),
                   kCy + kR * std::sin(M_PI * 0.05));
    cairo_close_path(cr);
  });
}

void CrownSpikes(cairo_t* cr, Build& b) {
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI * (1.05 + k * 0.18);
    // Roots at radius 150 sit inside the dome of radius 214, and tips at 250 stand 36 beyond it.
    const Pt root{kCx + std::cos(a) * 150, kCy + std::sin(a) * 150};
    const Pt tip{kCx + std::cos(a + 0.12) * 250, kCy + std::sin(a + 0.12) * 250};
    b.shapes.push_back([=] { Lock(cr, root, tip, 90, 10); });
  }
}

void Strands(cairo_t* cr, Build& b, std::vector<std::pair<Pt, Pt>> lines, double bend) {
  b.detail.push_back([=] {
    for (const auto& [a, z] : lines) Strand(cr, a, z, bend, kDeep, 2.4);
  });
}

}  // namespace artgen::fringe
