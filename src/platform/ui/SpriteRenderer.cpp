#include "platform/ui/SpriteRenderer.h"

#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

void SpriteRenderer::Describe(ComponentInfo& d) {
  d.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("material", &SpriteRenderer::material);
}

Vec2 SpriteRenderer::boundsSize() const {
  if (!sprite) return {};
  return {static_cast<float>(sprite->frame.w), static_cast<float>(sprite->frame.h)};
}

Vec2 SpriteRenderer::boundsMin() const { return boundsSize() * -0.5f; }

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (!sprite) return;
  ctx.DrawSprite(*sprite, transform().WorldMatrix(), boundsMin(), boundsSize(), Shade(color));
}

TAV_REGISTER_COMPONENT(SpriteRenderer)

}  // namespace tav
