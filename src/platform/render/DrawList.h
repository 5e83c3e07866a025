#pragma once
// What a frame draws, item by item, in drawing order: a hash of each draw
// call's arguments (with the clip it is drawn under) and the screen pixels
// it can touch. Recorded by walking the scene with this as the DrawContext
// (Renderer::Walk); nothing is drawn.
//
// Two lists of the same screen tell which pixels can differ between their
// pictures (Damage): only items that are not the same in both can change a
// pixel, and only inside their boxes. A window redraws just that region.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/DrawContext.h"

namespace tav {

// Screen pixels [x0, x1) × [y0, y1), y down.
struct ScreenBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // The smallest box holding both (an empty box adds nothing).
  void Add(const ScreenBox& o);
  ScreenBox Intersect(const ScreenBox& o) const;
  int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
  bool operator==(const ScreenBox&) const = default;
};

class DrawList : public DrawContext {
 public:
  struct Item {
    uint64_t hash;
    ScreenBox box;  // within the clip it is drawn under
  };

  // measure answers MeasureText (texts' boxes depend on their laid-out size).
  explicit DrawList(DrawContext& measure) : measure_(measure) {}

  // Starts a new frame on a screen of w × h pixels. `header` stands for
  // everything drawn outside the items (letterbox and canvas backgrounds):
  // lists with different headers or sizes differ everywhere.
  void Begin(int w, int h, uint64_t header);
  const std::vector<Item>& items() const { return items_; }
  ScreenBox screen() const { return {0, 0, w_, h_}; }
  // A hash of the header and every item: equal signatures, equal pictures.
  uint64_t signature() const;

  // The pixels whose colour may differ between the pictures of `before`
  // and `after`: the union of the boxes, in either list, of the items
  // between their common first and last items. The whole screen when the
  // screens or headers differ; empty when the lists are the same.
  static ScreenBox Damage(const DrawList& before, const DrawList& after);

  // ---- DrawContext
  void DrawSprite(const Sprite& sprite, const Affine& world, Vec2 rectMin, Vec2 rectSize, Color tint,
                  float fillAmount = 1.0f) override;
  void FillRect(const Affine& world, Vec2 rectMin, Vec2 rectSize, Color color) override;
  void DrawText(const std::string& text, const TextStyle& style, const Affine& world, Vec2 rectMin,
                Vec2 rectSize) override;
  Vec2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) override;
  void PushClip(Vec2 worldMin, Vec2 worldMax) override;
  void PopClip() override;

 private:
  class Hasher;
  void Push(uint64_t hash, const Affine& world, Vec2 mn, Vec2 sz, float marginX = 0, float marginY = 0);

  DrawContext& measure_;
  int w_ = 0, h_ = 0;
  uint64_t header_ = 0;
  std::vector<Item> items_;
  std::vector<ScreenBox> clips_;
};

}  // namespace tav
