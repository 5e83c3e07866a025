// gorroCompra: the premium hat shapes. Each kind reads by its outline at
// thumbnail size (ears, brims, points, puffs), and each one has a crown part
// reaching over the whole top of the head, so the front hair's crown curls
// stay hidden under it.
#include "PremiumHats.h"

#include <cmath>

#include "Figure.h"

namespace artgen {
namespace {

using namespace fig;

// Heights grow downward, so by - 40 = 130 is above the line and by + 56 = 226 below it. Crown tops
// are mostly bare numbers such as -60 and do not follow by, so changing it stretches or squashes
// the hats instead of moving them.
constexpr double by = 170;  // brim line, hat units

// The arc from pi to 2 pi passes over the top, and closing it draws the flat base. By default the
// base is at 186 and the top at 186 - 228 = -42. There is no new sub-path here, so a leftover
// current point would be joined to the arc.
void Dome(cairo_t* cr, double r = 228, double cy = by + 16) {
  cairo_arc(cr, kCx, cy, r, M_PI, 2 * M_PI);
  cairo_close_path(cr);
}

// The fill keeps the path so that the outline can follow the same edge. A width of 0 gives cairo
// nothing to stroke and leaves just the fill.
void Filled(cairo_t* cr, Rgb c, double lw = 4) {
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  StrokeColor(cr, InkOf(c), lw);
}

// Used for parts that should not carry the hat's print, such as fur or straw. The accent is
// derived from c, so the hat's own accent is dropped too.
Fabric Plain(Rgb c, bool gradient = true) { return {c, Mix(c, Grey(1), 0.5), Print::Plain, gradient}; }

void Cowboy(cairo_t* cr, const Fabric& f) {
  const Rgb band = Mix(f.accent, Grey(0.2), 0.4);
  // Brim curled up at both sides, dipping in front.
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 300, by - 40);
        cairo_curve_to(cr, kCx - 250, by + 40, kCx - 120, by + 56, kCx, by + 56);
        cairo_curve_to(cr, kCx + 120, by + 56, kCx + 250, by + 40, kCx + 300, by - 40);
        cairo_curve_to(cr, kCx + 250, by - 4, kCx + 120, by + 10, kCx, by + 10);
        cairo_curve_to(cr, kCx - 120, by + 10, kCx - 250, by - 4, kCx - 300, by - 40);
        cairo_close_path(cr);
      },
      f, by - 40, by + 56);
  // Crown with a pinched dent on top.
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 222, by + 14);
        cairo_curve_to(cr, kCx - 234, 40, kCx - 204, -50, kCx - 116, -60);
        cairo_curve_to(cr, kCx - 50, -66, kCx - 30, -30, kCx, -30);
        cairo_curve_to(cr, kCx + 30, -30, kCx + 50, -66, kCx + 116, -60);
        cairo_curve_to(cr, kCx + 204, -50, kCx + 234, 40, kCx + 222, by + 14);
        cairo_curve_to(cr, kCx + 90, by + 26, kCx - 90, by + 26, kCx - 222, by + 14);
        cairo_close_path(cr);
      },
      f, -60, by);
  cairo_move_to(cr, kCx - 225, by - 30);
  cairo_curve_to(cr, kCx - 90, by - 16, kCx + 90, by - 16, kCx + 225, by - 30);
  cairo_line_to(cr, kCx + 224, by + 4);
  cairo_curve_to(cr, kCx + 90, by + 18, kCx - 90, by + 18, kCx - 224, by + 4);
  cairo_close_path(cr);
  Filled(cr, band, 3);
  Star(cr, kCx, by - 8, 22, 10, 5, 0);
  Filled(cr, Hex(0xffd45c), 3);
}

void BunnyBand(cairo_t* cr, const Fabric& f) {
  Cloth(
      cr, [&] { Dome(cr, 226); }, {Mix(f.base, Grey(1), 0.25), f.accent, f.print, f.gradient}, -40, by);
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    // Ears short enough to stay inside the frame (the tallest hats end about
    // 25 px below its top edge).
    cairo_translate(cr, kCx + s * 90, -10);
    cairo_rotate(cr, s * 0.26);
    Cloth(
        cr, [&] { Ellipse(cr, 0, -54, 50, 102); }, Plain(Mix(f.base, Grey(1), 0.2)), -160, 50);
    Ellipse(cr, 0, -50, 24, 76);
    Filled(cr, Hex(0xffb8cc), 0);
    cairo_restore(cr);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCx, by + 16, 232, M_PI * 1.04, M_PI * 1.96);
  cairo_arc_negative(cr, kCx, by + 16, 204, M_PI * 1.96, M_PI * 1.04);
  cairo_close_path(cr);
  Filled(cr, f.accent, 4);
}

void Tiara(cairo_t* cr, const Fabric& f) {
  // A lace veil over the crown, falling to the shoulders behind.
  const Rgb veil = Mix(f.base, Grey(1), 0.7);
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 236, by + 200);
        cairo_curve_to(cr, kCx - 250, 0, kCx - 160, -46, kCx, -46);
        cairo_curve_to(cr, kCx + 160, -46, kCx + 250, 0, kCx + 236, by + 200);
        cairo_line_to(cr, kCx + 206, by + 200);
        cairo_curve_to(cr, kCx + 210, by + 60, kCx + 120, by + 10, kCx, by + 10);
        cairo_curve_to(cr, kCx - 120, by + 10, kCx - 210, by + 60, kCx - 206, by + 200);
        cairo_close_path(cr);
      },
      {veil, Mix(f.base, Grey(1), 0.3), Print::Flowers, false}, -46, by + 200);
  // Gold tiara with five points.
  cairo_move_to(cr, kCx - 170, by - 6);
  const double px[] = {-150, -80, 0, 80, 150};
  const double py[] = {40, 10, -50, 10, 40};
  for (int k = 0; k < 5; ++k) {
    cairo_line_to(cr, kCx + px[k] - 24, by - 40 + (k == 2 ? -20 : 0));
    cairo_line_to(cr, kCx + px[k], py[k]);
    cairo_line_to(cr, kCx + px[k] + 24, by - 40 + (k == 2 ? -20 : 0));
  }
  cairo_line_to(cr, kCx + 170, by - 6);
  cairo_curve_to(cr, kCx + 80, by + 8, kCx - 80, by + 8, kCx - 170, by - 6);
  cairo_close_path(cr);
  LinearV(cr, -50, Hex(0xfff3b0), by, Hex(0xe0a820));
  cairo_fill_preserve(cr);
  StrokeColor(cr, Hex(0xa07818), 4);
  Gem(cr, kCx, 40, 24, f.accent);
  Gem(cr, kCx - 150, by - 34, 12, Brights()[3]);
  Gem(cr, kCx + 150, by - 34, 12, Brights()[3]);
}

void Halo(cairo_t* cr, const Fabric& f) {
  const Rgb cap = Mix(f.base, Grey(1), 0.55);
  for (int s = -1; s <= 1; s += 2)  // little wings at the temples
    for (int k = 0; k < 3; ++k) {
      cairo_save(cr);
      cairo_translate(cr, kCx + s * 214, by - 10);
      cairo_rotate(cr, s * (-0.9 + k * 0.35));
      Ellipse(cr, s * 60, 0, 64 - k * 10, 20);
      Filled(cr, Grey(0.99), 3);
      cairo_restore(cr);
    }
  // A puffy cloud cap.
  Cloth(
      cr,
      [&] {
        Dome(cr, 222);
        for (int k = 0; k < 5; ++k) {
          const double a = M_PI * (1.12 + k * 0.19);
          cairo_new_sub_path(cr);
          cairo_arc(cr, kCx + std::cos(a) * 190, by + 16 + std::sin(a) * 190, 52, 0, 2 * M_PI);
        }
      },
      {cap, Grey(1), Print::Plain, true}, -60, by);
  // The halo floats above it.
  cairo_new_path(cr);
  Ellipse(cr, kCx, -110, 150, 36);
  StrokeColor(cr, Hex(0xb08a20), 26);
  Ellipse(cr, kCx, -110, 150, 36);
  StrokeColor(cr, Hex(0xffe27a), 18);
  Ellipse(cr, kCx, -114, 146, 32);
  StrokeColor(cr, Grey(1), 3, 0.8);
  (void)f;
}

void Boater(cairo_t* cr, const Fabric& f) {
  const Rgb straw = Mix(Hex(0xf2d38a), f.base, 0.25);
  Cloth(
      cr, [&] { Ellipse(cr, kCx, by + 10, 312, 46); }, Plain(straw), by - 36, by + 56);
  // The crown is as wide as the hair at the brim, so no lock shows above the brim.
  auto crown = [&] {
    cairo_move_to(cr, kCx - 226, by + 10);
    cairo_line_to(cr, kCx - 226, -30);
    cairo_curve_to(cr, kCx - 136, -60, kCx + 136, -60, kCx + 226, -30);
    cairo_line_to(cr, kCx + 226, by + 10);
    cairo_curve_to(cr, kCx + 110, by + 30, kCx - 110, by + 30, kCx - 226, by + 10);
    cairo_close_path(cr);
  };
  Cloth(cr, crown, Plain(straw), -60, by);
  cairo_save(cr);  // the weave, inside the crown
  crown();
  cairo_clip(cr);
  for (double x = kCx - 250; x < kCx + 250; x += 26) {
    cairo_move_to(cr, x, -60);
    cairo_line_to(cr, x + 60, by + 20);
    cairo_move_to(cr, x + 60, -60);
    cairo_line_to(cr, x, by + 20);
  }
  StrokeColor(cr, InkOf(straw), 2, 0.35);
  cairo_restore(cr);
  crown();
  StrokeColor(cr, InkOf(straw), 3);
  cairo_rectangle(cr, kCx - 227, by - 60, 454, 44);
  Filled(cr, f.base, 3);
  Bow(cr, kCx + 170, by - 38, 30, f.accent);
}

void Hood(cairo_t* cr, const Fabric& f) {
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 262, by + 250);
        cairo_curve_to(cr, kCx - 290, 60, kCx - 190, -70, kCx + 10, -66);
        cairo_curve_to(cr, kCx + 120, -70, kCx + 220, -110, kCx + 300, -70);  // the floppy point
        cairo_curve_to(cr, kCx + 250, -40, kCx + 240, 0, kCx + 250, 40);
        cairo_curve_to(cr, kCx + 280, 100, kCx + 270, 200, kCx + 262, by + 250);
        cairo_line_to(cr, kCx + 206, by + 250);
        cairo_line_to(cr, kCx + 206, by + 90);
        cairo_arc_negative(cr, kCx, by + 90, 206, 0, M_PI);
        cairo_line_to(cr, kCx - 206, by + 250);
        cairo_close_path(cr);
      },
      f, -80, by + 250);
  Ellipse(cr, kCx + 304, -66, 22, 22);
  Filled(cr, f.accent, 3);
  // Drawstrings and the rim of the opening.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCx, by + 90, 220, M_PI, 2 * M_PI);
  StrokeColor(cr, Mix(f.base, Grey(0), 0.15), 12);
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, kCx + s * 214, by + 200);
    cairo_curve_to(cr, kCx + s * 220, by + 250, kCx + s * 200, by + 290, kCx + s * 210, by + 320);
    StrokeColor(cr, f.accent, 7);
  }
}

void BearBeanie(cairo_t* cr, const Fabric& f) {
  for (int s = -1; s <= 1; s += 2) {
    Cloth(
        cr, [&] { Ellipse(cr, kCx + s * 168, -20, 66, 62); }, f, -82, 42);
    Ellipse(cr, kCx + s * 168, -16, 36, 34);
    Filled(cr, Mix(f.base, Hex(0xffd9c0), 0.6), 0);
  }
  Cloth(
      cr, [&] { Dome(cr, 226); }, f, -40, by);
  Cloth(
      cr, [&] { RoundRect(cr, kCx - 234, by - 20, 468, 46, 22); },
      {Mix(f.base, Grey(1), 0.4), f.accent, Print::StripesV, false}, by - 20, by + 26);
  Ellipse(cr, kCx, 70, 46, 34);  // the bear's muzzle badge
  Filled(cr, Mix(f.base, Grey(1), 0.6), 3);
  Ellipse(cr, kCx, 60, 14, 10);
  Filled(cr, Grey(0.15), 0);
}

void Sailor(cairo_t* cr, const Fabric& f) {
  const Rgb white = Grey(0.97), navy = Mix(f.accent, Hex(0x1f2a5a), 0.6);
  for (int k = 0; k < 2; ++k) {  // two ribbons hanging behind on the right, notched ends
    const double x0 = kCx + 150 + k * 34, x1 = kCx + 200 + k * 46, y1 = by + 150 - k * 24;
    cairo_move_to(cr, x0, by - 20);
    cairo_line_to(cr, x0 + 30, by - 20);
    cairo_line_to(cr, x1 + 30, y1);
    cairo_line_to(cr, x1 + 15, y1 - 16);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    Filled(cr, navy, 3);
  }
  Cloth(
      cr, [&] { RoundRect(cr, kCx - 206, 40, 412, by - 20, 30); }, Plain(white), 40, by + 20);
  Cloth(
      cr, [&] { Ellipse(cr, kCx, 10, 262, 78); }, Plain(white), -68, 88);
  Ellipse(cr, kCx, 10, 200, 48);
  StrokeColor(cr, Grey(0.8), 3);
  cairo_rectangle(cr, kCx - 206, by - 50, 412, 44);
  Filled(cr, navy, 3);
  // The anchor badge, on the navy band (clear of the crown's edge at y 88).
  cairo_move_to(cr, kCx, by - 44);
  cairo_line_to(cr, kCx, by - 12);
  cairo_move_to(cr, kCx - 11, by - 36);
  cairo_line_to(cr, kCx + 11, by - 36);
  cairo_move_to(cr, kCx - 14, by - 22);
  cairo_curve_to(cr, kCx - 11, by - 10, kCx + 11, by - 10, kCx + 14, by - 22);
  StrokeColor(cr, kGold, 5);
  Ellipse(cr, kCx, by - 46, 4, 4);
  StrokeColor(cr, kGold, 2.5);
}

void Wizard(cairo_t* cr, const Fabric& f) {
  Cloth(
      cr, [&] { Dome(cr, 222); }, f, -40, by);
  Cloth(
      cr,
      [&] {
        // The cone, squeezed towards the brim so its tip stays inside the frame.
        auto y = [](double v) { return by - (by - v) * 0.72; };
        cairo_move_to(cr, kCx - 222, by + 10);
        cairo_curve_to(cr, kCx - 170, y(60), kCx - 90, y(-120), kCx - 10, y(-200));
        cairo_curve_to(cr, kCx + 60, y(-250), kCx + 150, y(-240), kCx + 200, y(-170));
        cairo_curve_to(cr, kCx + 130, y(-190), kCx + 80, y(-160), kCx + 90, y(-80));
        cairo_curve_to(cr, kCx + 110, y(10), kCx + 200, y(80), kCx + 222, by + 10);
        cairo_close_path(cr);
      },
      {f.base, f.accent, Print::Stars, f.gradient}, -140, by);
  cairo_rectangle(cr, kCx - 224, by - 34, 448, 40);
  Filled(cr, f.accent, 3);
  // A crescent moon on the front.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kCx - 30, 60, 40, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, kCx - 12, 50, 34, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Filled(cr, Hex(0xffe27a), 3);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Toque(cairo_t* cr, const Fabric& f) {
  const Rgb white = Mix(Grey(1), f.base, 0.12);
  Cloth(
      cr,
      [&] {
        // Puffs low enough that the top stays inside the frame.
        const double cx[] = {-150, -60, 40, 140, -100, 20, 110};
        const double cy[] = {10, -16, -24, 10, -74, -88, -60};
        const double r[] = {86, 86, 86, 86, 72, 76, 68};
        for (int k = 0; k < 7; ++k) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, kCx + cx[k], cy[k], r[k], 0, 2 * M_PI);
        }
        cairo_rectangle(cr, kCx - 200, -10, 400, 100);
      },
      Plain(white), -170, 90);
  Cloth(
      cr, [&] { RoundRect(cr, kCx - 206, 60, 412, by - 50, 14); }, Plain(white, false), 60, by + 10);
  for (int k = 1; k < 8; ++k) {  // pleats of the band
    cairo_move_to(cr, kCx - 206 + k * 51.5, 70);
    cairo_line_to(cr, kCx - 206 + k * 51.5, by);
  }
  StrokeColor(cr, Grey(0.7), 3);
  cairo_rectangle(cr, kCx - 206, by - 34, 412, 18);
  Filled(cr, f.base, 2);
}

void Trapper(cairo_t* cr, const Fabric& f) {
  const Rgb fur = Mix(f.accent, Grey(0.96), 0.6);
  for (int s = -1; s <= 1; s += 2) {  // ear flaps
    Cloth(
        cr,
        [&] {
          cairo_move_to(cr, kCx + s * 170, by - 20);
          cairo_curve_to(cr, kCx + s * 250, by + 10, kCx + s * 262, by + 150, kCx + s * 236, by + 210);
          cairo_curve_to(cr, kCx + s * 214, by + 240, kCx + s * 186, by + 230, kCx + s * 180, by + 190);
          cairo_close_path(cr);
        },
        Plain(fur), by, by + 240);
  }
  Cloth(
      cr, [&] { Dome(cr, 228, by + 10); }, f, -50, by);
  Cloth(
      cr,
      [&] {  // the fur front turned up
        cairo_move_to(cr, kCx - 244, by + 24);
        cairo_curve_to(cr, kCx - 250, by - 70, kCx - 120, by - 90, kCx, by - 86);
        cairo_curve_to(cr, kCx + 120, by - 90, kCx + 250, by - 70, kCx + 244, by + 24);
        cairo_curve_to(cr, kCx + 120, by + 40, kCx - 120, by + 40, kCx - 244, by + 24);
        cairo_close_path(cr);
      },
      Plain(fur), by - 90, by + 40);
  for (int k = 0; k < 14; ++k) {  // fur tufts
    const double x = kCx - 220 + k * 34;
    cairo_move_to(cr, x, by - 60 + (k % 3) * 18);
    cairo_line_to(cr, x + 10, by - 40 + (k % 2) * 22);
    StrokeColor(cr, InkOf(fur), 2, 0.5);
  }
}

void Strawberry(cairo_t* cr, const Fabric& f) {
  const Rgb berry = Mix(Hex(0xff4f6d), f.base, 0.35), leaf = Hex(0x5fbf6a);
  Cloth(
      cr, [&] { Dome(cr, 230); }, Plain(berry), -44, by);
  cairo_save(cr);
  cairo_new_path(cr);
  Dome(cr, 226);
  cairo_clip(cr);
  for (int j = 0; j < 6; ++j)
    for (int k = 0; k < 10; ++k) {
      const double x = kCx - 230 + k * 50 + (j % 2) * 25, y = -20 + j * 36;
      Ellipse(cr, x, y, 5, 8);
      FillColor(cr, Hex(0xffe37a));
    }
  cairo_restore(cr);
  cairo_new_path(cr);
  for (int k = 0; k < 6; ++k) {  // the calyx
    const double a = M_PI * (1.0 + k * 0.2);
    cairo_move_to(cr, kCx, -36);
    cairo_curve_to(cr, kCx + std::cos(a - 0.25) * 70, -36 + std::sin(a - 0.25) * 40 + 30, kCx + std::cos(a) * 130,
                   -36 + std::sin(a) * 30 + 40, kCx + std::cos(a) * 140, -36 + std::sin(a) * 20 + 50);
    cairo_curve_to(cr, kCx + std::cos(a + 0.25) * 70, -36 + std::sin(a + 0.25) * 40 + 30, kCx, -20, kCx, -36);
  }
  Filled(cr, leaf, 4);
  cairo_move_to(cr, kCx, -36);
  cairo_curve_to(cr, kCx, -70, kCx + 20, -90, kCx + 40, -96);
  StrokeColor(cr, Hex(0x3f8f48), 12);
  Bow(cr, kCx - 150, by - 30, 26, f.accent);
}

void Frog(cairo_t* cr, const Fabric& f) {
  const Rgb green = Mix(Hex(0x7fd67a), f.base, 0.3);
  for (int s = -1; s <= 1; s += 2) {
    Cloth(
        cr, [&] { Ellipse(cr, kCx + s * 110, -40, 76, 70); }, Plain(green), -110, 30);
    Ellipse(cr, kCx + s * 110, -42, 50, 48);
    Filled(cr, Grey(1), 3);
    Ellipse(cr, kCx + s * 104, -34, 24, 28);
    Filled(cr, Grey(0.1), 0);
    Ellipse(cr, kCx + s * 96, -46, 8, 8);
    FillColor(cr, Grey(1));
  }
  Cloth(
      cr, [&] { Dome(cr, 226); }, Plain(green), 0, by);
  for (int s = -1; s <= 1; s += 2) {
    Ellipse(cr, kCx + s * 150, 110, 28, 16);
    FillColor(cr, Hex(0xff9fb4), 0.9);
  }
  cairo_move_to(cr, kCx - 60, 100);
  cairo_curve_to(cr, kCx - 30, 130, kCx + 30, 130, kCx + 60, 100);
  StrokeColor(cr, InkOf(green), 6);
  cairo_rectangle(cr, kCx - 226, by - 16, 452, 28);
  Filled(cr, f.accent, 3);
}

void Tricorn(cairo_t* cr, const Fabric& f) {
  // Seen from the front: the brim turned up into two panels that sweep
  // down from a corner at each side to the third corner over the brow,
  // which points at the viewer; the crown shows above the dip between them.
  Cloth(
      cr, [&] { Dome(cr, 222); }, f, -40, by);
  const Fabric brim{Mix(f.base, Grey(0.1), 0.25), f.accent, Print::Plain, f.gradient};
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 330, -34);
        cairo_curve_to(cr, kCx - 200, 6, kCx - 80, 52, kCx, 66);
        cairo_curve_to(cr, kCx + 80, 52, kCx + 200, 6, kCx + 330, -34);
        cairo_curve_to(cr, kCx + 310, 40, kCx + 270, by, kCx + 226, by + 22);
        cairo_curve_to(cr, kCx + 130, by + 30, kCx + 40, by + 30, kCx, by + 56);
        cairo_curve_to(cr, kCx - 40, by + 30, kCx - 130, by + 30, kCx - 226, by + 22);
        cairo_curve_to(cr, kCx - 270, by, kCx - 310, 40, kCx - 330, -34);
        cairo_close_path(cr);
      },
      brim, -34, by + 56);
  GoldEdge(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 322, -28);
        cairo_curve_to(cr, kCx - 200, 12, kCx - 80, 58, kCx, 72);
        cairo_curve_to(cr, kCx + 80, 58, kCx + 200, 12, kCx + 322, -28);
      },
      7);
  // The fold where the panels meet, and a cockade with a feather on the left.
  cairo_move_to(cr, kCx, 78);
  cairo_line_to(cr, kCx, by + 50);
  StrokeColor(cr, InkOf(brim.base), 3, 0.7);
  cairo_move_to(cr, kCx - 170, 40);
  cairo_curve_to(cr, kCx - 220, -60, kCx - 300, -110, kCx - 350, -120);
  cairo_curve_to(cr, kCx - 300, -60, kCx - 250, 10, kCx - 170, 40);
  Filled(cr, Mix(f.accent, Grey(1), 0.35), 3);
  Ellipse(cr, kCx - 170, 56, 30, 30);
  Filled(cr, f.accent, 3);
  Ellipse(cr, kCx - 170, 56, 12, 12);
  Filled(cr, Hex(0xffd45c), 2);
}

void Mortarboard(cairo_t* cr, const Fabric& f) {
  const Rgb dark = Mix(f.base, Grey(0.15), 0.55);
  Cloth(
      cr, [&] { Dome(cr, 226); }, Plain(dark), -40, by);
  Cloth(
      cr,
      [&] {  // the square board seen from the front, a little from above
        cairo_move_to(cr, kCx, -110);
        cairo_line_to(cr, kCx + 320, -30);
        cairo_line_to(cr, kCx, 50);
        cairo_line_to(cr, kCx - 320, -30);
        cairo_close_path(cr);
      },
      Plain(dark), -110, 50);
  Ellipse(cr, kCx, -30, 16, 10);
  Filled(cr, f.accent, 3);
  cairo_move_to(cr, kCx, -30);
  cairo_curve_to(cr, kCx + 120, -20, kCx + 230, -10, kCx + 250, 20);
  cairo_line_to(cr, kCx + 252, 120);
  StrokeColor(cr, f.accent, 8);
  cairo_move_to(cr, kCx + 240, 110);
  cairo_line_to(cr, kCx + 234, 170);
  cairo_line_to(cr, kCx + 270, 170);
  cairo_line_to(cr, kCx + 264, 110);
  cairo_close_path(cr);
  Filled(cr, f.accent, 3);
}

void Toadstool(cairo_t* cr, const Fabric& f) {
  const Rgb cap = Mix(Hex(0xe8443f), f.base, 0.4);
  Cloth(
      cr,
      [&] {
        cairo_move_to(cr, kCx - 300, by + 30);
        cairo_curve_to(cr, kCx - 300, -40, kCx - 160, -90, kCx, -90);
        cairo_curve_to(cr, kCx + 160, -90, kCx + 300, -40, kCx + 300, by + 30);
        for (int k = 0; k < 8; ++k) {  // wavy rim
          const double x0 = kCx + 300 - k * 75;
          cairo_curve_to(cr, x0 - 20, by + 56, x0 - 55, by + 56, x0 - 75, by + 30);
        }
        cairo_close_path(cr);
      },
      Plain(cap), -90, by + 50);
  const double sx[] = {-190, -70, 60, 180, -130, 10, 140, -230, 240};
  const double sy[] = {60, 0, -20, 50, 120, 90, 130, 140, 140};
  const double sr[] = {34, 30, 36, 30, 22, 26, 20, 16, 16};
  for (int k = 0; k < 9; ++k) {
    Ellipse(cr, kCx + sx[k], sy[k], sr[k], sr[k] * 0.8);
    Filled(cr, Grey(0.98), 2);
  }
}

}  // namespace

void DrawPremiumHatShape(cairo_t* cr, int kind, const Fabric& f) {
  switch (kind) {
    case 0:
      Cowboy(cr, f);
      break;
    case 1:
      BunnyBand(cr, f);
      break;
    case 2:
      Tiara(cr, f);
      break;
    case 3:
      Halo(cr, f);
      break;
    case 4:
      Boater(cr, f);
      break;
    case 5:
      Hood(cr, f);
      break;
    case 6:
      BearBeanie(cr, f);
      break;
    case 7:
      Sailor(cr, f);
      break;
    case 8:
      Wizard(cr, f);
      break;
    case 9:
      Toque(cr, f);
      break;
    case 10:
      Trapper(cr, f);
      break;
    case 11:
      Strawberry(cr, f);
      break;
    case 12:
      Frog(cr, f);
      break;
    case 13:
      Tricorn(cr, f);
      break;
    case 14:
      Mortarboard(cr, f);
      break;
    default:
      Toadstool(cr, f);
      break;
  }
}

TrimSpot PremiumTrimSpot(int kind) {
  // Chosen shape by shape: the frog's trim sits between its eyes, not on its
  // face; the hood's on its body, not on the rim of the opening.
  static const TrimSpot kSpots[kPremiumHatKinds] = {
      {{-110, 50}, {-160, 30}, {160, 30}},     // cowboy: the crown's left side
      {{100, 110}, {-150, 80}, {150, 80}},     // bunny band: inside the band
      {{-112, -12}, {-130, 5}, {130, 5}},      // tiara: the veil above it, glints on its points
      {{100, 100}, {-140, 70}, {140, 70}},     // halo: the cloud cap
      {{-110, 30}, {-160, 10}, {160, 10}},     // boater: the crown, above the ribbon
      {{-112, 4}, {-140, -10}, {150, -10}},    // hood: its body above the opening
      {{-124, 104}, {-130, 8}, {130, 8}},      // bear beanie: beside the muzzle
      {{-124, 82}, {-170, 14}, {170, 14}},     // sailor: front of the white crown, flat top
      {{96, 112}, {-4, -76}, {120, 100}},      // wizard: right of the moon, up the cone
      {{-100, -56}, {-150, -10}, {150, -10}},  // toque: on the puffs
      {{112, 24}, {-150, 20}, {150, 20}},      // trapper: the crown above the fur
      {{112, 100}, {-140, 80}, {140, 80}},     // strawberry: the berry, clear of the bow
      {{0, -8}, {-180, 166}, {180, 166}},      // frog: between the eyes; the band
      {{150, 90}, {-230, 30}, {230, 30}},      // tricorn: the right panel; along the gold edge
      {{-112, 112}, {-200, -26}, {160, -26}},  // mortarboard: the cap; the board
      {{-60, 62}, {-190, -20}, {190, -20}},    // toadstool: between the spots
  };
  return kSpots[kind % kPremiumHatKinds];
}

}  // namespace artgen
