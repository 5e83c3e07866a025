#include "FrontHairParts.h"

#include <cmath>
#include <string>

#include "Figure.h"
#include "HairKit.h"

namespace artgen::fringe {
namespace {

using namespace fig;
using namespace hair;

constexpr double kCy = kSkullCy - 4, kR = 214;  // the crown dome

// The pieces of one style: shapes merged into one outlined mass, then the
// strand lines and shading drawn inside that mass.
struct Build {
  std::vector<Shape> shapes;
  std::vector<Shape> detail;
};

struct L {
  Pt root, tip;
  double w, bend;
};

void AddLock(cairo_t* cr, Build& b, L l) {
  b.shapes.push_back([=] { Lock(cr, l.root, l.tip, l.w, l.bend); });
  b.detail.push_back([=] {
    const Pt a{l.root.x + (l.tip.x - l.root.x) * 0.35, l.root.y + (l.tip.y - l.root.y) * 0.35};
    const Pt z{l.tip.x + (l.root.x - l.tip.x) * 0.14, l.tip.y + (l.root.y - l.tip.y) * 0.14};
    Strand(cr, a, z, l.bend * 0.6, kDeep, 2.6);
  });
}

// A rippling lock: a tapered band along a sine line from root to tip.
std::vector<Pt> WaveLine(Pt root, Pt tip, double amp, double waves) {
  std::vector<Pt> line;
  const double dx = tip.x - root.x, dy = tip.y - root.y, l = std::hypot(dx, dy);
  for (int k = 0; k <= 12; ++k) {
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

// The crown cap, its lower edge a hairline from the temples to `part`.
void Crown(cairo_t* cr, Build& b, double partX, double hairY) {
  b.shapes.push_back([=] {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCx, kCy, kR, M_PI * 0.95, M_PI * 2.05);
    cairo_curve_to(cr, kCx + 200, 200, kCx + 120, hairY, partX, hairY);
    cairo_curve_to(cr, kCx - 120, hairY, kCx - 200, 200, kCx - kR * std::cos(M_PI * 0.05),
                   kCy + kR * std::sin(M_PI * 0.05));
    cairo_close_path(cr);
  });
}

void CrownSpikes(cairo_t* cr, Build& b) {
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI * (1.05 + k * 0.18);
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

void AddFringe(cairo_t* cr, Build& b, const Front& f) {
  const int d = f.dir;
  switch (f.fringe) {
    case kBlunt:
      Crown(cr, b, kCx, 140);
      b.shapes.push_back([=] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCx - 204, 252);
        cairo_curve_to(cr, kCx - 214, 160, kCx - 140, 108, kCx, 108);
        cairo_curve_to(cr, kCx + 140, 108, kCx + 214, 160, kCx + 204, 252);
        for (int k = 1; k <= 6; ++k) {
          const double x = kCx + 204 - 408.0 * k / 7;
          cairo_line_to(cr, x + 9, 252);
          cairo_line_to(cr, x, 238);
          cairo_line_to(cr, x - 9, 252);
        }
        cairo_close_path(cr);
      });
      {
        std::vector<std::pair<Pt, Pt>> v;
        for (int k = -2; k <= 2; ++k) v.push_back({{kCx + k * 64.0, 136 + k * k * 6.0}, {kCx + k * 66.0, 240}});
        Strands(cr, b, v, 0);
      }
      break;
    case kSwept: {
      const double px = kCx - d * 110;
      Crown(cr, b, px, 140);
      for (int k = 0; k < 6; ++k) {
        const double u = (k + 0.5) / 6;
        AddLock(cr, b, {{px + d * u * 90, 108 + u * 12}, {kCx - d * 190 + d * 396 * u, 176 + 84 * u}, 118, d * 36.0});
      }
      break;
    }
    case kMiddle:
      Crown(cr, b, kCx, 140);
      for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 4; ++k)
          AddLock(cr, b, {{kCx + s * 12.0, 108}, {kCx + s * (58 + 46.0 * k), 196 + 20.0 * k}, 96, s * 22.0});
      break;
    case kCurtain:
      // The forehead stays open in a wide arch; the curtains fall to the cheekbones.
      Crown(cr, b, kCx, 122);
      for (int s = -1; s <= 1; s += 2) {
        AddLock(cr, b, {{kCx + s * 16.0, 106}, {kCx + s * 150.0, 236}, 96, s * 62.0});
        AddLock(cr, b, {{kCx + s * 44.0, 108}, {kCx + s * 184.0, 318}, 110, s * 62.0});
        AddLock(cr, b, {{kCx + s * 84.0, 114}, {kCx + s * 206.0, 372}, 104, s * 48.0});
      }
      break;
    case kSpiky:
      Crown(cr, b, kCx, 140);
      CrownSpikes(cr, b);
      for (int k = 0; k < 5; ++k) {
        const double tx = kCx - 190 + 380 * (k + 0.5) / 5;
        AddLock(cr, b, {{kCx + (tx - kCx) * 0.4, 112}, {tx + d * 14, k % 2 ? 222.0 : 254.0}, 132, (tx - kCx) * 0.06});
      }
      break;
    case kWavy:
      Crown(cr, b, kCx, 140);
      b.shapes.push_back([=] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCx - 206, 232);
        cairo_curve_to(cr, kCx - 214, 150, kCx - 140, 108, kCx, 108);
        cairo_curve_to(cr, kCx + 140, 108, kCx + 214, 150, kCx + 206, 232);
        Scallops(cr, {kCx + 206, 232}, {kCx - 206, 232}, 5, 38);
        cairo_close_path(cr);
      });
      b.detail.push_back([=] {
        for (int k = 0; k < 5; ++k) {
          const double x = kCx - 164 + k * 82;
          cairo_move_to(cr, x, 128);
          cairo_curve_to(cr, x + 24, 164, x - 24, 196, x + 4, 246);
        }
        StrokeColor(cr, kDeep, 2.6);
      });
      break;
    case kOverEye: {
      const double px = kCx - d * 100;
      Crown(cr, b, px, 140);
      for (int k = 0; k < 5; ++k) {
        const double u = (k + 0.5) / 5;
        AddLock(cr, b, {{px + d * u * 60, 108}, {kCx - d * 196 + d * 240 * u, 168 + 46 * u}, 104, d * 30.0});
      }
      AddLock(cr, b, {{kCx - d * 30, 112}, {kCx + d * 140, 456}, 190, d * 40.0});
      break;
    }
    case kPixie:
      Crown(cr, b, kCx - d * 40, 128);
      for (int k = 0; k < 9; ++k) {
        const double tx = kCx - 196 + 392 * (k + 0.5) / 9 + d * 16;
        AddLock(cr, b, {{kCx + (tx - kCx) * 0.6 - d * 20, 100}, {tx, 166.0 + (k % 3) * 12}, 62, d * (k % 2 ? 10.0 : 18.0)});
      }
      break;
    case kBack: {
      Crown(cr, b, kCx, 136);
      std::vector<std::pair<Pt, Pt>> v;
      for (int k = -3; k <= 3; ++k) v.push_back({{kCx + k * 40.0, 146 + k * k * 3.0}, {kCx + k * 60.0, 72}});
      Strands(cr, b, v, 0);
      AddLock(cr, b, {{kCx + d * 24, 126}, {kCx + d * 74, 238}, 30, d * 24.0});
      AddLock(cr, b, {{kCx + d * 48, 128}, {kCx + d * 110, 204}, 24, d * 18.0});
      break;
    }
    case kBraid: {
      Crown(cr, b, kCx, 152);
      for (int k = 0; k < 11; ++k) {
        const double a = M_PI * (1.08 + k * 0.084);
        const double x = kCx + std::cos(a) * 160, y = kCy + 40 + std::sin(a) * 160;
        const double rot = a + M_PI / 2 + (k % 2 ? 0.5 : -0.5);
        b.shapes.push_back([=] {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, rot);
          Ellipse(cr, 0, 0, 30, 19);
          cairo_restore(cr);
        });
        b.detail.push_back([=] {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, rot);
          Ellipse(cr, 0, 0, 30, 19);
          cairo_restore(cr);
          StrokeColor(cr, kLine, 2.4);
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, rot);
          cairo_move_to(cr, -18, 4);
          cairo_line_to(cr, 16, 2);
          cairo_restore(cr);
          StrokeColor(cr, kDeep, 2.4);
        });
      }
      break;
    }
    case kWispy:
      Crown(cr, b, kCx, 140);
      for (int k = 0; k < 7; ++k) {
        const double u = (k + 0.5) / 7, tx = kCx - 186 + 372 * u;
        AddLock(cr, b, {{kCx + (tx - kCx) * 0.7, 112}, {tx, 240 + (k % 2) * 18 - std::fabs(u - 0.5) * 20}, 44, (tx - kCx) * 0.05});
      }
      break;
    case kPoints:
      Crown(cr, b, kCx, 140);
      AddLock(cr, b, {{kCx, 106}, {kCx, 274}, 150, 0});
      for (int s = -1; s <= 1; s += 2) {
        AddLock(cr, b, {{kCx + s * 70.0, 110}, {kCx + s * 148.0, 250}, 150, s * 20.0});
        AddLock(cr, b, {{kCx + s * 150.0, 140}, {kCx + s * 206.0, 236}, 80, s * 10.0});
      }
      break;
    case kBowl: {
      Crown(cr, b, kCx, 140);
      b.shapes.push_back([=] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCx - 216, 300);
        cairo_curve_to(cr, kCx - 206, 236, kCx - 120, 218, kCx, 218);
        cairo_curve_to(cr, kCx + 120, 218, kCx + 206, 236, kCx + 216, 300);
        cairo_curve_to(cr, kCx + 220, 170, kCx + 140, 104, kCx, 104);
        cairo_curve_to(cr, kCx - 140, 104, kCx - 220, 170, kCx - 216, 300);
        cairo_close_path(cr);
      });
      std::vector<std::pair<Pt, Pt>> v;
      for (int k = -3; k <= 3; ++k) v.push_back({{kCx + k * 30.0, 120}, {kCx + k * 62.0, 214 + k * k * 3.0}});
      Strands(cr, b, v, 0);
      break;
    }
    case kChoppy: {
      Crown(cr, b, kCx, 140);
      Rng rng("choppy" + std::to_string(d));
      for (int k = 0; k < 8; ++k) {
        const double tx = kCx - 192 + 384 * (k + 0.5) / 8 + rng.Uniform(-10, 10);
        AddLock(cr, b, {{kCx + (tx - kCx) * 0.5, 110}, {tx, rng.Uniform(190, 264)}, 84, rng.Uniform(-20, 20)});
      }
      break;
    }
    case kRoll: {
      Crown(cr, b, kCx + d * 60, 130);
      const Pt c{kCx + d * 20, 168};
      b.shapes.push_back([=] {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, d * 0.12);
        Ellipse(cr, 0, 0, 172, 58);
        cairo_restore(cr);
      });
      AddLock(cr, b, {{kCx + d * 150, 170}, {kCx + d * 198, 264}, 70, d * 10.0});
      b.detail.push_back([=] {
        const double ex = kCx - d * 120, ey = c.y - d * 0.12 * 140;
        cairo_arc(cr, ex, ey, 44, 0, 2 * M_PI);
        StrokeColor(cr, kLine, 2.6);
        for (double a = 0; a < 3.4 * M_PI; a += 0.2) {
          const double rr = 4 + a * 3.4;
          const double x = ex + d * std::cos(a) * rr, y = ey + std::sin(a) * rr;
          if (a == 0) cairo_move_to(cr, x, y);
          else cairo_line_to(cr, x, y);
        }
        StrokeColor(cr, kDeep, 3);
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, ex + d * 50, ey - 30 + k * 26);
          cairo_curve_to(cr, ex + d * 150, ey - 46 + k * 26, ex + d * 240, ey - 20 + k * 26, ex + d * 280, ey - 10 + k * 20);
        }
        StrokeColor(cr, kDeep, 2.4);
      });
      break;
    }
    case kSwoop:
      Crown(cr, b, kCx - d * 130, 130);
      b.shapes.push_back([=] {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, kCx - d * 160, 112);
        cairo_curve_to(cr, kCx + d * 60, 84, kCx + d * 214, 150, kCx + d * 220, 312);
        cairo_curve_to(cr, kCx + d * 168, 262, kCx + d * 60, 232, kCx - d * 70, 212);
        cairo_curve_to(cr, kCx - d * 120, 200, kCx - d * 160, 170, kCx - d * 170, 150);
        cairo_close_path(cr);
      });
      b.detail.push_back([=] {
        for (int k = 0; k < 4; ++k) {
          cairo_move_to(cr, kCx - d * (130 - k * 20), 124 + k * 8);
          cairo_curve_to(cr, kCx + d * 40, 110 + k * 22, kCx + d * (170 - k * 16), 160 + k * 20, kCx + d * (204 - k * 22),
                         294 - k * 22);
        }
        StrokeColor(cr, kDeep, 2.6);
      });
      break;
  }
}

double SideTipY(Side k) {
  switch (k) {
    case kCrop: return 318;
    case kEar: return 392;
    case kChin: return 478;
    case kHime: return 470;
    case kFlick: return 440;
    default: return 590;
  }
}

void AddSide(cairo_t* cr, Build& b, Side k, int s) {
  const double y = SideTipY(k);
  switch (k) {
    case kCrop: AddLock(cr, b, {{kCx + s * 168.0, 170}, {kCx + s * 204.0, y}, 76, s * 6.0}); break;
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
      Strands(cr, b, {{{kCx + s * 168.0, 216}, {kCx + s * 166.0, y - 12}}, {{kCx + s * 196.0, 230}, {kCx + s * 196.0, y - 12}}}, 0);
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

Side SideOf(const Front& f, int s) {
  if (f.side != kAsym) return f.side;
  return s == f.dir ? kShoulder : kCrop;
}

void Ahoge(cairo_t* cr, Build& b, int count) {
  for (int a = 0; a < count; ++a) {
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
  cairo_translate(cr, kCx, 0);
  cairo_scale(cr, dir, 1);
  cairo_translate(cr, -kCx, 0);
  draw();
  cairo_restore(cr);
}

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
          if (a == 0) cairo_move_to(cr, xx, yy);
          else cairo_line_to(cr, xx, yy);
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
    default: break;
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
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy + 10, 168, M_PI * 1.2, M_PI * 1.8);
  StrokeColor(cr, kLight, 14, 0.9);
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI * (1.24 + k * 0.104);
    const double x = kCx + std::cos(a) * 168, y = kCy + 10 + std::sin(a) * 168;
    Lock(cr, {x, y - 4}, {x + std::cos(a) * -4, y + 22}, 12, 0);
  }
  FillColor(cr, kLight, 0.9);
  cairo_restore(cr);

  cairo_new_path(cr);
  DrawExtra(cr, f);
}

}  // namespace artgen::fringe
