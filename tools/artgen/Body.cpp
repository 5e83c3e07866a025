// piel: the whole body (head, neck, torso, arms, legs, bare feet). The layer
// is tinted by the skin colour picker, so even the deep tones keep enough
// lightness for a tint to read.
#include <cmath>

#include "Figure.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;

struct Skin {
  uint32_t base;
  int detail;  // 0 none, 1 freckles, 2 rosy knees and elbows, 3 beauty mark, 4 glow, 5 star freckles
};

// Free tones span human skin from very fair to very deep brown, in even
// steps of about 10 in CIE lightness (92 down to 22) along one warm hue path;
// the premium set holds the fantasy skins (lavender, blue, mint, rose, lilac,
// periwinkle).
const Skin kFree[] = {{0xf9e5d7, 0}, {0xebc5a6, 2}, {0xd5a884, 1}, {0xbe8c64, 0},
                      {0xa4714d, 3}, {0x88583a, 2}, {0x6b4229, 1}, {0x4e2d1c, 0}};
const Skin kPremium[] = {{0xe8daf8, 4}, {0xc4dcfa, 4}, {0xd0f0de, 5}, {0xfad4e4, 2}, {0x9d8ccc, 5}, {0x8fb0d8, 4}};

void Freckles(cairo_t* cr, Rgb c, bool stars) {
  Rng rng(std::string("freckles"));
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 7; ++i) {
      const double x = kCx + side * (112 + rng.Uniform(-26, 26)), y = kCheekY - 12 + rng.Uniform(-14, 14);
      if (stars)
        Star(cr, x, y, 6, 2.6, 4, 0);
      else
        Ellipse(cr, x, y, 3, 2.6);
      FillColor(cr, c, 0.8);
    }
  }
}

// A soft shade across a limb: darkest along its edge facing the body, fading
// out before the middle, with a faint rim on the outer edge, so the limb
// reads round. `inner` and `outer` are points on the two edges.
void LimbShade(cairo_t* cr, Pt inner, Pt outer, Rgb shade) {
  cairo_pattern_t* p = cairo_pattern_create_linear(inner.x, inner.y, outer.x, outer.y);
  cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.42, shade.r, shade.g, shade.b, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.8, shade.r, shade.g, shade.b, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0.35);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// The legs' fill and shading; their outline is the body mass's (see DrawBody).
void DrawLegs(cairo_t* cr, Rgb base, Rgb shade, Rgb line) {
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    LegPath(cr, side);
    FootPath(cr, side);
    FillColor(cr, base);
    cairo_save(cr);
    LegPath(cr, side);
    FootPath(cr, side);
    cairo_clip(cr);
    // Across the leg, then the shade the hips cast on the thighs.
    const double x = kCx + side * 34;
    LimbShade(cr, {x - side * 31, 0}, {x + side * 31, 0}, shade);
    cairo_paint(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 700, 0, 772);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.0);
    SetColor(cr, shade);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    // Knee: a soft light on the cap and a small crease under it.
    const Pt knee = Along(LegLine(side), 0.6);
    cairo_save(cr);
    cairo_translate(cr, knee.x + side * 2, knee.y - 6);
    cairo_scale(cr, 9, 11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* light =
        cairo_pattern_create_radial(knee.x + side * 2, knee.y - 6, 0, knee.x + side * 2, knee.y - 6, 11);
    // Lighter than the skin, not white, so deep tones get no glowing spot.
    const Rgb glow = Mix(base, Grey(1), 0.3);
    cairo_pattern_add_color_stop_rgba(light, 0, glow.r, glow.g, glow.b, 0.6);
    cairo_pattern_add_color_stop_rgba(light, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    cairo_move_to(cr, knee.x - 7, knee.y + 7);
    cairo_curve_to(cr, knee.x - 3, knee.y + 10, knee.x + 3, knee.y + 10, knee.x + 7, knee.y + 7);
    StrokeColor(cr, line, 2, 0.45);
    // Ankle bone on the outer side, and the toes: three small curves.
    const Pt ankle = Along(LegLine(side), 0.95);
    cairo_move_to(cr, ankle.x + side * 9, ankle.y - 5);
    cairo_curve_to(cr, ankle.x + side * 12, ankle.y - 2, ankle.x + side * 12, ankle.y + 2, ankle.x + side * 9,
                   ankle.y + 5);
    StrokeColor(cr, line, 1.8, 0.35);
    for (int t = 0; t < 3; ++t) {
      const double tx = x + side * (-10 + t * 9.5), ty = 956 - (t == 0 ? 1 : 0);
      cairo_move_to(cr, tx - side * 3, ty);
      cairo_curve_to(cr, tx - side * 2, ty + 5, tx + side * 2, ty + 6, tx + side * 3, ty + 3);
    }
    StrokeColor(cr, line, 1.8, 0.5);
  }
}

void Neck(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - kNeckHalf, kNeckTop);
  cairo_line_to(cr, kCx + kNeckHalf, kNeckTop);
  cairo_curve_to(cr, kCx + kNeckHalf, kNeckBottom - 30, kCx + kNeckHalf + 2, kNeckBottom - 10, kCx + kNeckHalf + 12,
                 kNeckBottom);
  cairo_line_to(cr, kCx - kNeckHalf - 12, kNeckBottom);
  cairo_curve_to(cr, kCx - kNeckHalf - 2, kNeckBottom - 10, kCx - kNeckHalf, kNeckBottom - 30, kCx - kNeckHalf,
                 kNeckTop);
  cairo_close_path(cr);
}

void DrawTorsoAndArms(cairo_t* cr, Rgb base, Rgb shade, Rgb line, double lw) {
  auto neck = [&] { Neck(cr); };
  cairo_save(cr);
  TorsoPath(cr);
  cairo_clip(cr);
  // The sides of the torso round away from the light.
  LimbShade(cr, {kCx - kShoulderHalf, 0}, {kCx + kShoulderHalf, 0}, shade);
  cairo_paint_with_alpha(cr, 0.8);
  LimbShade(cr, {kCx + kShoulderHalf, 0}, {kCx - kShoulderHalf, 0}, shade);
  cairo_paint_with_alpha(cr, 0.8);
  cairo_restore(cr);
  // The chin's shadow on the neck.
  cairo_save(cr);
  neck();
  cairo_clip(cr);
  Ellipse(cr, kCx, kChinY - 4, 64, 36);
  FillColor(cr, shade);
  cairo_restore(cr);
  for (int side = -1; side <= 1; side += 2) {
    // The arm over the torso's side; its shade fades in below the armpit,
    // above which the arm is the shoulder's round.
    cairo_new_path(cr);
    ArmPath(cr, side);
    FillColor(cr, base);
    cairo_save(cr);
    ArmPath(cr, side);
    cairo_clip(cr);
    const std::vector<Pt> in = ArmEdge(side, true, 0.6, 0.6), out = ArmEdge(side, false, 0.6, 0.6);
    cairo_push_group(cr);
    LimbShade(cr, in[0], out[0], shade);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade =
        cairo_pattern_create_linear(0, Along(ArmLine(side), 0.12).y, 0, Along(ArmLine(side), 0.4).y);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    // The arm's front edge over the torso, and a small elbow crease.
    SmoothOpen(cr, ArmEdge(side, true, 0.3, 1.0), 1.0);
    StrokeColor(cr, line, lw);
    const Pt elbow = Along(ArmLine(side), 0.53);
    cairo_move_to(cr, elbow.x - side * 4, elbow.y - 2);
    cairo_curve_to(cr, elbow.x - side * 1, elbow.y + 2, elbow.x + side * 3, elbow.y + 2, elbow.x + side * 6, elbow.y);
    StrokeColor(cr, line, 1.8, 0.4);
  }
}

// Legs, torso, neck and arms are one mass with one outline: the shoulders
// are the arms' rounded tops and the hips run into the thighs. Inside it only
// the arms' front edges, the groin folds and small creases are drawn.
void DrawBody(cairo_t* cr, Rgb base, Rgb shade, Rgb line, double lw) {
  auto upper = [&] {
    TorsoPath(cr);
    Neck(cr);
    for (int side = -1; side <= 1; side += 2) ArmPath(cr, side);
  };
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2) {
    LegPath(cr, side);
    FootPath(cr, side);
  }
  upper();
  StrokeColor(cr, line, lw * 2);
  DrawLegs(cr, base, shade, line);
  cairo_new_path(cr);
  TorsoPath(cr);
  Neck(cr);
  FillColor(cr, base);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kCx + side * 60, kHipY + 2);
    cairo_curve_to(cr, kCx + side * 44, kHipY + 18, kCx + side * 24, kCrotchY - 16, kCx + side * 10, kCrotchY - 4);
  }
  StrokeColor(cr, line, 2, 0.3);
  DrawTorsoAndArms(cr, base, shade, line, lw);
}

void DrawHand(cairo_t* cr, int side, Rgb base, Rgb shade, Rgb line, double lw) {
  Outlined(
      cr, [&] { HandPath(cr, side); }, base, line, lw);
  const double x = kCx + side * kHandDx, y = kHandY;
  cairo_save(cr);
  HandPath(cr, side);
  cairo_clip(cr);
  // Curled fingers: the fold of the knuckles and the gaps between them.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 4, 0, y + 22);
  cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0.7);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_move_to(cr, x - side * 6, y + 4);
  cairo_curve_to(cr, x + side * 2, y + 8, x + side * 10, y + 8, x + side * 16, y + 2);
  StrokeColor(cr, line, 2, 0.55);
  for (int k = 0; k < 2; ++k) {
    const double fx = x + side * (1 + k * 7.5);
    cairo_move_to(cr, fx, y + 8);
    cairo_line_to(cr, fx - side * 0.5, y + 17 - k * 2);
  }
  StrokeColor(cr, line, 1.8, 0.5);
  cairo_restore(cr);
  // The thumb over the fingers.
  cairo_save(cr);
  cairo_new_path(cr);
  ThumbPath(cr, side);
  SetColor(cr, base);
  cairo_fill_preserve(cr);
  StrokeColor(cr, line, lw * 0.8);
  cairo_restore(cr);
}

void DrawSkin(cairo_t* cr, const Skin& s, bool premium) {
  const Rgb base = Hex(s.base), shade = Mix(Scale(base, 0.87), Hex(0xd07080), 0.12);
  const Rgb line = Mix(Scale(shade, 0.62), Hex(0x5a2f35), 0.25);
  const double lw = 3.2;
  DrawBody(cr, base, shade, line, lw);
  // Collarbones and navel, faint.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kCx + side * 12, kNeckBottom + 4);
    cairo_curve_to(cr, kCx + side * 26, kNeckBottom + 10, kCx + side * 40, kNeckBottom + 8, kCx + side * 50,
                   kNeckBottom + 4);
  }
  StrokeColor(cr, line, 2, 0.35);
  Ellipse(cr, kCx, 690, 3, 4);
  FillColor(cr, line, 0.4);

  // Ears sit behind the face edge.
  for (int side = -1; side <= 1; side += 2) {
    Outlined(
        cr, [&] { Ellipse(cr, kCx + side * (kEarDx + 4), kEarY, 20, 30); }, base, line, lw);
    cairo_move_to(cr, kCx + side * (kEarDx + 8), kEarY - 14);
    cairo_curve_to(cr, kCx + side * (kEarDx + 16), kEarY - 4, kCx + side * (kEarDx + 14), kEarY + 10,
                   kCx + side * (kEarDx + 6), kEarY + 16);
    StrokeColor(cr, shade, 4);
  }
  Outlined(
      cr, [&] { HeadPath(cr); }, base, line, lw);
  // Soft shading under the hairline and along the jaw.
  cairo_save(cr);
  HeadPath(cr);
  cairo_clip(cr);
  Radial(cr, kCx, kSkullCy + 40, 300, base, shade, 0.0);
  LinearV(cr, kSkullCy - 200, shade, kSkullCy + 10, base, 0.8);
  cairo_rectangle(cr, 0, 0, kFrame, kSkullCy + 10);
  cairo_fill(cr);
  cairo_restore(cr);

  for (int side = -1; side <= 1; side += 2) {
    DrawHand(cr, side, base, shade, line, lw);
    if (s.detail == 2) {
      const Pt elbow = Along(ArmLine(side), 0.53);
      Ellipse(cr, elbow.x, elbow.y, 9, 6);
      FillColor(cr, Hex(0xff9aa8), 0.35);
      const Pt knee = Along(LegLine(side), 0.6);
      Ellipse(cr, knee.x, knee.y - 4, 12, 8);
      FillColor(cr, Hex(0xff9aa8), 0.35);
    }
  }
  const Rgb dots = Mix(shade, Hex(0x8a4a3a), 0.45);
  if (s.detail == 1) Freckles(cr, dots, false);
  if (s.detail == 5) Freckles(cr, Mix(base, Hex(0xffffff), 0.7), true);
  if (s.detail == 3) {
    Ellipse(cr, kCx + 70, kMouthY + 8, 3.2, 3.2);
    FillColor(cr, line);
  }
  if (premium || s.detail == 4) {
    // Rim light along the body: a premium gloss.
    cairo_save(cr);
    TorsoPath(cr);
    HeadPath(cr);
    cairo_clip(cr);
    Radial(cr, kCx - 70, kSkullCy - 70, 150, Hex(0xffffff), Hex(0xffffff), 0.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(kCx - 80, kSkullCy - 60, 10, kCx - 80, kSkullCy - 60, 160);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

}  // namespace

void AddBody(Library& lib) {
  lib.AddSet("Sprites/piel", "piel", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawSkin(cr, kFree[i], false); });
  lib.AddSet("Sprites/piel", "pielCompra", 6, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawSkin(cr, kPremium[i], true); });
}

}  // namespace artgen
