#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/locale/Catalogue.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

namespace {
struct AlignName {
  const char* name;
  TextAlign align;
};
constexpr AlignName kAligns[] = {
    {"upperleft", TextAlign::UpperLeft},       {"uppercenter", TextAlign::UpperCenter},
    {"upperright", TextAlign::UpperRight},     {"middleleft", TextAlign::MiddleLeft},
    {"middlecenter", TextAlign::MiddleCenter}, {"middleright", TextAlign::MiddleRight},
    {"lowerleft", TextAlign::LowerLeft},       {"lowercenter", TextAlign::LowerCenter},
    {"lowerright", TextAlign::LowerRight},
};

// 0 left / bottom, 0.5 centre, 1 right / top.
float HorizontalFactor(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft:
      return 0;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
      return 1;
    default:
      return 0.5f;
  }
}
float VerticalFactor(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::UpperCenter:
    case TextAlign::UpperRight:
      return 1;
    case TextAlign::LowerLeft:
    case TextAlign::LowerCenter:
    case TextAlign::LowerRight:
      return 0;
    default:
      return 0.5f;
  }
}
}  // namespace

bool ParseTextAlign(const std::string& name, TextAlign& out) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& a : kAligns)
    if (lower == a.name) {
      out = a.align;
      return true;
    }
  return false;
}

void Text::Describe(ComponentInfo& d) {
  // A scene's text is English and shows in the user's language.
  d.FieldFn<Text>("text",
                  [](Text& t, const FieldInput& in, std::string&) {
                    t.text = Tr(in.text);
                    return true;
                  })
      .Field("material", &Text::material)
      .Field("fontPath", &Text::fontPath)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("wrap", &Text::wrap)
      .Field("ellipsis", &Text::ellipsis)
      .Field("bold", &Text::bold)
      .Field("outline", &Text::outline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("raycastTarget", &Text::raycastTarget)
      .FieldFn<Text>("alignment", [](Text& t, const FieldInput& in, std::string& err) {
        if (ParseTextAlign(in.text, t.alignment)) return true;
        err = "unknown alignment \"" + in.text + "\"";
        return false;
      });
}

TextStyle Text::style() const {
  TextStyle s;
  s.fontPath = fontPath;
  s.size = fontSize;
  s.color = Shade(color);
  s.align = alignment;
  s.wrap = wrap;
  s.bold = bold;
  if (outline > 0 && outlineColor.a > 0) {
    s.outline = outline;
    s.outlineColor = Shade(outlineColor);
  }
  return s;
}

std::string Text::Elide(const std::string& text, float width, const std::function<float(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  static const std::string kDots = "...";
  // Cut points: every start of a UTF-8 character, searched by halves.
  std::vector<size_t> cuts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  size_t lo = 0, hi = cuts.size();  // cuts[k] for k < lo fit; from hi on they do not
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (measure(text.substr(0, cuts[mid]) + kDots) <= width)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo == 0 ? kDots : text.substr(0, cuts[lo - 1]) + kDots;
}

void Text::Draw(DrawContext& ctx) {
  const Transform& t = transform();
  const Affine world = t.WorldMatrix();
  const TextStyle s = style();
  if (ellipsis && !text.empty() && (elidedFrom_ != text || elidedWidth_ != t.size().x)) {
    elidedFrom_ = text;
    elidedWidth_ = t.size().x;
    elided_ = Elide(text, t.size().x, [&](const std::string& x) { return ctx.MeasureText(x, s, -1).x; });
  }
  const std::string& shown = ellipsis && !text.empty() ? elided_ : text;
  if (!shown.empty()) ctx.DrawText(shown, s, world, t.RectMin(), t.size());
  if (caret_ < 0) return;
  // The caret sits after the measured prefix of a single laid-out line.
  const size_t at = std::min(static_cast<size_t>(caret_), text.size());
  const float full = text.empty() ? 0.0f : ctx.MeasureText(text, s, -1).x;
  const float prefix = at == 0 ? 0.0f : ctx.MeasureText(text.substr(0, at), s, -1).x;
  const Vec2 mn = t.RectMin(), sz = t.size();
  const float lineH = static_cast<float>(fontSize);
  const float x = mn.x + (sz.x - full) * HorizontalFactor(alignment) + prefix;
  const float y = mn.y + (sz.y - lineH) * VerticalFactor(alignment);
  ctx.FillRect(world, {x, y}, {std::max(2.0f, lineH * 0.08f), lineH}, s.color);
}

TAV_REGISTER_COMPONENT(Text)

}  // namespace tav
