// fondo: backgrounds filling the whole frame, and subirFondo, the picture of
// the "load a background from the gallery" button. fondo_3 doubles as the
// highlighted category-button frame, so it is a bold rounded frame that reads
// at 150 px: bright pink border, white inner edge, light centre.
#include <cmath>

#include "BackgroundUpload.h"
#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

// Paints full-frame scenes in code: an index picks a case, which covers the canvas first and then
// layers scenery over it, so later shapes hide earlier ones. Small helpers supply skies, clouds,
// scattered stars, tiled motifs and ground. Scatter comes from generators seeded with fixed
// strings, so it repeats between runs. Premium scenes all receive one shared vignette after their
// case. Many positions are plain numbers, and pairs such as 820 + 204 reach the bottom edge only
// in a frame of 1024, so a new frame size means revisiting them.
constexpr double F = kFrame;

// cairo_paint ignores paths and covers the whole canvas, so this has to come before any scenery.
void Sky(cairo_t* cr, Rgb top, Rgb bottom) {
  LinearV(cr, 0, top, F, bottom);
  cairo_paint(cr);
}

// All four lobes go into one path and are filled once, so their overlaps do not turn denser when a
// is below 1. Offsets and sizes both scale with s, which keeps the shape.
void Cloud(cairo_t* cr, double x, double y, double s, double a = 0.95) {
  Ellipse(cr, x, y, 70 * s, 40 * s);
  Ellipse(cr, x - 60 * s, y + 12 * s, 50 * s, 30 * s);
  Ellipse(cr, x + 60 * s, y + 14 * s, 54 * s, 30 * s);
  Ellipse(cr, x + 10 * s, y - 24 * s, 46 * s, 36 * s);
  FillColor(cr, Grey(1), a);
}

// One generator serves the whole loop, so raising n adds stars without moving the earlier ones,
// while a new seed moves them all.
void Sparkles(cairo_t* cr, const std::string& seed, int n, Rgb c, double r0, double r1) {
  Rng r(seed);
  for (int k = 0; k < n; ++k) {
    Star(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(r0, r1), r0 * 0.35, 4, 0);
    FillColor(cr, c, r.Uniform(0.5, 1));
  }
}

void Pattern(cairo_t* cr, int kind, Rgb a, Rgb b) {
  SetColor(cr, a);
  cairo_paint(cr);
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i) {
      const double x = i * 96 + (j % 2) * 48, y = j * 96;
      if (kind == 0)
        Heart(cr, x, y, 18);
      else if (kind == 1)
        Ellipse(cr, x, y, 16, 16);
      else
        Star(cr, x, y, 20, 9, 5, 0);
      FillColor(cr, b, 0.8);
    }
}

// The top edge starts at y on the left and ends at y - 10 on the right. Its control points keep it
// between y - 40 and y + 30, so the gradient starts at or above the highest ground.
void Ground(cairo_t* cr, double y, Rgb c) {
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, F * 0.3, y - 40, F * 0.7, y + 30, F, y - 10);
  cairo_line_to(cr, F, F);
  cairo_line_to(cr, 0, F);
  cairo_close_path(cr);
  LinearV(cr, y - 40, Mix(c, Grey(1), 0.2), F, Scale(c, 0.85));
  cairo_fill(cr);
}

void DrawFree(cairo_t* cr, int i) {
  switch (i) {
    case 0:  // soft sky with clouds: the default
      Sky(cr, Hex(0xa8d8ff), Hex(0xfff0f6));
      Cloud(cr, 200, 220, 1.2);
      Cloud(cr, 820, 140, 0.9);
      Cloud(cr, 760, 520, 0.7, 0.8);
      Cloud(cr, 160, 640, 0.6, 0.7);
      Ground(cr, 900, Hex(0xb5ead7));
      break;
    case 1:  // bedroom wall and window
      SetColor(cr, Hex(0xfff1e6));
      cairo_paint(cr);
      for (double x = 0; x < F; x += 64) {
        cairo_rectangle(cr, x, 0, 24, 760);
        FillColor(cr, Hex(0xffe0e8), 0.8);
      }
      RoundRect(cr, 620, 120, 300, 300, 30);
      SetColor(cr, Hex(0xb8e2ff));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xffffff), 22);
      cairo_move_to(cr, 770, 120);
      cairo_line_to(cr, 770, 420);
      cairo_move_to(cr, 620, 270);
      cairo_line_to(cr, 920, 270);
      StrokeColor(cr, Grey(1), 14);
      cairo_rectangle(cr, 0, 760, F, F - 760);
      LinearV(cr, 760, Hex(0xe8c4a0), F, Hex(0xc89a78));
      cairo_fill(cr);
      break;
    case 2:  // night sky
      Sky(cr, Hex(0x2a2a6a), Hex(0x8a6cff));
      Sparkles(cr, "night", 60, Hex(0xfff6c0), 6, 16);
      cairo_arc(cr, 800, 200, 90, 0, 2 * M_PI);
      FillColor(cr, Hex(0xfff3c0));
      cairo_arc(cr, 840, 170, 80, 0, 2 * M_PI);
      FillColor(cr, Hex(0x4a3a9a));
      break;
    case 3: {  // highlighted frame
      SetColor(cr, Hex(0xff6f9f));
      cairo_paint(cr);
      RoundRect(cr, 60, 60, F - 120, F - 120, 150);
      FillColor(cr, Grey(1));
      RoundRect(cr, 110, 110, F - 220, F - 220, 110);
      Radial(cr, F / 2, F / 2, 560, Hex(0xfff6fa), Hex(0xffd6e6));
      cairo_fill(cr);
      for (int k = 0; k < 4; ++k) {
        const double x = k % 2 ? F - 60 : 60, y = k / 2 ? F - 60 : 60;
        Star(cr, x, y, 52, 18, 4, 0);
        FillColor(cr, Hex(0xfff3a0));
      }
      break;
    }
    case 4:  // park
      Sky(cr, Hex(0x9fd8ff), Hex(0xe6f7ff));
      Cloud(cr, 760, 180, 1.0);
      for (int k = 0; k < 3; ++k) {
        const double x = 110 + k * 400;
        cairo_rectangle(cr, x - 20, 560, 40, 200);
        FillColor(cr, Hex(0xa0704a));
        Ellipse(cr, x, 520, 120, 110);
        FillColor(cr, Hex(0x7acb8a));
        Ellipse(cr, x - 30, 480, 50, 40);
        FillColor(cr, Hex(0xa8e6b0));
      }
      Ground(cr, 740, Hex(0x9be07a));
      break;
    case 5:  // beach
      Sky(cr, Hex(0x7ac8ff), Hex(0xd8f2ff));
      cairo_rectangle(cr, 0, 600, F, 200);
      LinearV(cr, 600, Hex(0x3aa8e0), 800, Hex(0x9fe0ff));
      cairo_fill(cr);
      Ground(cr, 780, Hex(0xffe2a8));
      cairo_arc(cr, 180, 180, 80, 0, 2 * M_PI);
      FillColor(cr, Hex(0xfff080));
      break;
    case 6:  // candy stripes
      SetColor(cr, Hex(0xfff0f6));
      cairo_paint(cr);
      for (double v = -F; v < F; v += 120) {
        cairo_move_to(cr, v, 0);
        cairo_line_to(cr, v + 60, 0);
        cairo_line_to(cr, v + 60 + F, F);
        cairo_line_to(cr, v + F, F);
        cairo_close_path(cr);
      }
      FillColor(cr, Hex(0xffc2d6));
      break;
    case 7:
      Pattern(cr, 1, Hex(0xe6f4ff), Hex(0xa8d8ff));
      break;
    case 8:
      Pattern(cr, 0, Hex(0xfff0f4), Hex(0xff9ab8));
      break;
    case 9:  // sunset
      Sky(cr, Hex(0xff9a76), Hex(0xffe29a));
      cairo_arc(cr, F / 2, 760, 200, 0, 2 * M_PI);
      FillColor(cr, Hex(0xfff3c0), 0.9);
      Ground(cr, 800, Hex(0x8a6cff));
      break;
    case 10:  // classroom board
      SetColor(cr, Hex(0xf3ead8));
      cairo_paint(cr);
      RoundRect(cr, 80, 120, F - 160, 480, 20);
      SetColor(cr, Hex(0x3f7a5a));
      cairo_fill_preserve(cr);
      StrokeColor(cr, Hex(0xa0704a), 24);
      Star(cr, 200, 260, 40, 16, 5, 0);
      StrokeColor(cr, Grey(1), 5, 0.8);
      cairo_rectangle(cr, 0, 800, F, F - 800);
      FillColor(cr, Hex(0xd8b48a));
      break;
    default:  // flower garden
      Sky(cr, Hex(0xd8f2ff), Hex(0xf6fff0));
      Ground(cr, 700, Hex(0xa8e6a0));
      for (int k = 0; k < 30; ++k) {
        Rng r("garden" + std::to_string(k));
        const double x = r.Uniform(0, F), y = r.Uniform(720, F);
        for (int q = 0; q < 5; ++q) {
          const double a = q * 2 * M_PI / 5;
          Ellipse(cr, x + std::cos(a) * 10, y + std::sin(a) * 10, 9, 9);
        }
        FillColor(cr, Pastels()[static_cast<size_t>(k) % 12]);
        Ellipse(cr, x, y, 6, 6);
        FillColor(cr, Hex(0xffd45c));
      }
      break;
  }
}

void DrawPremium(cairo_t* cr, int i) {
  switch (i % 12) {
    case 0:  // galaxy
      Radial(cr, F / 2, F / 2, 720, Hex(0x8a4aff), Hex(0x140a3a));
      cairo_paint(cr);
      Sparkles(cr, "galaxy", 90, Grey(1), 4, 14);
      cairo_arc(cr, 220, 260, 70, 0, 2 * M_PI);
      Radial(cr, 200, 240, 90, Hex(0xffc0e0), Hex(0xc04a8a));
      cairo_fill(cr);
      Ellipse(cr, 220, 260, 130, 22);
      StrokeColor(cr, Hex(0xffe6a8), 8);
      break;
    case 1:  // underwater
      Sky(cr, Hex(0x5ad0ff), Hex(0x1a5aa8));
      for (int k = 0; k < 20; ++k) {
        Rng r("sea" + std::to_string(k));
        Ellipse(cr, r.Uniform(0, F), r.Uniform(0, F), 10, 10);
        StrokeColor(cr, Grey(1), 3, 0.6);
      }
      for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, 100 + k * 200, F);
        cairo_curve_to(cr, 60 + k * 200, 850, 140 + k * 200, 760, 100 + k * 200, 680);
        StrokeColor(cr, Hex(0x2ec4a0), 20);
      }
      break;
    case 2:  // sakura
      Sky(cr, Hex(0xffe6ee), Hex(0xfff8fb));
      for (int k = 0; k < 60; ++k) {
        Rng r("sakura" + std::to_string(k));
        Heart(cr, r.Uniform(0, F), r.Uniform(0, F), r.Uniform(8, 18));
        FillColor(cr, Hex(0xffa8c8), 0.8);
      }
      cairo_move_to(cr, 0, 120);
      cairo_curve_to(cr, 200, 160, 300, 80, 460, 40);
      StrokeColor(cr, Hex(0x8a5a48), 26);
      break;
    case 3:  // aurora
      Sky(cr, Hex(0x0f2a4a), Hex(0x3a5a8a));
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 0, 300 + k * 80);
        cairo_curve_to(cr, 300, 150 + k * 80, 700, 450 + k * 80, F, 250 + k * 80);
        StrokeColor(cr, Hsv(140 + k * 40, 0.6, 1.0), 60, 0.45);
      }
      Sparkles(cr, "aurora", 40, Grey(1), 4, 10);
      Ground(cr, 860, Hex(0xe6f4ff));
      break;
    case 4: {  // rainbow
      Sky(cr, Hex(0xbfe6ff), Hex(0xffffff));
      for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, F / 2, 900, 560 - k * 40, M_PI, 2 * M_PI);
        StrokeColor(cr, Hsv(k * 50.0, 0.5, 1.0), 40);
      }
      Cloud(cr, 150, 880, 1.4);
      Cloud(cr, 880, 880, 1.4);
      break;
    }
    case 5:  // stage
      Sky(cr, Hex(0x3a1a4a), Hex(0x8a2a5a));
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 200 + k * 312, 0);
        cairo_line_to(cr, 100 + k * 312 - 80, F);
        cairo_line_to(cr, 300 + k * 312 + 80, F);
        cairo_close_path(cr);
        FillColor(cr, Hex(0xfff3c0), 0.18);
      }
      cairo_rectangle(cr, 0, 820, F, 204);
      FillColor(cr, Hex(0x5a2a3a));
      for (int s = 0; s < 2; ++s) {
        cairo_rectangle(cr, s ? F - 120 : 0, 0, 120, F);
        FillColor(cr, Hex(0xd0304e));
      }
      break;
    case 6:  // snow
      Sky(cr, Hex(0xcfe6ff), Hex(0xf4faff));
      for (int k = 0; k < 80; ++k) {
        Rng r("snow" + std::to_string(k));
        Ellipse(cr, r.Uniform(0, F), r.Uniform(0, F), 6, 6);
        FillColor(cr, Grey(1));
      }
      Ground(cr, 820, Grey(1));
      break;
    case 7:  // cafe
      SetColor(cr, Hex(0xf6e6d0));
      cairo_paint(cr);
      for (int j = 0; j < 8; ++j)
        for (int q = 0; q < 8; ++q) {
          RoundRect(cr, q * 128 + 6, j * 64 + 4, 116, 56, 8);
          FillColor(cr, Hex(0xe8c8a8), 0.6);
        }
      cairo_rectangle(cr, 0, 780, F, 244);
      FillColor(cr, Hex(0x8a5a48));
      for (int k = 0; k < 3; ++k) {
        Ellipse(cr, 200 + k * 300, 140, 40, 20);
        FillColor(cr, Hex(0xfff3c0));
      }
      break;
    case 8:  // crystal cave
      Radial(cr, F / 2, F / 2, 700, Hex(0xc9b6ff), Hex(0x4a2a7a));
      cairo_paint(cr);
      for (int k = 0; k < 9; ++k) {
        const double x = k * 128.0, h = 200 + (k % 3) * 80;
        cairo_move_to(cr, x - 50, F);
        cairo_line_to(cr, x, F - h);
        cairo_line_to(cr, x + 50, F);
        cairo_close_path(cr);
        LinearV(cr, F - h, Hex(0xe6f4ff), F, Hsv(260 + k * 10, 0.5, 0.9), 0.9);
        cairo_fill(cr);
      }
      break;
    case 9:  // pink clouds
      Sky(cr, Hex(0xffc2e0), Hex(0xffe6c8));
      for (int k = 0; k < 6; ++k) Cloud(cr, 100 + (k % 3) * 400, 180 + (k / 3) * 520, 1.3);
      Sparkles(cr, "pinkclouds", 20, Grey(1), 8, 20);
      break;
    case 10:  // starry pattern
      Pattern(cr, 2, Hex(0x2a3a7a), Hex(0xffe680));
      break;
    default: {  // castle: towers with windows and pennants, a crenellated wall and a gate, on a hill
      Sky(cr, Hex(0xffd6e8), Hex(0xc8e6ff));
      Cloud(cr, 90, 160, 1.0);
      Cloud(cr, 760, 110, 0.8);
      const Rgb stone = Hex(0xfff6fa), roof = Hex(0xc9b6ff), line = Hex(0xa892d8), glass = Hex(0x8f7bd0);
      auto outlined = [&](Rgb fill) {
        SetColor(cr, fill);
        cairo_fill_preserve(cr);
        StrokeColor(cr, line, 4);
      };
      cairo_rectangle(cr, 230, F - 330, 580, 330);  // the wall, with merlons along its top
      for (int k = 0; k < 10; ++k) cairo_rectangle(cr, 232 + k * 60, F - 362, 34, 34);
      outlined(stone);
      for (int k = 0; k < 3; ++k) {
        const double x = 300 + k * 220, h = k == 1 ? 560 : 420;
        cairo_rectangle(cr, x - 70, F - h, 140, h);
        outlined(stone);
        cairo_move_to(cr, x - 90, F - h);
        cairo_line_to(cr, x, F - h - 160);
        cairo_line_to(cr, x + 90, F - h);
        cairo_close_path(cr);
        outlined(roof);
        cairo_move_to(cr, x, F - h - 160);  // a pennant on the roof's tip
        cairo_line_to(cr, x, F - h - 214);
        StrokeColor(cr, line, 4);
        cairo_move_to(cr, x, F - h - 214);
        cairo_line_to(cr, x + 46, F - h - 200);
        cairo_line_to(cr, x, F - h - 186);
        cairo_close_path(cr);
        outlined(Hex(0xff8fb8));
        for (int w = 0; w < (k == 1 ? 2 : 1); ++w) {  // arched windows with a glint
          const double wy = F - h + 70 + w * 130;
          cairo_move_to(cr, x - 22, wy + 60);
          cairo_line_to(cr, x - 22, wy + 22);
          cairo_arc(cr, x, wy + 22, 22, M_PI, 2 * M_PI);
          cairo_line_to(cr, x + 22, wy + 60);
          cairo_close_path(cr);
          outlined(glass);
          Ellipse(cr, x - 8, wy + 22, 5, 9);
          FillColor(cr, Grey(1), 0.7);
        }
      }
      cairo_move_to(cr, 470, F);  // the gate
      cairo_line_to(cr, 470, F - 120);
      cairo_arc(cr, 520, F - 120, 50, M_PI, 2 * M_PI);
      cairo_line_to(cr, 570, F);
      cairo_close_path(cr);
      outlined(Hex(0xb98fd8));
      cairo_move_to(cr, -20, F - 60);  // the hill in front
      cairo_curve_to(cr, 300, F - 130, 720, F - 130, F + 20, F - 50);
      cairo_line_to(cr, F + 20, F + 10);
      cairo_line_to(cr, -20, F + 10);
      cairo_close_path(cr);
      LinearV(cr, F - 130, Hex(0xbfe8b0), F, Hex(0x8fd08a));
      cairo_fill(cr);
      break;
    }
  }
  // Premium backgrounds carry a golden vignette frame (varied by row).
  cairo_pattern_t* v = cairo_pattern_create_radial(F / 2, F / 2, F * 0.45, F / 2, F / 2, F * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 1, 0.85, 0.5, 0.35);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

}  // namespace

void AddBackgrounds(Library& lib) {
  lib.AddSet("Sprites/fondo", "fondo", 12, kFrame, kFrame, [](cairo_t* cr, int i) { DrawFree(cr, i); });
  lib.AddSet("Sprites/fondo", "fondoCompra", 12, kFrame, kFrame, [](cairo_t* cr, int i) { DrawPremium(cr, i); });
  lib.AddSprite("Sprites/fondo",
                SpriteDef{"subirFondo", kStickerFrame, kStickerFrame, [](cairo_t* cr) { DrawUploadButton(cr); }});
}

}  // namespace artgen
