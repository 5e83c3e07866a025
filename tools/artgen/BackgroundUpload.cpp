// subirFondo: the background panel's button that loads a picture from the
// gallery (a framed landscape with a plus badge).
#include "BackgroundUpload.h"

#include "Library.h"
#include "Paint.h"

namespace artgen {

void DrawUploadButton(cairo_t* cr) {
  RoundRect(cr, 8, 8, kStickerFrame - 16, kStickerFrame - 16, 44);
  LinearV(cr, 0, Hex(0xe6f4ff), kStickerFrame, Hex(0xb8dcff));
  cairo_fill_preserve(cr);
  StrokeColor(cr, Hex(0x6a9ae0), 8);
  RoundRect(cr, 56, 70, 144, 110, 16);
  SetColor(cr, Grey(1));
  cairo_fill_preserve(cr);
  StrokeColor(cr, Hex(0x6a9ae0), 6);
  cairo_move_to(cr, 70, 170);
  cairo_line_to(cr, 110, 120);
  cairo_line_to(cr, 140, 150);
  cairo_line_to(cr, 160, 130);
  cairo_line_to(cr, 190, 170);
  cairo_close_path(cr);
  FillColor(cr, Hex(0x8fd3a0));
  Ellipse(cr, 168, 100, 12, 12);
  FillColor(cr, Hex(0xffd45c));
  Ellipse(cr, 196, 186, 34, 34);
  FillColor(cr, Hex(0xff6f9f));
  cairo_move_to(cr, 196, 168);
  cairo_line_to(cr, 196, 204);
  cairo_move_to(cr, 178, 186);
  cairo_line_to(cr, 214, 186);
  StrokeColor(cr, Grey(1), 8);
}

}  // namespace artgen
