// The fringe kinds: what covers the forehead.
#include <cmath>
#include <string>

#include "FringeKit.h"

namespace artgen::fringe {

using namespace fig;
using namespace hair;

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
        AddLock(cr, b,
                {{kCx + (tx - kCx) * 0.6 - d * 20, 100}, {tx, 166.0 + (k % 3) * 12}, 62, d * (k % 2 ? 10.0 : 18.0)});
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
        AddLock(
            cr, b,
            {{kCx + (tx - kCx) * 0.7, 112}, {tx, 240 + (k % 2) * 18 - std::fabs(u - 0.5) * 20}, 44, (tx - kCx) * 0.05});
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
          if (a == 0)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
        StrokeColor(cr, kDeep, 3);
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, ex + d * 50, ey - 30 + k * 26);
          cairo_curve_to(cr, ex + d * 150, ey - 46 + k * 26, ex + d * 240, ey - 20 + k * 26, ex + d * 280,
                         ey - 10 + k * 20);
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
          cairo_curve_to(cr, kCx + d * 40, 110 + k * 22, kCx + d * (170 - k * 16), 160 + k * 20,
                         kCx + d * (204 - k * 22), 294 - k * 22);
        }
        StrokeColor(cr, kDeep, 2.6);
      });
      break;
  }
}

}  // namespace artgen::fringe
