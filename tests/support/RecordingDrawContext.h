#pragma once
// A DrawContext that keeps every call, so graphics can be tested without a
// renderer. Text measures as 0.5 × font size per byte, one line high.
#include <string>
#include <vector>

#include "platform/draw/DrawContext.h"

namespace tav::test {

class RecordingDrawContext : public DrawContext {
 public:
  struct Call {
    enum Kind { Sprite, Rect, Text, PushClip, PopClip } kind;
    std::string what;  // sprite name or text
    Affine world;
    Vec2 min, size;
    Color color;
    float fill = 1;
  };

  void DrawSprite(const tav::Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                  float fillAmount) override {
    calls.push_back({Call::Sprite, sprite.name, world, rectMin, rectSize, tint, fillAmount});
  }
  void FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) override {
    calls.push_back({Call::Rect, "", world, rectMin, rectSize, color, 1});
  }
  void DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                Vec2 rectSize) override {
    calls.push_back({Call::Text, text, world, rectMin, rectSize, style.color, 1});
  }
  Vec2 MeasureText(const std::string& text, const TextStyle& style, float) override {
    return {0.5f * static_cast<float>(style.size) * static_cast<float>(text.size()), static_cast<float>(style.size)};
  }
  void PushClip(Vec2 mn, Vec2 mx) override { calls.push_back({Call::PushClip, "", {}, mn, mx - mn, {}, 1}); }
  void PopClip() override { calls.push_back({Call::PopClip, "", {}, {}, {}, {}, 1}); }

  std::vector<Call> calls;
};

}  // namespace tav::test
