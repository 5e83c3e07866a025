#include "AppIcon.h"

#include <cairo-svg.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "Paint.h"

namespace artgen {
namespace {

const Rgb kInk = Hex(0x4a3a5a), kPink = Hex(0xff8fb8), kRose = Hex(0xffd6e6), kSkin = Hex(0xffe9dc),
          kHair = Hex(0x8a6bd1), kHairLight = Hex(0xb7a2f0), kEye = Hex(0x3b2f6b), kGold = Hex(0xffd45c),
          kBlush = Hex(0xff9fb5);

// Draws on a 512-unit square; `detail` adds highlights, blush, mouth and the
// sparkle, which blur into noise below 32 px.
void Paint(cairo_t* cr, bool detail) {
  const double line = detail ? 14 : 26;
  // Badge.
  RoundRect(cr, 28, 28, 456, 456, 112);
  Radial(cr, 190, 150, 420, kRose, kPink);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, line);
  // Back hair behind the face.
  Ellipse(cr, 256, 282, 182, 176);
  SetColor(cr, kHair);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, line);
  // Face.
  Ellipse(cr, 256, 312, 140, 128);
  SetColor(cr, kSkin);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, line);
  // Fringe: a scalloped cap over the top of the face.
  cairo_new_path(cr);
  cairo_move_to(cr, 92, 300);
  cairo_curve_to(cr, 80, 150, 190, 96, 256, 98);
  cairo_curve_to(cr, 322, 96, 432, 150, 420, 300);
  cairo_curve_to(cr, 392, 250, 372, 226, 350, 214);
  cairo_curve_to(cr, 340, 250, 320, 262, 296, 262);
  cairo_curve_to(cr, 290, 236, 274, 220, 256, 212);
  cairo_curve_to(cr, 238, 232, 214, 252, 176, 258);
  cairo_curve_to(cr, 172, 236, 164, 222, 158, 214);
  cairo_curve_to(cr, 128, 236, 108, 262, 92, 300);
  cairo_close_path(cr);
  LinearV(cr, 100, kHairLight, 300, kHair);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, line);
  // Eyes: tall ovals with a white catch-light.
  for (double x : {196.0, 316.0}) {
    Ellipse(cr, x, 326, detail ? 30 : 38, detail ? 42 : 50);
    SetColor(cr, kEye);
    cairo_fill(cr);
    if (detail) {
      Ellipse(cr, x - 9, 310, 11, 13);
      FillColor(cr, Grey(1));
      Ellipse(cr, x + 10, 344, 5, 5);
      FillColor(cr, Grey(1), 0.85);
    }
  }
  if (!detail) return;
  // Blush and a small smile.
  for (double x : {150.0, 362.0}) {
    Ellipse(cr, x, 372, 26, 14);
    FillColor(cr, kBlush, 0.7);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 240, 390);
  cairo_curve_to(cr, 248, 402, 264, 402, 272, 390);
  StrokeColor(cr, kInk, 8);
  // A sparkle at the badge's corner.
  Star(cr, 404, 108, 56, 18, 4, 0);
  SetColor(cr, kGold);
  cairo_fill_preserve(cr);
  StrokeColor(cr, kInk, 8);
}

void WritePng(const std::filesystem::path& file, int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, size / 512.0, size / 512.0);
  Paint(cr, size >= 32);
  cairo_destroy(cr);
  std::filesystem::create_directories(file.parent_path());
  const cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void WriteAppIcons(const std::string& out, const std::string& id) {
  namespace fs = std::filesystem;
  const fs::path hicolor = fs::path(out) / "icons" / "hicolor";
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
    WritePng(hicolor / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (id + ".png"), size);
  WritePng(fs::path(out) / "app-icon.png", 256);
  const fs::path svg = hicolor / "scalable" / "apps" / (id + ".svg");
  fs::create_directories(svg.parent_path());
  cairo_surface_t* s = cairo_svg_surface_create(svg.c_str(), 512, 512);
  cairo_t* cr = cairo_create(s);
  Paint(cr, true);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  const cairo_status_t st = cairo_surface_status(s);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + svg.string());
}

}  // namespace artgen
