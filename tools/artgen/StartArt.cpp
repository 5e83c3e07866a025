// Inicio/: the pictures of the start and loading screens, in the pastel
// style of UI/ (plum outlines, white rims, soft gradients): the makers'
// logo, the background, the title ribbon, the mascot, the loading bar and
// the link icons. Words are never drawn here; the scenes set them in the
// app's fonts.
#include <cmath>

#include "Library.h"
#include "Paint.h"

namespace artgen {
namespace {

// These colours are local to this file. kInk has the same value as the separate kInk in
// ToolIcons.cpp, so a new outline colour has to be set in both places to keep the two sets of
// pictures matching.
const Rgb kInk = Hex(0x4a3a5a), kPink = Hex(0xff8fb8), kRose = Hex(0xffc2d8), kLilac = Hex(0xdcd0ff),
          kCream = Hex(0xfff8fb), kGold = Hex(0xffd45c), kMint = Hex(0xa8e6cf), kSky = Hex(0x8fc4ff);

// The inner radius is 0.28 of the outer one, which pinches the four points into a thin glint: r =
// 34 gives about 9.5. It fills without an outline; Logo builds its gold star with Star directly
// because that one needs an ink line.
void Sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0) {
  Star(cr, x, y, r, r * 0.28, 4, 0);
  FillColor(cr, c, alpha);
}

// The makers' logo: a round badge with a heart and a star, on the overlay
// that covers the screen for the first second.
void Logo(cairo_t* cr) {
  // Half of the 640-unit frame set in AddStart. Nearly everything is placed relative to it, but
  // the heart's gradient below uses absolute heights, 170 to 470, and would have to move with it.
  const double c = 320;
  Ellipse(cr, c, c, 300, 300);
  // The outline goes down first and the white disc then hides its inner half, so 5 of the 10 units
  // remain, from radius 300 to 305. The pink disc of radius 280 leaves a white rim 20 wide.
  StrokeColor(cr, kInk, 10);
  Ellipse(cr, c, c, 300, 300);
  FillColor(cr, Grey(1));
  Ellipse(cr, c, c, 280, 280);
  Radial(cr, c - 60, c - 90, 380, Hex(0xffe6f0), kPink);
  cairo_fill(cr);
  // Steps of 30 degrees. The dots span radii 221 to 249, inside the pink disc.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    Ellipse(cr, c + 235 * std::cos(a), c + 235 * std::sin(a), 14, 14);
    FillColor(cr, Grey(1), 0.75);
  }
  Heart(cr, c, c + 10, 150);
  LinearV(cr, 170, Grey(1), 470, Hex(0xffe0ec));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 10);
  Star(cr, c + 120, c - 120, 70, 30, 5, 12);
  SetColor(cr, kGold);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
  Ellipse(cr, c - 70, c - 40, 36, 22);
  FillColor(cr, Grey(1), 0.9);
  Sparkle(cr, c - 170, c - 150, 34, Grey(1));
  Sparkle(cr, c + 180, c + 130, 24, Grey(1), 0.9);
}

// Background of the start and loading screens, drawn at half size: a sky
// from pink to lilac with soft hearts, stars and bubbles, and a meadow.
void Background(cairo_t* cr) {
  const double w = 540, h = 960;
  cairo_rectangle(cr, 0, 0, w, h);
  LinearV(cr, 0, Hex(0xffe3ef), h, Hex(0xe6dcff));
  cairo_fill(cr);
  // Both loops draw from this one generator, in sequence. Changing the number of shapes in the
  // sky, or the draws made for one, therefore also shifts the flowers in the meadow.
  Rng rng("fondoInicio");
  for (int k = 0; k < 26; ++k) {
    // Centres reach down to 768 at most, while the edge of the meadow stays below 787, the height
    // of its highest control point.
    const double x = rng.Uniform(10, w - 10), y = rng.Uniform(10, h * 0.8), s = rng.Uniform(6, 18);
    // The 26 rounds give 9 hearts, 9 sparkles and 8 bubbles.
    switch (k % 3) {
      case 0:
        Heart(cr, x, y, s);
        FillColor(cr, Grey(1), 0.55);
        break;
      case 1:
        Sparkle(cr, x, y, s * 1.2, Grey(1), 0.7);
        break;
      default:
        Ellipse(cr, x, y, s, s);
        StrokeColor(cr, Grey(1), 2.5, 0.7);
    }
  }
  cairo_move_to(cr, 0, h * 0.86);
  cairo_curve_to(cr, w * 0.3, h * 0.82, w * 0.7, h * 0.9, w, h * 0.85);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  LinearV(cr, h * 0.82, Hex(0xc8f0dc), h, kMint);
  cairo_fill(cr);
  for (int k = 0; k < 9; ++k) {
    // Flowers stand 60 apart with a jitter of 10, so the last one is centred at 520 at most and
    // its petals, reaching 12 out, end at 532, inside the width of 540. The highest centre, 864,
    // keeps the petals below the meadow's edge.
    const double x = 30 + k * 60 + rng.Uniform(-10, 10), y = h * 0.9 + rng.Uniform(0, 40);
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * M_PI / 5;
      Ellipse(cr, x + 7 * std::cos(a), y + 7 * std::sin(a), 5, 5);
      FillColor(cr, k % 2 ? Grey(1) : Hex(0xffd6e6));
    }
    Ellipse(cr, x, y, 4, 4);
    FillColor(cr, kGold);
  }
}

// The ribbon the title sits on.
void TitleRibbon(cairo_t* cr) {
  const double w = 960;
  // The two tails are drawn before the band so that the band laps over their inner ends.
  for (int s = -1; s <= 1; s += 2) {
    const double x0 = s < 0 ? 20 : w - 20, x1 = s < 0 ? 150 : w - 150;
    cairo_move_to(cr, x0, 120);
    cairo_line_to(cr, x1, 120);
    cairo_line_to(cr, x1, 250);
    cairo_line_to(cr, x0, 250);
    // The notch is cut inwards on both sides because s flips the offset: 20 + 50 = 70 on the left,
    // 940 - 50 = 890 on the right.
    cairo_line_to(cr, x0 + s * -50, 185);
    cairo_close_path(cr);
    LinearV(cr, 120, Hex(0xe86a98), 250, Hex(0xc8507c));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 8);
  }
  // The radius is half the height, which makes the ends full half circles. The white line below
  // keeps this shape with an inset of 16: height 158, radius 79.
  RoundRect(cr, 90, 40, w - 180, 190, 95);
  LinearV(cr, 40, Hex(0xffd6e6), 230, Hex(0xffaacb));  // light enough for the dark title
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 10);
  RoundRect(cr, 106, 56, w - 212, 158, 79);
  StrokeColor(cr, Grey(1), 6, 0.9);
  RoundRect(cr, 130, 64, w - 260, 60, 30);
  FillColor(cr, Grey(1), 0.35);
  Sparkle(cr, 150, 40, 34, kGold);
  Sparkle(cr, w - 140, 232, 28, kGold);
  Sparkle(cr, w - 190, 36, 18, Grey(1));
  Heart(cr, 120, 230, 22);
  SetColor(cr, Grey(1));
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 5);
}

// The mascot: a chibi face with twin tails peeking over the menu.
void Mascot(cairo_t* cr) {
  const double c = 240;
  const Rgb hair = Hex(0xb88cff), hairDark = Hex(0x8a63d2), skin = Hex(0xfff0e6);
  for (int s = -1; s <= 1; s += 2) {
    std::vector<Pt> tail = {{c + s * 150, c - 40},  {c + s * 225, c + 20},  {c + s * 215, c + 150},
                            {c + s * 190, c + 200}, {c + s * 165, c + 120}, {c + s * 150, c + 30}};
    SmoothClosed(cr, tail);
    LinearV(cr, c - 40, hair, c + 200, hairDark);
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 7);
    Heart(cr, c + s * 150, c - 70, 26);
    SetColor(cr, kPink);
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 5);
  }
  Ellipse(cr, c, c + 10, 160, 150);
  SetColor(cr, skin);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
  // Fringe.
  cairo_move_to(cr, c - 168, c + 20);
  cairo_curve_to(cr, c - 180, c - 170, c + 180, c - 170, c + 168, c + 20);
  cairo_line_to(cr, c + 120, c - 40);
  cairo_line_to(cr, c + 80, c - 10);
  cairo_line_to(cr, c + 40, c - 60);
  cairo_line_to(cr, c, c - 20);
  cairo_line_to(cr, c - 40, c - 60);
  cairo_line_to(cr, c - 80, c - 10);
  cairo_line_to(cr, c - 120, c - 40);
  cairo_close_path(cr);
  LinearV(cr, c - 160, hair, c + 20, hairDark);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
  cairo_move_to(cr, c - 90, c - 120);
  cairo_curve_to(cr, c - 40, c - 140, c + 40, c - 140, c + 90, c - 120);
  StrokeColor(cr, Grey(1), 8, 0.5);
  for (int s = -1; s <= 1; s += 2) {
    const double ex = c + s * 62, ey = c + 40;
    Ellipse(cr, ex, ey, 30, 38);
    LinearV(cr, ey - 38, Hex(0x6a4ab0), ey + 38, Hex(0xb08cff));
    cairo_fill_preserve(cr);
    StrokeColor(cr, kInk, 6);
    Ellipse(cr, ex, ey + 4, 14, 18);
    FillColor(cr, kInk);
    Ellipse(cr, ex - 10, ey - 14, 9, 9);
    FillColor(cr, Grey(1));
    Ellipse(cr, ex + 8, ey + 14, 4, 4);
    FillColor(cr, Grey(1));
    Ellipse(cr, c + s * 105, c + 95, 26, 14);
    FillColor(cr, kPink, 0.55);
  }
  cairo_move_to(cr, c - 18, c + 100);
  cairo_curve_to(cr, c - 8, c + 116, c + 8, c + 116, c + 18, c + 100);
  StrokeColor(cr, kInk, 6);
}

void BarTrack(cairo_t* cr) {
  // The inset of 4 is half the line width, so the outline ends exactly at the edge of the 840 x 96
  // frame. The white fill then covers the line's inner half.
  RoundRect(cr, 4, 4, 832, 88, 44);
  StrokeColor(cr, kInk, 8);
  RoundRect(cr, 4, 4, 832, 88, 44);
  FillColor(cr, Grey(1));
  RoundRect(cr, 14, 14, 812, 68, 34);
  LinearV(cr, 14, Hex(0xeee6ff), 82, Hex(0xf8f4ff));
  cairo_fill(cr);
}

// Uses the same frame and the same inner rectangle as the groove in BarTrack, so the two pictures
// line up when laid over each other. Change the numbers in both.
void BarFill(cairo_t* cr) {
  RoundRect(cr, 14, 14, 812, 68, 34);
  cairo_save(cr);
  // Keeps the path, so the gradient fill can use it again, and confines the stripes to the rounded
  // bar. The save and restore around it lift the clip afterwards.
  cairo_clip_preserve(cr);
  LinearV(cr, 14, kRose, 82, Hex(0xf0709e));
  cairo_fill(cr);
  // Stripes are 20 wide with gaps of 20 and lean 40 to the right. Starting below zero fills the
  // left end: k = -1 has its foot at -40 but its top at 0 to 20. The clip cuts whatever lies
  // outside.
  for (int k = -2; k < 30; ++k) {
    cairo_move_to(cr, k * 40, 82);
    cairo_line_to(cr, k * 40 + 20, 82);
    cairo_line_to(cr, k * 40 + 60, 14);
    cairo_line_to(cr, k * 40 + 40, 14);
    cairo_close_path(cr);
    FillColor(cr, Grey(1), 0.22);
  }
  RoundRect(cr, 30, 20, 780, 18, 9);
  FillColor(cr, Grey(1), 0.45);
  cairo_restore(cr);
}

// Icons of the links (160 × 160, shown on round plates).
void Shield(cairo_t* cr) {
  cairo_move_to(cr, 80, 18);
  cairo_curve_to(cr, 105, 32, 125, 36, 140, 36);
  // The left half mirrors the right about x = 80, each x becoming 160 - x: 142 here matches 18 in
  // the next curve.
  cairo_curve_to(cr, 142, 95, 120, 128, 80, 146);
  cairo_curve_to(cr, 40, 128, 18, 95, 20, 36);
  cairo_curve_to(cr, 35, 36, 55, 32, 80, 18);
  cairo_close_path(cr);
  LinearV(cr, 18, Hex(0xd0e8ff), 146, kSky);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 7);
  cairo_move_to(cr, 50, 80);
  cairo_line_to(cr, 72, 102);
  cairo_line_to(cr, 112, 58);
  StrokeColor(cr, Grey(1), 12);
}

void Bag(cairo_t* cr) {
  // The handle is drawn first and ends at y = 56, so the body, starting at 52, hides its open
  // ends.
  cairo_move_to(cr, 56, 56);
  cairo_curve_to(cr, 56, 20, 104, 20, 104, 56);
  StrokeColor(cr, kInk, 8);
  RoundRect(cr, 26, 52, 108, 92, 18);
  LinearV(cr, 52, kRose, 144, kPink);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 7);
  cairo_move_to(cr, 68, 78);
  cairo_line_to(cr, 104, 98);
  cairo_line_to(cr, 68, 118);
  cairo_close_path(cr);
  FillColor(cr, Grey(1));
}

void GameStar(cairo_t* cr) {
  Star(cr, 80, 84, 66, 30, 5, 0);
  // The gradient spans the star's full radius, 84 - 66 to 84 + 66.
  LinearV(cr, 18, Hex(0xfff3b0), 150, kGold);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 7);
  Ellipse(cr, 66, 84, 6, 8);
  FillColor(cr, kInk);
  Ellipse(cr, 94, 84, 6, 8);
  FillColor(cr, kInk);
  Ellipse(cr, 56, 100, 9, 5);
  FillColor(cr, kPink, 0.7);
  Ellipse(cr, 104, 100, 9, 5);
  FillColor(cr, kPink, 0.7);
}

void Bubble(cairo_t* cr) {
  // Tail and box share one path, so a single gradient, from the box's top at 22 to the tail's tip
  // at 148, runs through both.
  cairo_move_to(cr, 44, 120);
  cairo_line_to(cr, 30, 148);
  cairo_line_to(cr, 70, 126);
  cairo_close_path(cr);
  RoundRect(cr, 14, 22, 132, 104, 40);
  LinearV(cr, 22, Hex(0xd8f6e8), 148, kMint);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 7);
  Heart(cr, 80, 76, 30);
  SetColor(cr, kPink);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 5);
}

// Plate of the drop-down menu.
void MenuPlate(cairo_t* cr) {
  const double w = 640, h = 836;
  RoundRect(cr, 4, 4, w - 8, h - 8, 60);
  StrokeColor(cr, kInk, 8);
  RoundRect(cr, 4, 4, w - 8, h - 8, 60);
  FillColor(cr, Grey(1));
  RoundRect(cr, 16, 16, w - 32, h - 32, 50);
  LinearV(cr, 16, kCream, h - 16, Hex(0xf3ecff));
  cairo_fill(cr);
  RoundRect(cr, 16, 16, w - 32, 96, 48);
  LinearV(cr, 16, Hex(0xe8dcff), 112, kLilac);
  cairo_fill(cr);
  Sparkle(cr, 60, 64, 18, Grey(1));
  Sparkle(cr, w - 60, 64, 18, Grey(1));
}

}  // namespace

void AddStart(Library& lib) {
  struct Def {
    const char* name;
    int w, h;
    DrawFn draw;
  };
  const Def defs[] = {
      {"logoEstudio", 640, 640, Logo},          {"fondoInicio", 540, 960, Background},
      {"cintaTitulo", 960, 300, TitleRibbon},   {"mascota", 480, 480, Mascot},
      {"barraCarga", 840, 96, BarTrack},        {"rellenoCarga", 840, 96, BarFill},
      {"iconoPolitica", 160, 160, Shield},      {"iconoTienda", 160, 160, Bag},
      {"iconoJuego", 160, 160, GameStar},       {"iconoSocial", 160, 160, Bubble},
      {"panelMenuInicio", 640, 836, MenuPlate},
  };
  for (const Def& d : defs) lib.AddSprite("Inicio", SpriteDef{d.name, d.w, d.h, d.draw});
}

}  // namespace artgen
