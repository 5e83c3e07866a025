#pragma once
// A UI text: draws its string into its object's rectangle through the
// DrawContext (font, size, colour, alignment, wrapping).
//
// Scene fields: text, fontPath (resource path, e.g. "fuentes/pixel"),
// fontSize, color, alignment (UpperLeft … LowerRight), wrap, bold,
// raycastTarget, outline (width in local units, 0: none) and outlineColor:
// an outlined text is drawn over copies of itself in the outline colour,
// shifted that far all round, so it reads on any background.
//
// ellipsis: a text wider than its rectangle is cut at a character and ends
// in "..." (one line; for texts with wrap off), so it never runs out of its
// row.
//
// An input field that owns this text shows its caret here (SetCaret).
#include <functional>
#include <string>

#include "platform/draw/Graphic.h"

namespace tav {

class ComponentInfo;

// "UpperLeft", "MiddleCenter", … (case-insensitive); false when unknown.
bool ParseTextAlign(const std::string& name, TextAlign& out);

class Text : public Graphic {
 public:
  static void Describe(ComponentInfo& d);

  void Draw(DrawContext& ctx) override;
  TextStyle style() const;

  // Caret after byte `index` of the text, drawn as a thin bar; -1 hides it.
  void SetCaret(int index) { caret_ = index; }
  int caret() const { return caret_; }

  std::string text;
  std::string fontPath = "fuentes/arial";
  int fontSize = 30;
  Color color = Color::Black();
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  float outline = 0;
  Color outlineColor = Color::White();
  bool ellipsis = false;

  // The longest start of `text` (whole UTF-8 characters) that, followed by
  // "...", measures at most `width`; `text` itself when it fits.
  static std::string Elide(const std::string& text, float width,
                           const std::function<float(const std::string&)>& measure);

 private:
  int caret_ = -1;
  // The last cut text, for the text and width it was made for.
  std::string elidedFrom_, elided_;
  float elidedWidth_ = -1;
};

}  // namespace tav
