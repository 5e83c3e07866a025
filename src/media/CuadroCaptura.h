#pragma once
// The square of the screen every picture is taken from: the character field,
// scaled from a 1080 × 1920 portrait reference to the real screen. Computed
// in 32-bit floats, step by step as the pictures have always been cut, so a
// given screen always gives the same picture size.
namespace media {

struct CuadroCaptura {
  // The rectangle read, origin at the screen's lower-left corner.
  float x = 0, y = 0, ancho = 0, alto = 0;
  // The picture size: the rectangle's sides rounded to the nearest integer,
  // halves to even.
  int texAncho = 0, texAlto = 0;
  // Whole-pixel origin of the read-back (the rectangle's origin rounded the
  // same way), clamped so that the picture lies inside the screen.
  int px = 0, py = 0;
};

// W × H: the screen size in pixels.
CuadroCaptura CalcularCuadroCaptura(int W, int H);

// The square on a screen whose 9:16 canvas is letterboxed: the same
// computation over the canvas area (canvasScale pixels per canvas unit, its
// top-left corner at canvasOffset pixels), so the picture is the character
// field and never the bars or the top bar (nor, on a screen taller than 9:16
// whose canvas starts at its top edge, the panel below). A canvas that fills the screen
// gives exactly CalcularCuadroCaptura(W, H).
CuadroCaptura CuadroCapturaEnLienzo(int W, int H, float canvasScale, float offsetX, float offsetY);

}  // namespace media
