#pragma once
// What graphic components draw through. The renderer implements it; the UI
// and scene components never see SDL. All coordinates are world (canvas)
// units: reference pixels, origin at the lower-left corner, y up.
#include <string>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"

namespace tav {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  std::string fontPath = "fuentes/arial";  // resource path of the font
  int size = 30;                           // reference pixels
  Color color = Color::Black();
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  // Copies of the text in outlineColor drawn under it, shifted this far
  // (local units) in eight directions; 0: none.
  float outline = 0;
  Color outlineColor = Color::White();
  bool outlined() const { return outline > 0 && outlineColor.a > 0; }
};

class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // Draws `sprite` so that its untrimmed frame fills the local rectangle
  // [rectMin, rectMin + rectSize] transformed by `world`. Tint multiplies the
  // pixels (channels above 1 count as 1). fillAmount < 1 draws only the
  // left part of the rectangle (horizontal fill, progress bars).
  virtual void DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                          float fillAmount = 1.0f) = 0;
  // A solid rectangle in local space (rounded corners optional).
  virtual void FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) = 0;
  virtual void DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                        Vec2 rectSize) = 0;
  // Size of the text in reference pixels when laid out at wrapWidth (<= 0: one line).
  virtual Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) = 0;
  // Clipping to a world-space axis-aligned rectangle (nested clips intersect).
  virtual void PushClip(Vec2 worldMin, Vec2 worldMax) = 0;
  virtual void PopClip() = 0;
};

}  // namespace tav
