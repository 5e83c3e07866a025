// UI/: frames, buttons, bars and pictures of the app's screens, one pastel
// style (rounded, soft vertical gradients, white rims, plum outlines), and
// the none sprite "mascara" at the resource root.
#include <cmath>
#include <utility>

#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

// kInk outlines the plates, round button, chest, bin, lock and switches, and also colours the
// panel shadow, so changing it affects them all.
const Rgb kInk = Hex(0x4a3a5a), kPink = Hex(0xff8fb8), kBlue = Hex(0x8fc4ff), kCream = Hex(0xfff8fb),
          kGold = Hex(0xffd45c);

// Rounded plate: plum outline, white rim, gradient face, top gloss.
void Plate(cairo_t* cr, double w, double h, double r, Rgb top, Rgb bottom, double rim = 8, bool gloss = true) {
  // The 6 px stroke is centred on a rectangle inset by 3, so it just reaches the sprite's edge
  // without being clipped. The white fill then covers its inner half, leaving 3 px of outline.
  RoundRect(cr, 3, 3, w - 6, h - 6, r);
  StrokeColor(cr, kInk, 6);
  RoundRect(cr, 3, 3, w - 6, h - 6, r);
  FillColor(cr, Grey(1));
  // The face is inset by a further rim on each side, which is what leaves the white rim visible. A
  // 512 px plate with rim 10 gets a face from 13 to 499. The radius shrinks by the same amount to
  // keep the corners parallel, but never below 4.
  RoundRect(cr, 3 + rim, 3 + rim, w - 6 - 2 * rim, h - 6 - 2 * rim, std::max(4.0, r - rim));
  LinearV(cr, 0, top, h, bottom);
  cairo_fill(cr);
  if (gloss) {
    // On a 320 by 120 button with rim 8 the gloss starts at (19, 15) and is 282 px wide and 39.9
    // px high, so it stays within the upper part of the face.
    RoundRect(cr, 3 + rim * 2, 3 + rim * 1.5, w - 6 - 4 * rim, (h - 6) * 0.35, std::max(4.0, r - rim * 2));
    FillColor(cr, Grey(1), 0.35);
  }
}

void MarcoPuesto(cairo_t* cr) {
  // The 14 px rim is centred 9 px from the edge and covers 2 to 16, so it fits inside the 256 px
  // sprite.
  RoundRect(cr, 9, 9, 238, 238, 40);
  LinearV(cr, 0, Grey(1), 256, Hex(0xffe4f0));
  cairo_fill(cr);
  RoundRect(cr, 9, 9, 238, 238, 40);
  StrokeColor(cr, Hex(0xff4f93), 14);
}

void SinNada(cairo_t* cr) {
  Ellipse(cr, 128, 128, 62, 62);
  StrokeColor(cr, Hex(0xb48cc8), 14);
  // An offset of 44 on both axes is about 62 px from the centre, the ring's radius, so the slash
  // ends on the ring.
  cairo_move_to(cr, 128 - 44, 128 + 44);
  cairo_line_to(cr, 128 + 44, 128 - 44);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  StrokeColor(cr, Hex(0xb48cc8), 14);
}

// Radii and positions scale with s, but stroke widths and the 6 px inset are fixed. A small coin
// therefore keeps its proportions only if the context is scaled, as the price tag does.
void Coin(cairo_t* cr, double s) {
  const double c = s / 2;
  Ellipse(cr, c, c, c - 6, c - 6);
  StrokeColor(cr, Hex(0xa07820), 8);
  Ellipse(cr, c, c, c - 6, c - 6);
  Radial(cr, c * 0.7, c * 0.6, s * 0.8, Hex(0xfff3b0), kGold);
  cairo_fill(cr);
  Ellipse(cr, c, c, c * 0.68, c * 0.68);
  StrokeColor(cr, Hex(0xe0a800), 5);
  Star(cr, c, c + 2, c * 0.45, c * 0.2, 5, 0);
  FillColor(cr, Hex(0xfff6c8));
  Ellipse(cr, c * 0.62, c * 0.5, c * 0.16, c * 0.1);
  FillColor(cr, Grey(1), 0.9);
}

void Chest(cairo_t* cr, bool open) {
  const Rgb wood = Hex(0xe0a060), dark = Hex(0xb07040);
  if (open) {
    Ellipse(cr, 128, 120, 90, 40);
    Radial(cr, 128, 120, 110, Hex(0xfff6c0), Hex(0xffd45c), 0.9);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
      Star(cr, 60 + k * 34, 60 + (k % 2) * 24, 12, 5, 4, 0);
      FillColor(cr, Hex(0xfff3a0));
    }
    RoundRect(cr, 40, 50, 176, 60, 24);  // lid thrown back
    LinearV(cr, 50, Mix(wood, Grey(1), 0.3), 110, wood);
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 6);
  } else {
    cairo_move_to(cr, 36, 130);
    cairo_curve_to(cr, 36, 50, 220, 50, 220, 130);
    cairo_close_path(cr);
    LinearV(cr, 60, Mix(wood, Grey(1), 0.3), 130, wood);
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 6);
  }
  // The box is painted after the lid and the glow, so its top edge at 126 covers the lower part of
  // the glow in the open chest.
  RoundRect(cr, 36, 126, 184, 100, 16);
  LinearV(cr, 126, wood, 226, dark);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 6);
  for (int s = -1; s <= 1; s += 2) {
    // On the closed chest the gold straps run from 70 to 226, across lid and box. With the lid
    // thrown back they start at the box's top edge instead.
    cairo_rectangle(cr, 128 + s * 60 - 8, open ? 126 : 70, 16, open ? 100 : 156);
    FillColor(cr, kGold);
  }
  RoundRect(cr, 110, 120, 36, 44, 10);
  SetColor(cr, kGold);
  cairo_fill_preserve(cr);
  StrokeColor(cr, Hex(0xa07820), 4);
}

void Bin(cairo_t* cr) {
  cairo_move_to(cr, 26, 34);
  cairo_line_to(cr, 102, 34);
  cairo_line_to(cr, 94, 118);
  cairo_line_to(cr, 34, 118);
  cairo_close_path(cr);
  LinearV(cr, 34, Hex(0xc8e4ff), 118, kBlue);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 5);
  RoundRect(cr, 16, 18, 96, 16, 7);
  SetColor(cr, kBlue);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 5);
  RoundRect(cr, 48, 8, 32, 12, 5);
  StrokeColor(cr, kInk, 5);
  for (int k = -1; k <= 1; ++k) {
    // The ribs stand 18 px apart at the top and 15 px at the bottom, following the taper of the
    // bin's walls.
    cairo_move_to(cr, 64 + k * 18, 48);
    cairo_line_to(cr, 64 + k * 15, 106);
  }
  StrokeColor(cr, Grey(1), 5);
}

void Lock(cairo_t* cr) {
  // Cairo's y axis points down, so pi to 2pi is the upper half of the circle. Stroking 14 px of
  // ink and then 7 px of light metal leaves 3.5 px of outline on both sides. The body comes
  // afterwards, with its top edge on the shackle's ends at 40.
  cairo_arc(cr, 48, 40, 22, M_PI, 2 * M_PI);
  StrokeColor(cr, kInk, 14);
  cairo_arc(cr, 48, 40, 22, M_PI, 2 * M_PI);
  StrokeColor(cr, Hex(0xd0d8e8), 7);
  RoundRect(cr, 16, 40, 64, 48, 12);
  LinearV(cr, 40, Hex(0xffe680), 88, Hex(0xf0b020));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 5);
  Ellipse(cr, 48, 60, 7, 7);
  FillColor(cr, kInk);
  cairo_rectangle(cr, 45, 62, 6, 14);
  FillColor(cr, kInk);
}

// The draw callback receives only the context, not w and h. The table's drawings therefore repeat
// their size as literal numbers, and resizing a sprite means changing both places.
struct UiSprite {
  const char* name;
  int w, h;
  std::function<void(cairo_t*)> draw;
};

std::vector<UiSprite> UiSprites() {
  return {
      {"panel", 512, 512, [](cairo_t* cr) { Plate(cr, 512, 512, 64, kCream, Hex(0xffe6f0), 10, false); }},
      // A one-line notice laid over the top bar's lower edge.
      {"avisoLinea", 880, 44, [](cairo_t* cr) { Plate(cr, 880, 44, 20, kCream, Hex(0xffe6f0), 4, false); }},
      {"dialogo", 768, 512,
       [](cairo_t* cr) {
         Plate(cr, 768, 512, 72, Grey(1), Hex(0xf0ecff), 10, false);
         RoundRect(cr, 13, 13, 742, 90, 60);
         LinearV(cr, 13, Hex(0xffb3cf), 103, kPink);
         cairo_fill(cr);
       }},
      {"boton", 320, 120, [](cairo_t* cr) { Plate(cr, 320, 120, 56, Hex(0xffc2d8), kPink); }},
      {"botonPresionado", 320, 120,
       [](cairo_t* cr) { Plate(cr, 320, 120, 56, Hex(0xff8fb8), Hex(0xe86a98), 8, false); }},
      {"botonSecundario", 320, 120, [](cairo_t* cr) { Plate(cr, 320, 120, 56, Hex(0xd0e8ff), kBlue); }},
      {"botonSecundarioPresionado", 320, 120,
       [](cairo_t* cr) { Plate(cr, 320, 120, 56, kBlue, Hex(0x6aa8f0), 8, false); }},
      {"botonRedondo", 160, 160,
       [](cairo_t* cr) {
         Ellipse(cr, 80, 80, 74, 74);
         StrokeColor(cr, kInk, 6);
         Ellipse(cr, 80, 80, 74, 74);
         FillColor(cr, Grey(1));
         Ellipse(cr, 80, 80, 64, 64);
         LinearV(cr, 16, Hex(0xffe0ec), 144, kPink);
         cairo_fill(cr);
         Ellipse(cr, 80, 48, 40, 18);
         FillColor(cr, Grey(1), 0.4);
       }},
      {"barraSuperior", 1080, 160,
       [](cairo_t* cr) {
         cairo_move_to(cr, 0, 0);
         cairo_line_to(cr, 1080, 0);
         cairo_line_to(cr, 1080, 130);
         cairo_curve_to(cr, 800, 160, 280, 160, 0, 130);
         cairo_close_path(cr);
         LinearV(cr, 0, Hex(0xffc2d8), 160, Hex(0xff9cc0));
         cairo_fill_preserve(cr);
         StrokeColor(cr, Grey(1), 6);
         for (int k = 0; k < 9; ++k) {
           if (k >= 2 && k <= 6) continue;  // the title's place stays plain
           Ellipse(cr, 60 + k * 120, 40 + (k % 2) * 40, 10, 10);
           FillColor(cr, Grey(1), 0.45);
         }
       }},
      {"barraCategorias", 1080, 200,
       [](cairo_t* cr) {
         RoundRect(cr, 0, 10, 1080, 200, 48);
         LinearV(cr, 10, Hex(0xf3ecff), 200, Hex(0xdcd0ff));
         cairo_fill_preserve(cr);
         StrokeColor(cr, Grey(1), 8);
       }},
      {"marcoItem", 256, 256, [](cairo_t* cr) { Plate(cr, 256, 256, 44, Grey(1), Hex(0xf0ecff), 8, false); }},
      // The entry of the worn item: a bold pink rim; the none entry: a
      // slashed circle ("wear nothing"), with either rim.
      {"marcoItemPuesto", 256, 256, [](cairo_t* cr) { MarcoPuesto(cr); }},
      {"marcoNinguno", 256, 256,
       [](cairo_t* cr) {
         Plate(cr, 256, 256, 44, Grey(1), Hex(0xf0ecff), 8, false);
         SinNada(cr);
       }},
      {"marcoNingunoPuesto", 256, 256,
       [](cairo_t* cr) {
         MarcoPuesto(cr);
         SinNada(cr);
       }},
      // The delete switch of the text labels: a track with its knob, off
      // (grey, knob left) and on (pink, knob right, a tick).
      {"interruptorApagado", 200, 100,
       [](cairo_t* cr) {
         RoundRect(cr, 6, 14, 188, 72, 36);
         SetColor(cr, Hex(0xd8d0e4));
         cairo_fill_preserve(cr);
         StrokeColor(cr, kInk, 5);
         Ellipse(cr, 50, 50, 30, 30);
         FillColor(cr, Grey(1));
         Ellipse(cr, 50, 50, 30, 30);
         StrokeColor(cr, kInk, 4);
       }},
      {"interruptorEncendido", 200, 100,
       [](cairo_t* cr) {
         RoundRect(cr, 6, 14, 188, 72, 36);
         SetColor(cr, Hex(0xff5c9a));
         cairo_fill_preserve(cr);
         StrokeColor(cr, kInk, 5);
         cairo_move_to(cr, 40, 50);
         cairo_line_to(cr, 58, 66);
         cairo_line_to(cr, 88, 34);
         cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
         StrokeColor(cr, Grey(1), 9);
         Ellipse(cr, 150, 50, 30, 30);
         FillColor(cr, Grey(1));
         Ellipse(cr, 150, 50, 30, 30);
         StrokeColor(cr, kInk, 4);
       }},
      // The app's background pattern (tiles seamlessly): lavender with soft
      // hearts and dots, shown in the bars of a window of another shape.
      {"patronFondo", 160, 160,
       [](cairo_t* cr) {
         cairo_rectangle(cr, 0, 0, 160, 160);
         FillColor(cr, Hex(0xf6eeff));
         Heart(cr, 40, 44, 14);
         FillColor(cr, Hex(0xffd6e6));
         Heart(cr, 120, 124, 14);
         FillColor(cr, Hex(0xe2d6ff));
         for (const auto& [x, y] : {std::pair{120.0, 40.0}, std::pair{40.0, 120.0}}) {
           Ellipse(cr, x, y, 6, 6);
           FillColor(cr, Grey(1), 0.9);
         }
       }},
      {"campoTexto", 640, 100, [](cairo_t* cr) { Plate(cr, 640, 100, 36, Grey(1), Hex(0xfaf6ff), 6, false); }},
      {"etiquetaPrecio", 200, 72,
       [](cairo_t* cr) {
         Plate(cr, 200, 72, 34, Hex(0xfff3c0), kGold, 5, false);
         cairo_save(cr);
         cairo_translate(cr, 10, 8);
         cairo_scale(cr, 56 / 128.0, 56 / 128.0);
         Coin(cr, 128);
         cairo_restore(cr);
       }},
      {"moneda", 128, 128, [](cairo_t* cr) { Coin(cr, 128); }},
      {"cofreCerrado", 256, 256, [](cairo_t* cr) { Chest(cr, false); }},
      {"cofreAbierto", 256, 256, [](cairo_t* cr) { Chest(cr, true); }},
      {"papelera", 128, 128, [](cairo_t* cr) { Bin(cr); }},
      {"candado", 96, 96, [](cairo_t* cr) { Lock(cr); }},
      {"sombraPanel", 512, 512,
       [](cairo_t* cr) {
         RoundRect(cr, 20, 20, 472, 472, 64);
         FillColor(cr, kInk, 0.25);
       }},
  };
}

}  // namespace

void AddUi(Library& lib) {
  // The temporary vector lives until the loop ends, so the reference stays valid in every round.
  for (const UiSprite& s : UiSprites()) lib.AddSprite("UI", SpriteDef{s.name, s.w, s.h, s.draw});
  // The callback paints nothing, so this sprite has the full frame size but no visible pixels.
  lib.AddSprite("", SpriteDef{"mascara", kFrame, kFrame, [](cairo_t*) {}});
}

}  // namespace artgen
