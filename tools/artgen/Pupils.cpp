// pupila: the pupils and their highlights, never tinted (see Eyes.cpp).
#include <cmath>

#include "EyeShapes.h"

namespace artgen::eyes {

using namespace fig;

// Pupils and highlights: dark translucent pupil, white light from the upper left.
void DrawPupil(cairo_t* cr, int v) {
  const Rgb dark = Hex(0x1c1630);
  for (int s = -1; s <= 1; s += 2) {
    const double x = EyeX(s), y = kEyeY + kIrisDy;
    switch (v) {
      case 1:  // cat slit
        cairo_move_to(cr, x, y - 34);
        cairo_curve_to(cr, x + 10, y - 12, x + 10, y + 12, x, y + 34);
        cairo_curve_to(cr, x - 10, y + 12, x - 10, y - 12, x, y - 34);
        FillColor(cr, dark, 0.9);
        break;
      case 6:  // no pupil, dreamy
        break;
      case 7:  // spiral, dizzy
        for (double a = 0; a < 6 * M_PI; a += 0.2) {
          const double r = 2 + a * 1.3;
          if (a == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
          else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        StrokeColor(cr, dark, 3.5, 0.9);
        break;
      default:
        Ellipse(cr, x, y + 2, v == 5 ? 14 : kPupilR - 4, v == 5 ? 16 : kPupilR);
        FillColor(cr, dark, 0.88);
        break;
    }
    const Rgb w = Grey(1);
    const double hx = x - 14, hy = y - 18;
    switch (v) {
      case 2:
        Heart(cr, hx + 2, hy + 2, 13);
        FillColor(cr, w);
        break;
      case 3:
        Star(cr, hx + 2, hy + 2, 15, 6.5, 5, 0);
        FillColor(cr, w);
        break;
      case 4:
        Ellipse(cr, hx, hy, 10, 12);
        Ellipse(cr, x + 12, y - 20, 5, 5);
        Ellipse(cr, x - 8, y + 4, 4, 4);
        FillColor(cr, w);
        break;
      case 5:
        Star(cr, hx, hy, 16, 3.5, 4, 0);
        FillColor(cr, w);
        break;
      case 6:
        Ellipse(cr, hx + 4, hy + 4, 16, 18);
        FillColor(cr, w, 0.95);
        Ellipse(cr, x + 14, y + 18, 10, 8);
        FillColor(cr, w, 0.6);
        break;
      default:
        Ellipse(cr, hx, hy, 11, 14);
        FillColor(cr, w);
        break;
    }
    // Small catch light at the lower right, on every pupil.
    Ellipse(cr, x + 15, y + 20, 5, 4);
    FillColor(cr, w, 0.85);
  }
}

}  // namespace artgen::eyes
