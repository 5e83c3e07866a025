// pantalones (trousers and tights), calcetines (socks) and zapatos (shoes).
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Garment.h"
#include "Library.h"
#include "Wear.h"

namespace artgen {
namespace {

using namespace fig;

void DrawTrousers(cairo_t* cr, int i) {
  Fabric f = FabricFor(i * 5 + 3, false);
  const uint32_t bases[8] = {0x5b7bd6, 0x3d4a7a, 0xe9d8c4, 0xffb3c7, 0x2f2a3a, 0x8fd3c1, 0xc9b6ff, 0x7a5a48};
  f.base = Hex(bases[i]);
  f.print = i == 6 ? Print::StripesV : (i == 3 ? Print::Dots : Print::Plain);
  const double end = i == 5 ? 0.62 : (i == 7 ? 0.8 : 1.0);  // capris, cropped
  const double loose = (i == 2 || i == 7) ? 8 : (i == 3 || i == 4 ? -2 : 3);
  auto shape = [&] {
    wear::Hips(cr, kWaistY + 6, 4);
    for (int s = -1; s <= 1; s += 2) wear::LegTube(cr, s, 0.0, end, loose + (i == 2 ? 6 * end : 0));
  };
  Cloth(cr, shape, f, kWaistY, kAnkleY);
  const Rgb ink = InkOf(f.base);
  for (int s = -1; s <= 1; s += 2) {
    // The hem line spans the trouser leg, not beyond it.
    const Pt p = Along(LegLine(s), end);
    const double half = (60 - 18 * end) / 2 + loose + (i == 2 ? 6 * end : 0) - 2;
    cairo_move_to(cr, p.x - half, p.y - 4);
    cairo_line_to(cr, p.x + half, p.y - 4);
    StrokeColor(cr, ink, 3);
    if (i == 0 || i == 1) {  // jeans seams
      cairo_move_to(cr, kCx + s * 50, kHipY);
      cairo_line_to(cr, p.x + s * 22, p.y - 8);
      StrokeColor(cr, Hex(0xffd45c), 2, 0.7);
    }
  }
  if (i == 4) {  // overall straps
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx + s * 36, kWaistY + 10);
      cairo_line_to(cr, kCx + s * 50, kShoulderY + 10);
    }
    StrokeColor(cr, ink, 12);
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, kCx + s * 36, kWaistY + 10);
      cairo_line_to(cr, kCx + s * 50, kShoulderY + 10);
    }
    StrokeColor(cr, f.base, 7);
  }
  cairo_move_to(cr, kCx, kWaistY + 20);
  cairo_line_to(cr, kCx, kCrotchY);
  StrokeColor(cr, ink, 2.5, 0.6);
  // Waistband with a stitch line, side pockets, and turned-up cuffs or
  // stitched hems.
  cairo_move_to(cr, kCx - kWaistHalf - 2, kWaistY + 18);
  cairo_line_to(cr, kCx + kWaistHalf + 2, kWaistY + 18);
  StrokeColor(cr, ink, 2.5, 0.8);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, kCx + s * (kWaistHalf - 6), kWaistY + 20);
    cairo_curve_to(cr, kCx + s * (kWaistHalf - 4), kWaistY + 44, kCx + s * (kHipHalf - 4), kWaistY + 52,
                   kCx + s * (kHipHalf + 2), kWaistY + 54);
    StrokeColor(cr, ink, 2.4, 0.8);
    const auto line = LegLine(s);
    const double w = 60 - 18 * end + (loose + (i == 2 ? 6 * end : 0)) * 2;
    if (i == 0 || i == 1 || i == 7) {  // cuffs
      cairo_new_path(cr);
      TaperPath(cr, Sub(line, end - 0.07, end), w + 4, w + 4, false);
      SetColor(cr, Mix(f.base, Grey(1), 0.2));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 2.5);
    } else {
      const Pt p = Along(line, end - 0.04);
      Stitch(
          cr,
          [&] {
            cairo_move_to(cr, p.x - w / 2 + 4, p.y);
            cairo_line_to(cr, p.x + w / 2 - 4, p.y);
          },
          Mix(f.base, Grey(1), 0.6), 2);
    }
  }
  if (i == 0 || i == 1) {  // jeans: a button and back-pocket stitching on the front yoke
    Button(cr, kCx + 6, kWaistY + 8, 6, Hex(0xd9a441));
  } else if (i == 3 || i == 6) {
    Bow(cr, kCx, kWaistY + 8, 14, i == 3 ? Hex(0xffffff) : Hex(0xff8fab));
  }
  if (loose >= 8) {
    // Wide legs meet in the middle: a split opening from below the crotch
    // to the hems keeps them two trouser legs, not one long skirt.
    const double top = kCrotchY + 8, hem = Along(LegLine(-1), end).y + 6, gap = 4 + 2 * end;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, kCx, top);
    cairo_curve_to(cr, kCx + gap, top + 24, kCx + gap, hem - 60, kCx + gap, hem);
    cairo_line_to(cr, kCx - gap, hem);
    cairo_curve_to(cr, kCx - gap, hem - 60, kCx - gap, top + 24, kCx, top);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, kCx + gap, hem - 7);
    cairo_curve_to(cr, kCx + gap, hem - 60, kCx + gap, top + 24, kCx, top);
    cairo_curve_to(cr, kCx - gap, top + 24, kCx - gap, hem - 60, kCx - gap, hem - 7);
    StrokeColor(cr, ink, 3);
  }
}

// 0 frilly white ankle socks, 1 navy knee-highs with a star, 2 striped
// thigh-highs, 3 black fishnet thigh-highs with a lace top, 4 chunky knit
// leg warmers (the foot left bare), 5 dotted over-knee socks with a bow.
// Appends the path `build` makes, each sub-path traced backwards (flattened
// into lines), after the current path.
void AppendReversed(cairo_t* cr, const std::function<void()>& build) {
  cairo_path_t* before = cairo_copy_path(cr);
  cairo_new_path(cr);
  build();
  cairo_path_t* piece = cairo_copy_path_flat(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, before);
  std::vector<Pt> ring;
  auto flush = [&] {
    for (size_t k = ring.size(); k-- > 0;) {
      if (k + 1 == ring.size())
        cairo_move_to(cr, ring[k].x, ring[k].y);
      else
        cairo_line_to(cr, ring[k].x, ring[k].y);
    }
    if (!ring.empty()) cairo_close_path(cr);
    ring.clear();
  };
  for (int k = 0; k < piece->num_data; k += piece->data[k].header.length) {
    const cairo_path_data_t& d = piece->data[k];
    if (d.header.type == CAIRO_PATH_MOVE_TO) flush();
    if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO)
      ring.push_back({piece->data[k + 1].point.x, piece->data[k + 1].point.y});
  }
  flush();
  cairo_path_destroy(piece);
  cairo_path_destroy(before);
}

void DrawSocks(cairo_t* cr, int i) {
  const double t0[6] = {0.84, 0.45, 0.1, 0.06, 0.5, 0.3};
  const uint32_t col[6] = {0xffffff, 0x3d4a7a, 0xffffff, 0x2a2430, 0xc9b6ff, 0x2f2a3a};
  const uint32_t acc[6] = {0xffb3c7, 0xffffff, 0xff5d8f, 0x2a2430, 0xf4eefe, 0xc9b6ff};
  Fabric f{Hex(col[i]), Hex(acc[i]), i == 2 ? Print::StripesH : (i == 5 ? Print::Dots : Print::Plain), false};
  for (int s = -1; s <= 1; s += 2) {
    const Pt top = Along(LegLine(s), t0[i]);
    if (i == 3) {  // fishnet: a diamond net over the skin, lace band at the top
      wear::LegTube(cr, s, t0[i], 1.0, 1);
      FootPath(cr, s, 2);
      cairo_save(cr);
      cairo_clip(cr);
      for (double d = -300; d <= 300; d += 11) {
        cairo_move_to(cr, top.x + d - 200, top.y - 20);
        cairo_line_to(cr, top.x + d + 200, top.y + 380);
        cairo_move_to(cr, top.x + d + 200, top.y - 20);
        cairo_line_to(cr, top.x + d - 200, top.y + 380);
      }
      StrokeColor(cr, f.base, 2.2, 0.85);
      cairo_restore(cr);
      cairo_new_path(cr);
      FootPath(cr, s, 3);
      SetColor(cr, f.base);
      cairo_fill(cr);
      RoundRect(cr, top.x - 33, top.y - 4, 66, 20, 6);
      SetColor(cr, f.base);
      cairo_fill_preserve(cr);
      StrokeColor(cr, Grey(0.1), 2);
      for (int k = 0; k < 6; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, top.x - 28 + k * 11.2, top.y + 16, 6, 0, M_PI);
      }
      StrokeColor(cr, f.base, 2.5);
      continue;
    }
    auto shape = [&] {
      wear::LegTube(cr, s, t0[i], i == 4 ? 0.93 : 1.0, i == 4 ? 9 : 2);
      // The foot's outline winds the other way round from the leg's; reversed,
      // the two add up where they overlap at the ankle instead of cancelling
      // into a hole.
      if (i != 4) AppendReversed(cr, [&] { FootPath(cr, s, 3); });
    };
    Cloth(cr, shape, f, kKneeY, kFootY);
    if (i == 4) {  // knit ribs and slouch folds of the warmers
      const Pt bottom = Along(LegLine(s), 0.93);
      for (double y = top.y + 26; y < bottom.y - 6; y += 18) {
        cairo_move_to(cr, top.x - 32, y);
        cairo_curve_to(cr, top.x - 12, y + 9, top.x + 12, y + 9, top.x + 32, y);
      }
      StrokeColor(cr, InkOf(f.base), 2.6);
      for (double x = top.x - 24; x <= top.x + 24; x += 8) {
        cairo_move_to(cr, x, top.y + 30);
        cairo_line_to(cr, x + (x - top.x) * 0.1, bottom.y - 8);
      }
      StrokeColor(cr, Mix(f.base, Grey(1), 0.5), 2, 0.7);
    }
    RoundRect(cr, top.x - 30, top.y - 4, 60, 14, 6);
    SetColor(cr, i == 0 ? Hex(0xffffff) : Mix(f.base, f.accent, 0.5));
    cairo_fill_preserve(cr);
    StrokeColor(cr, InkOf(f.base), 2.5);
    for (double x = top.x - 24; x <= top.x + 24; x += 6) {
      cairo_move_to(cr, x, top.y - 2);
      cairo_line_to(cr, x, top.y + 8);
    }
    StrokeColor(cr, InkOf(f.base), 1.2, 0.45);
    if (i == 1) {  // a star on the side of the leg
      const Pt m = Along(LegLine(s), t0[i] + 0.12);
      Star(cr, m.x + s * 6, m.y, 10, 4.5, 5, 0);
      SetColor(cr, f.accent);
      cairo_fill_preserve(cr);
      StrokeColor(cr, InkOf(f.accent), 1.6);
    }
    if (i == 5) Bow(cr, top.x + s * 18, top.y + 4, 12, f.accent);
    if (i == 0) {  // two rows of pink lace frill around the ankle
      for (int row = 0; row < 2; ++row) {
        for (int k = 0; k < 6; ++k) {
          cairo_new_sub_path(cr);
          // No wider than a boot's shaft, so the frill stays inside boots.
          cairo_arc(cr, top.x - 24 + k * 9.6, top.y + 12 + row * 9, 6.2, 0, M_PI);
        }
        SetColor(cr, row ? Grey(1) : f.accent);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(f.accent), 1.8);
      }
    }
  }
}

void DrawShoes(cairo_t* cr, int i) {
  const uint32_t col[8] = {0xff8fab, 0x3a2f45, 0x8a5a3c, 0xffffff, 0x4aa8ff, 0xffd45c, 0xc9b6ff, 0xe84a5f};
  const Rgb c = Hex(col[i]), ink = InkOf(c);
  for (int s = -1; s <= 1; s += 2) {
    const double x = kCx + s * 34, y = kFootY;
    // 0 mary janes, 1 lace-up boots, 2 sneakers, 3 sandals; 4 to 7 take the
    // mary jane (flats with ankle ribbons, rain boots), the boot (fluffy
    // ankle boots) and the sneaker (platforms) as their base.
    const int kind = i == 4 ? 1 : (i == 5 ? 1 : (i == 6 ? 0 : (i == 7 ? 2 : i)));
    if (i == 4) {  // rain boots: a glossy mid-calf tube with a turned-back rim
      Cloth(
          cr,
          [&] {
            RoundRect(cr, x - 36, kKneeY + 24, 72, y - kKneeY - 14, 10);
            Ellipse(cr, x + s * 4, y + 2, 34, 20);
          },
          {c, c, Print::Plain, true}, kKneeY + 24, y + 20);
      RoundRect(cr, x - 39, kKneeY + 18, 78, 20, 6);
      SetColor(cr, Mix(c, Grey(1), 0.45));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 3);
      cairo_move_to(cr, x - s * 18, kKneeY + 48);
      cairo_line_to(cr, x - s * 18, y - 14);
      StrokeColor(cr, Grey(1), 5, 0.7);
    } else if (i == 5) {  // fluffy ankle boots: a fur cuff of puffs
      Cloth(
          cr,
          [&] {
            RoundRect(cr, x - 35, kAnkleY - 30, 70, y - kAnkleY + 30, 14);
            Ellipse(cr, x + s * 4, y + 2, 34, 20);
          },
          {c, c, Print::Plain, true}, kAnkleY - 30, y + 20);
      for (int k = 0; k < 5; ++k) {
        Ellipse(cr, x - 33 + k * 16.5, kAnkleY - 34 + (k % 2) * 6, 12.5, 12.5);
        SetColor(cr, Grey(0.98));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Grey(0.75), 2);
      }
    } else if (kind == 1) {
      Cloth(
          cr,
          [&] {
            RoundRect(cr, x - 35, kKneeY + 10, 70, y - kKneeY, 14);
            Ellipse(cr, x + s * 4, y + 2, 34, 20);
          },
          {c, c, Print::Plain, i > 4}, kKneeY, y + 20);
      RoundRect(cr, x - 37, kKneeY + 8, 74, 16, 8);
      SetColor(cr, Mix(c, Grey(1), 0.3));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 3);
    } else {
      Cloth(
          cr, [&] { Ellipse(cr, x + s * 4, y + 2, 34, 20); }, {c, c, Print::Plain, i > 4}, y - 18, y + 22);
      if (kind == 0) {
        cairo_move_to(cr, x - 24, y - 10);
        cairo_line_to(cr, x + 24, y - 10);
        StrokeColor(cr, ink, 6);
        Ellipse(cr, x + s * 18, y - 10, 5, 5);
        FillColor(cr, Hex(0xffd45c));
      } else if (kind == 2) {
        cairo_rectangle(cr, x - 34 + s * 4, y + 12, 68, 9);
        FillColor(cr, Grey(1));
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, x - 10, y - 12 + k * 8);
          cairo_line_to(cr, x + 10, y - 12 + k * 8);
        }
        StrokeColor(cr, Grey(1), 3);
      } else {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        Ellipse(cr, x + s * 2, y - 6, 22, 12);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_move_to(cr, x - 20, y - 14);
        cairo_line_to(cr, x + 20, y + 4);
        StrokeColor(cr, ink, 5);
      }
    }
    if (i == 6) {  // ribbons crossing up the ankle
      for (int k = 0; k < 3; ++k) {
        const double y0 = y - 12 - k * 26;
        cairo_move_to(cr, x - 22, y0);
        cairo_line_to(cr, x + 22, y0 - 24);
        cairo_move_to(cr, x + 22, y0);
        cairo_line_to(cr, x - 22, y0 - 24);
      }
      StrokeColor(cr, ink, 7);
      for (int k = 0; k < 3; ++k) {
        const double y0 = y - 12 - k * 26;
        cairo_move_to(cr, x - 22, y0);
        cairo_line_to(cr, x + 22, y0 - 24);
        cairo_move_to(cr, x + 22, y0);
        cairo_line_to(cr, x - 22, y0 - 24);
      }
      StrokeColor(cr, Mix(c, Grey(1), 0.5), 4);
    }
    if (i == 7) {  // platforms: a thick striped sole under the shoe
      RoundRect(cr, x - 36 + s * 4, y + 8, 72, 22, 8);
      SetColor(cr, Grey(0.97));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 3);
      cairo_move_to(cr, x - 34 + s * 4, y + 19);
      cairo_line_to(cr, x + 34 + s * 4, y + 19);
      StrokeColor(cr, c, 4);
    }
    // Sole and a glossy highlight on the toe.
    cairo_save(cr);
    Ellipse(cr, x + s * 4, y + 2, 34, 20);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 40, y + 12, 80, 14);
    FillColor(cr, kind == 2 ? Grey(1) : Mix(c, Hex(0x3a2f45), 0.55));
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x + s * 14, y - 4);
    cairo_rotate(cr, -s * 0.3);
    Ellipse(cr, 0, 0, 10, 4.5);
    cairo_restore(cr);
    FillColor(cr, Grey(1), 0.8);
    if (kind == 1 && i < 4) {  // boot laces
      for (int k = 0; k < 4; ++k) {
        const double ly = kKneeY + 40 + k * 18;
        cairo_move_to(cr, x - 10, ly);
        cairo_line_to(cr, x + 10, ly + 9);
        cairo_move_to(cr, x + 10, ly);
        cairo_line_to(cr, x - 10, ly + 9);
      }
      StrokeColor(cr, Mix(c, Grey(1), 0.6), 2.4);
    }
    if (i == 6 || i == 7) {  // a bow or a star on the toe
      if (i % 2)
        Star(cr, x + s * 12, y + 2, 10, 4.5, 5, 0);
      else
        Heart(cr, x + s * 12, y + 2, 8);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, ink, 2);
    }
  }
}

}  // namespace

// Registers the three sets; the painters run later, when a sprite is drawn. The counts 8, 6 and 8
// must match the tables in the painters, which do not check i, and the entries in Categories().
// Because the frames are kFrame in size, AddAll wraps each painter in the figure's placement, and
// for trousers it also cuts out the hands.
void AddLegwear(Library& lib) {
  lib.AddSet("Sprites/pantalones", "pantalones", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawTrousers(cr, i); });
  lib.AddSet("Sprites/calcetines", "calcetines", 6, kFrame, kFrame, [](cairo_t* cr, int i) { DrawSocks(cr, i); });
  lib.AddSet("Sprites/zapatos", "zapatos", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawShoes(cr, i); });
}

}  // namespace artgen
