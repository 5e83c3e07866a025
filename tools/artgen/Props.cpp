// sostener (held objects) and extra (floating extras around the character).
//
// The editor shows the held object at a rest tilt of 120 degrees about the
// frame centre, beside the body, and mirrors it by moving it across and
// tilting it to 240 degrees, without flipping the picture. For the two
// poses to be mirror images the object must be symmetric about a vertical
// axis through the frame centre, and for it to stand upright-ish once tilted
// it is drawn upside down: grip at the centre, its top pointing down. At
// 120 or 240 degrees the top then points 30 degrees above the horizontal,
// as if held out in a hand. The frame centre lands on the hand, so the
// objects are drawn at a hand's scale (half the figure's): small enough to
// rest in the hand beside the hip instead of reaching across the torso.
// Long objects carried rather than shown off (the closed umbrella, the toy
// sword) are drawn the other way up, top pointing up: tilted, they run from
// the grip down and away from the body, as a cane held at the side, and
// leave the torso clear. The panel tells the two kinds apart by the side of
// the grip their pixels lie on.
#include <cmath>

#include "Figure.h"
#include "Garment.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;

void Outline(cairo_t* cr, const std::function<void()>& shape, Rgb fill, Rgb top) {
  cairo_new_path(cr);
  shape();
  StrokeColor(cr, InkOf(fill), 8);
  cairo_new_path(cr);
  shape();
  LinearV(cr, 512, top, 900, fill);
  cairo_fill(cr);
}

// The hand holds the object: its fingers close in front of the grip. The
// body layer's hand lies under the held layer, so the object is cut away
// wherever it crosses that hand (with its outline) in the editor's rest pose,
// and the hand shows through, in front. The cut is the part of the hand that
// both poses share (the pose on the viewer's left hand and its mirror image),
// so the mirrored pose cuts no hole outside the other hand.
void GripBehindTheFingers(cairo_t* cr) {
  constexpr double kRest = 120 * M_PI / 180;
  const double hx = kCx + (kCx - kHandDx - kCx) * kPlaceScale, hy = kSoleFrameY + (kHandY - kSoleY) * kPlaceScale;
  auto hand = [&](bool mirrored) {
    cairo_identity_matrix(cr);
    if (mirrored) {
      cairo_translate(cr, kFrame, 0);
      cairo_scale(cr, -1, 1);
    }
    // Frame point p of the object rests at hand + R(-120) (p - centre); the
    // hand is drawn through the inverse.
    cairo_translate(cr, 512, 512);
    cairo_rotate(cr, kRest);
    cairo_translate(cr, -hx, -hy);
    Place(cr);
    cairo_new_path(cr);
    HandPath(cr, -1, 3);
  };
  cairo_save(cr);
  hand(false);
  cairo_clip(cr);
  hand(true);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawHeld(cairo_t* cr, int i) {
  // Local frame: the object runs from y = 400 (handle end) to 900 (top) along
  // x = 512, then shrinks to half about the grip (the frame centre).
  cairo_translate(cr, 512, 512);
  cairo_scale(cr, 0.5, 0.5);
  if (i == 3 || i == 4) cairo_scale(cr, 1, -1);  // carried away from the body
  cairo_translate(cr, -512, -512);
  const double x = kCx;
  auto stick = [&](Rgb c, double y1) {
    Outline(
        cr, [&] { RoundRect(cr, x - 10, 420, 20, y1 - 420, 10); }, c, Mix(c, Grey(1), 0.4));
  };
  switch (i) {
    case 0:  // star wand
      stick(Hex(0xffb3c7), 760);
      Outline(
          cr, [&] { Star(cr, x, 800, 80, 36, 5, 180); }, Hex(0xffc93c), Hex(0xfff3a8));
      break;
    case 1:  // flower
      stick(Hex(0x5fb36a), 780);
      for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        Outline(
            cr, [&] { Ellipse(cr, x + std::cos(a) * 40, 820 + std::sin(a) * 40, 34, 34); }, Hex(0xff8fab),
            Hex(0xffd0dc));
      }
      Outline(
          cr, [&] { Ellipse(cr, x, 820, 26, 26); }, Hex(0xffc93c), Hex(0xfff3a8));
      break;
    case 2:  // lollipop
      stick(Grey(0.96), 760);
      Outline(
          cr, [&] { Ellipse(cr, x, 820, 90, 90); }, Hex(0xff6f91), Hex(0xffd0dc));
      for (double a = 0; a < 6 * M_PI; a += 0.15) {
        const double r = a * 4.6;
        if (a == 0)
          cairo_move_to(cr, x, 820);
        else
          cairo_line_to(cr, x + r * std::cos(a), 820 + r * std::sin(a));
      }
      StrokeColor(cr, Grey(1), 8);
      break;
    case 3:  // toy sword, gripped by the middle of its hilt
      Outline(
          cr, [&] { RoundRect(cr, x - 14, 440, 28, 110, 10); }, Hex(0x8a5a3c), Hex(0xc89a6a));
      Outline(
          cr, [&] { Ellipse(cr, x, 440, 20, 20); }, Hex(0xffc93c), Hex(0xfff3a8));
      Outline(
          cr, [&] { RoundRect(cr, x - 70, 548, 140, 28, 12); }, Hex(0xffc93c), Hex(0xfff3a8));
      Outline(
          cr,
          [&] {
            cairo_move_to(cr, x - 26, 576);
            cairo_line_to(cr, x + 26, 576);
            cairo_line_to(cr, x + 26, 860);
            cairo_line_to(cr, x, 914);
            cairo_line_to(cr, x - 26, 860);
            cairo_close_path(cr);
          },
          Hex(0xb8c8e8), Hex(0xffffff));
      break;
    case 4: {  // closed umbrella: ball handle at the grip, furled canopy, tip
      Outline(
          cr, [&] { RoundRect(cr, x - 12, 456, 24, 134, 12); }, Hex(0x8a5a3c), Hex(0xc89a6a));
      Outline(
          cr, [&] { Ellipse(cr, x, 456, 28, 28); }, Hex(0x8a5a3c), Hex(0xc89a6a));
      Outline(
          cr, [&] { RoundRect(cr, x - 7, 880, 14, 96, 7); }, Grey(0.7), Grey(0.95));
      auto canopy = [&] {
        cairo_move_to(cr, x - 24, 570);
        cairo_curve_to(cr, x - 60, 640, x - 52, 760, x - 8, 900);
        cairo_line_to(cr, x + 8, 900);
        cairo_curve_to(cr, x + 52, 760, x + 60, 640, x + 24, 570);
        cairo_close_path(cr);
      };
      Outline(cr, canopy, Hex(0xa8d8ff), Hex(0xe6f4ff));
      PrintInside(cr, canopy, Print::Dots, Grey(1), 1.2);
      // Folds of the furled cloth.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x + side * 12, 590);
        cairo_curve_to(cr, x + side * 30, 680, x + side * 24, 780, x + side * 4, 890);
        StrokeColor(cr, InkOf(Hex(0xa8d8ff)), 4, 0.6);
      }
      Outline(
          cr, [&] { RoundRect(cr, x - 26, 560, 52, 22, 8); }, Hex(0x8a6cff), Hex(0xc9b6ff));
      Outline(
          cr, [&] { RoundRect(cr, x - 52, 690, 104, 26, 10); }, Hex(0x8a6cff), Hex(0xc9b6ff));
      Outline(
          cr, [&] { Ellipse(cr, x, 703, 11, 11); }, Hex(0xffc93c), Hex(0xfff3a8));
      break;
    }
    case 5:  // ice cream cone
      Outline(
          cr,
          [&] {
            cairo_move_to(cr, x, 440);
            cairo_line_to(cr, x + 70, 700);
            cairo_line_to(cr, x - 70, 700);
            cairo_close_path(cr);
          },
          Hex(0xe0a060), Hex(0xffd8a0));
      Outline(
          cr, [&] { Ellipse(cr, x, 740, 84, 70); }, Hex(0xffb3c7), Hex(0xffe6ee));
      Outline(
          cr, [&] { Ellipse(cr, x, 830, 70, 60); }, Hex(0xb5ead7), Hex(0xe6fff4));
      Outline(
          cr, [&] { Ellipse(cr, x, 900, 20, 20); }, Hex(0xe84a5f), Hex(0xff9aa2));
      break;
    case 6:  // microphone
      Outline(
          cr, [&] { RoundRect(cr, x - 22, 420, 44, 300, 18); }, Hex(0x3a2f45), Hex(0x8a7a9a));
      Outline(
          cr, [&] { Ellipse(cr, x, 780, 70, 70); }, Hex(0xc8d0e0), Hex(0xffffff));
      PrintInside(
          cr, [&] { Ellipse(cr, x, 780, 70, 70); }, Print::Gingham, Hex(0x8090a8), 0.5);
      break;
    default:  // balloon on a ribbon
      cairo_move_to(cr, x, 440);
      cairo_curve_to(cr, x + 20, 500, x - 20, 560, x, 640);
      StrokeColor(cr, InkOf(Hex(0xffb3c7)), 14);
      cairo_move_to(cr, x, 440);
      cairo_curve_to(cr, x + 20, 500, x - 20, 560, x, 640);
      StrokeColor(cr, Hex(0xffb3c7), 8);
      Outline(
          cr, [&] { Heart(cr, x, 780, -130); }, Hex(0xff5d8f), Hex(0xffb3c7));
      break;
  }
  // A soft sheen on every object.
  Ellipse(cr, x - 30, 780, 14, 30);
  FillColor(cr, Grey(1), 0.35);
  GripBehindTheFingers(cr);
}

// Floor extras lie on the ground: the extra layer is drawn over the whole
// character, so the feet, with room for shoes, socks and trouser hems, are
// cut out of them and the character stands on the rug, not under it.
void OnTheFloor(cairo_t* cr, const std::function<void()>& draw) {
  cairo_push_group(cr);
  draw();
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int side = -1; side <= 1; side += 2) {
    FootPath(cr, side, 22);
    RoundRect(cr, kCx + side * 38 - 44, kAnkleY - 70, 88, kFootY - kAnkleY + 84, 30);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void DrawExtra(cairo_t* cr, int i) {
  switch (i) {
    case 0: {  // balloons tied to a little gift box standing on the ground beside the feet
      const double wx = 196, wy = kFootY - 8;  // the box's bottom centre
      Ellipse(cr, wx, wy + 2, 40, 8);
      FillColor(cr, Grey(0.3), 0.18);
      for (int k = 0; k < 3; ++k) {
        const double x = 110 + k * 66, y = 200 + (k % 2) * 60;
        cairo_move_to(cr, x, y + 80);
        cairo_curve_to(cr, x + 16, y + 260, wx + (k - 1) * 14, wy - 260, wx, wy - 52);
        StrokeColor(cr, Hex(0x8a7a9a), 3);
        Ellipse(cr, x, y, 56, 70);
        Radial(cr, x - 16, y - 20, 90, Grey(1), Brights()[static_cast<size_t>(k * 3)]);
        cairo_fill_preserve(cr);
        StrokeColor(cr, InkOf(Brights()[static_cast<size_t>(k * 3)]), 4);
      }
      RoundRect(cr, wx - 30, wy - 50, 60, 50, 8);
      FillColor(cr, Hex(0xffb3c8));
      RoundRect(cr, wx - 30, wy - 50, 60, 50, 8);
      StrokeColor(cr, InkOf(Hex(0xffb3c8)), 3);
      cairo_rectangle(cr, wx - 6, wy - 50, 12, 50);
      FillColor(cr, Hex(0xfff3c4));
      Ellipse(cr, wx - 11, wy - 56, 11, 7);
      Ellipse(cr, wx + 11, wy - 56, 11, 7);
      FillColor(cr, Hex(0xfff3c4));
      break;
    }
    case 1:  // bubbles
      for (int k = 0; k < 14; ++k) {
        Rng r("bubble" + std::to_string(k));
        const double x = r.Chance(0.5) ? r.Uniform(80, 300) : r.Uniform(724, 950), y = r.Uniform(80, 900);
        const double rr = r.Uniform(14, 46);
        Ellipse(cr, x, y, rr, rr);
        SetColor(cr, Hex(0xcfeaff), 0.35);
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0x7ab8ff), 3);
        Ellipse(cr, x - rr * 0.35, y - rr * 0.35, rr * 0.2, rr * 0.14);
        FillColor(cr, Grey(1));
      }
      break;
    case 2:  // petals
      for (int k = 0; k < 18; ++k) {
        Rng r("petal" + std::to_string(k));
        const double x = r.Uniform(40, 984), y = r.Uniform(40, 984);
        if (std::fabs(x - kCx) < 220) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.Uniform(0, 6.28));
        Heart(cr, 0, 0, 14);
        cairo_restore(cr);
        SetColor(cr, Hex(0xffc2d6));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xe07a9c), 2);
      }
      break;
    case 3:  // magic circle on the floor
      OnTheFloor(cr, [&] {
        Ellipse(cr, kCx, 936, 300, 40);
        StrokeColor(cr, Hex(0xc9b6ff), 8);
        Ellipse(cr, kCx, 936, 250, 30);
        StrokeColor(cr, Hex(0xe2c2ff), 4);
        for (int k = 0; k < 8; ++k) {
          const double a = k * M_PI / 4;
          Star(cr, kCx + std::cos(a) * 276, 936 + std::sin(a) * 35, 10, 4, 4, 0);
          FillColor(cr, Hex(0xfff3a0));
        }
      });
      break;
    case 4:  // big speech heart
      RoundRect(cr, 660, 120, 260, 160, 60);
      SetColor(cr, Grey(1));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xe07a9c), 6);
      cairo_move_to(cr, 700, 270);
      cairo_line_to(cr, 690, 330);
      cairo_line_to(cr, 750, 276);
      FillColor(cr, Grey(1));
      Heart(cr, 790, 200, 46);
      FillColor(cr, Hex(0xff5d8f));
      break;
    case 5:  // confetti
      for (int k = 0; k < 40; ++k) {
        Rng r("confetti" + std::to_string(k));
        const double x = r.Uniform(30, 994), y = r.Uniform(30, 700);
        if (std::fabs(x - kCx) < 230 && y > 40) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, r.Uniform(0, 3.14));
        cairo_rectangle(cr, -10, -5, 20, 10);
        cairo_restore(cr);
        FillColor(cr, Brights()[static_cast<size_t>(k) % 12]);
      }
      break;
    case 6:  // stars trail
      for (int k = 0; k < 9; ++k) {
        const double t = k / 8.0, x = 120 + t * 780, y = 120 + std::sin(t * M_PI) * -40 + 60;
        Star(cr, x, y, 16 + (k % 3) * 6, 7, 5, k * 10.0);
        SetColor(cr, Hsv(k * 40.0, 0.45, 1.0));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0x8a6a9a), 2.4);
      }
      break;
    default:  // ground shadow with a rug
      OnTheFloor(cr, [&] {
        Ellipse(cr, kCx, 944, 260, 38);
        LinearV(cr, 906, Hex(0xffd0dc), 982, Hex(0xff9ab8));
        cairo_fill_preserve(cr);
        StrokeColor(cr, Hex(0xd0607e), 5);
        Ellipse(cr, kCx, 944, 210, 26);
        StrokeColor(cr, Grey(1), 4, 0.8);
      });
      break;
  }
}

}  // namespace

void AddProps(Library& lib) {
  lib.AddSet("Sprites/sostener", "sostener", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawHeld(cr, i); });
  lib.AddSet("Sprites/extra", "extra", 8, kFrame, kFrame, [](cairo_t* cr, int i) { DrawExtra(cr, i); });
}

}  // namespace artgen
