// broche: stickers the user places anywhere over the character. They are
// standalone pictures on their own 256 x 256 frame (not the character frame).
#include <cmath>

#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

// The centre of the square frame. Dividing by 2.0 keeps the arithmetic in double.
constexpr double C = kStickerFrame / 2.0;

// White die-cut border, then a glossy fill: the sticker look.
void Sticker(cairo_t* cr, const std::function<void()>& shape, Rgb c) {
  // shape is called four times, so it must add the same path on every call and paint nothing
  // itself. The path is cleared before each call to keep leftovers out.
  cairo_new_path(cr);
  shape();
  // Lines are centred on the edge: the white reaches 11 outwards and the ink 3.5, which leaves 7.5
  // of white showing. The fill comes last and hides the inner halves, including ink lines where
  // parts of one shape overlap.
  StrokeColor(cr, Grey(1), 22);
  cairo_new_path(cr);
  shape();
  StrokeColor(cr, InkOf(c), 7);
  cairo_new_path(cr);
  shape();
  // The heights 30 and 226 are fixed for a frame of 256 and do not follow C.
  LinearV(cr, 30, Mix(c, Grey(1), 0.45), 226, c);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  shape();
  // Limits the gloss to the shape. Where the shape does not reach that spot nothing appears: the
  // cherries of case 9 begin at C - 14, below the gloss, which ends at C - 28.
  cairo_clip(cr);
  Ellipse(cr, C - 36, C - 44, 30, 16);
  FillColor(cr, Grey(1), 0.55);
  cairo_restore(cr);
}

// All offsets and the mouth's line width scale with s, so s = 0.9 puts the eyes 16.2 from the
// middle. Call it after Sticker, whose fill would otherwise cover the face.
void Face(cairo_t* cr, double x, double y, double s) {
  for (int k = -1; k <= 1; k += 2) {
    Ellipse(cr, x + k * 18 * s, y, 6 * s, 8 * s);
    FillColor(cr, Hex(0x3a2f45));
    Ellipse(cr, x + k * 30 * s, y + 14 * s, 9 * s, 5 * s);
    FillColor(cr, Hex(0xff7a9a), 0.6);
  }
  cairo_move_to(cr, x - 8 * s, y + 12 * s);
  cairo_curve_to(cr, x - 4 * s, y + 18 * s, x + 4 * s, y + 18 * s, x + 8 * s, y + 12 * s);
  StrokeColor(cr, Hex(0x3a2f45), 3 * s);
}

void DrawSticker(cairo_t* cr, int i) {
  const Rgb pink = Hex(0xff7aa8), yellow = Hex(0xffd24f), blue = Hex(0x7ab8ff), mint = Hex(0x6fd8b0),
            lilac = Hex(0xb58cff), red = Hex(0xff5a6a), orange = Hex(0xffa04f);
  auto flower = [&] {
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5 - M_PI / 2;
      Ellipse(cr, C + std::cos(a) * 46, C + std::sin(a) * 46, 40, 40);
    }
  };
  switch (i) {
    case 0:
      Sticker(
          cr, [&] { Heart(cr, C, C + 6, 80); }, pink);
      break;
    case 1:
      Sticker(
          cr, [&] { Star(cr, C, C + 8, 92, 42, 5, 0); }, yellow);
      Face(cr, C, C + 10, 0.9);
      break;
    case 2:
      Sticker(cr, flower, Hex(0xffb3c7));
      Ellipse(cr, C, C, 26, 26);
      FillColor(cr, yellow);
      break;
    case 3:
      Sticker(
          cr,
          [&] {
            for (int k = -1; k <= 1; k += 2) {
              cairo_move_to(cr, C, C);
              cairo_curve_to(cr, C + k * 50, C - 80, C + k * 110, C - 30, C + k * 96, C + 30);
              cairo_curve_to(cr, C + k * 80, C + 60, C + k * 20, C + 30, C, C);
              cairo_close_path(cr);
            }
            Ellipse(cr, C, C, 22, 22);
          },
          red);
      break;
    case 4:
      Sticker(
          cr, [&] { Star(cr, C, C, 96, 22, 4, 0); }, Hex(0xfff080));
      break;
    case 5:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C, C + 10, 80, 70);
            cairo_move_to(cr, C - 76, C - 10);
            cairo_line_to(cr, C - 64, C - 90);
            cairo_line_to(cr, C - 20, C - 56);
            cairo_close_path(cr);
            cairo_move_to(cr, C + 76, C - 10);
            cairo_line_to(cr, C + 64, C - 90);
            cairo_line_to(cr, C + 20, C - 56);
            cairo_close_path(cr);
          },
          Hex(0xffc48a));
      Face(cr, C, C + 10, 1.0);
      break;
    case 6:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C, C + 20, 96, 50);
            Ellipse(cr, C - 40, C - 10, 46, 46);
            Ellipse(cr, C + 30, C - 24, 56, 56);
          },
          Hex(0xe6f4ff));
      Face(cr, C, C + 14, 0.8);
      break;
    case 7:
      Sticker(
          cr,
          [&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, C, C, 86, M_PI * 0.3, M_PI * 1.7);
            cairo_arc_negative(cr, C + 40, C - 10, 70, M_PI * 1.5, M_PI * 0.55);
            cairo_close_path(cr);
          },
          Hex(0xffe680));
      break;
    case 8:
      Sticker(
          cr, [&] { Ellipse(cr, C, C + 20, 74, 80); }, red);
      for (int k = 0; k < 9; ++k) {
        Ellipse(cr, C - 36 + (k % 3) * 36, C - 10 + (k / 3) * 34, 4, 6);
        FillColor(cr, Hex(0xfff6c0));
      }
      Star(cr, C, C - 60, 34, 14, 5, 0);
      FillColor(cr, mint);
      break;
    case 9:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C - 40, C + 40, 44, 44);
            Ellipse(cr, C + 44, C + 30, 44, 44);
          },
          red);
      cairo_move_to(cr, C - 40, C);
      cairo_curve_to(cr, C - 20, C - 60, C + 10, C - 80, C + 30, C - 90);
      cairo_move_to(cr, C + 44, C - 10);
      cairo_line_to(cr, C + 30, C - 90);
      StrokeColor(cr, Hex(0x4a8a4a), 8);
      break;
    case 10:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C - 30, C + 60, 40, 30);
            cairo_rectangle(cr, C + 2, C - 80, 18, 140);
            cairo_move_to(cr, C + 2, C - 80);
            cairo_line_to(cr, C + 80, C - 50);
            cairo_line_to(cr, C + 80, C - 20);
            cairo_line_to(cr, C + 20, C - 46);
            cairo_close_path(cr);
          },
          lilac);
      break;
    case 11:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C - 90, C + 50);
            cairo_line_to(cr, C - 90, C - 50);
            cairo_line_to(cr, C - 45, C);
            cairo_line_to(cr, C, C - 70);
            cairo_line_to(cr, C + 45, C);
            cairo_line_to(cr, C + 90, C - 50);
            cairo_line_to(cr, C + 90, C + 50);
            cairo_close_path(cr);
          },
          yellow);
      break;
    case 12:
      for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, C, C + 60, 100 - k * 14, M_PI, 2 * M_PI);
        StrokeColor(cr, Grey(1), 26);
      }
      for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, C, C + 60, 100 - k * 14, M_PI, 2 * M_PI);
        StrokeColor(cr, Hsv(k * 55.0, 0.55, 1.0), 13);
      }
      break;
    case 13:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C - 50, C - 10);
            cairo_line_to(cr, C, C + 100);
            cairo_line_to(cr, C + 50, C - 10);
            cairo_close_path(cr);
            Ellipse(cr, C, C - 30, 58, 50);
          },
          Hex(0xffb3d0));
      break;
    case 14:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C, C + 30, 50, 44);
            for (int k = 0; k < 4; ++k) Ellipse(cr, C - 60 + k * 40, C - 40 - (k % 3 ? 16 : 0), 20, 24);
          },
          Hex(0xffc2d6));
      break;
    case 15:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C, C + 40, 20, 20);
            cairo_rectangle(cr, C - 6, C + 40, 12, 60);
            Ellipse(cr, C, C - 20, 70, 70);
          },
          pink);
      break;
    case 16:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C, C + 96);
            cairo_line_to(cr, C - 90, C - 20);
            cairo_line_to(cr, C - 50, C - 70);
            cairo_line_to(cr, C + 50, C - 70);
            cairo_line_to(cr, C + 90, C - 20);
            cairo_close_path(cr);
          },
          blue);
      break;
    case 17:
      Sticker(
          cr,
          [&] {
            for (int k = -1; k <= 1; k += 2) {
              Ellipse(cr, C + k * 50, C - 30, 52, 46);
              Ellipse(cr, C + k * 40, C + 44, 36, 32);
            }
          },
          lilac);
      break;
    case 18:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C - 10);
            cairo_line_to(cr, C + 70, C - 10);
            cairo_line_to(cr, C + 56, C + 90);
            cairo_line_to(cr, C - 56, C + 90);
            cairo_close_path(cr);
            Ellipse(cr, C, C - 30, 80, 50);
          },
          Hex(0xffb3c7));
      Ellipse(cr, C, C - 80, 16, 16);
      FillColor(cr, red);
      break;
    case 19:
      Sticker(
          cr,
          [&] {
            for (int k = 0; k < 4; ++k) {
              const double a = k * M_PI / 2;
              Heart(cr, C + std::cos(a) * 40, C + std::sin(a) * 40, 44);
            }
          },
          mint);
      break;
    case 20:
      Sticker(
          cr, [&] { Ellipse(cr, C, C, 64, 64); }, orange);
      for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        cairo_move_to(cr, C + std::cos(a) * 80, C + std::sin(a) * 80);
        cairo_line_to(cr, C + std::cos(a) * 104, C + std::sin(a) * 104);
      }
      StrokeColor(cr, orange, 12);
      Face(cr, C, C, 1.0);
      break;
    case 21:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C, C - 100);
            cairo_curve_to(cr, C + 40, C - 30, C + 76, C + 10, C + 76, C + 40);
            cairo_curve_to(cr, C + 76, C + 110, C - 76, C + 110, C - 76, C + 40);
            cairo_curve_to(cr, C - 76, C + 10, C - 40, C - 30, C, C - 100);
            cairo_close_path(cr);
          },
          blue);
      break;
    case 22:
      Sticker(
          cr,
          [&] {
            Ellipse(cr, C, C - 20, 96, 60);
            cairo_rectangle(cr, C - 30, C, 60, 90);
          },
          red);
      for (int k = 0; k < 4; ++k) {
        Ellipse(cr, C - 50 + k * 34, C - 30 + (k % 2) * 16, 12, 10);
        FillColor(cr, Grey(1));
      }
      break;
    default:
      Sticker(
          cr,
          [&] {
            cairo_move_to(cr, C - 70, C + 90);
            cairo_curve_to(cr, C - 90, C - 40, C - 60, C - 100, C, C - 100);
            cairo_curve_to(cr, C + 60, C - 100, C + 90, C - 40, C + 70, C + 90);
            cairo_line_to(cr, C + 40, C + 70);
            cairo_line_to(cr, C + 10, C + 90);
            cairo_line_to(cr, C - 20, C + 70);
            cairo_line_to(cr, C - 46, C + 90);
            cairo_close_path(cr);
          },
          Hex(0xf4f0ff));
      Face(cr, C, C - 20, 1.0);
      break;
  }
}

}  // namespace

void AddStickers(Library& lib) {
  lib.AddSet("Sprites/broche", "broche", 24, kStickerFrame, kStickerFrame,
             [](cairo_t* cr, int i) { DrawSticker(cr, i); });
}

}  // namespace artgen
