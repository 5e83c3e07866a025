#include "platform/ui/Image.h"

#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"

namespace tav {

void Image::Describe(ComponentInfo& d) {
  d.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillAmount", &Image::fillAmount)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("material", &Image::material)
      .Field("variant", &Image::variant)
      .FieldFn<Image>("type", [](Image& img, const FieldInput& in, std::string& err) {
        if (in.text == "simple" || in.text == "Simple")
          img.type = Type::Simple;
        else if (in.text == "filled" || in.text == "Filled")
          img.type = Type::Filled;
        else {
          err = "type must be simple or filled, not \"" + in.text + "\"";
          return false;
        }
        return true;
      });
}

void Image::DrawRect(Vec2& min, Vec2& size) const {
  const Transform& t = transform();
  min = t.RectMin();
  size = t.size();
  if (!preserveAspect || !sprite || sprite->frame.w <= 0 || sprite->frame.h <= 0) return;
  float ratio = static_cast<float>(sprite->frame.w) / static_cast<float>(sprite->frame.h);
  Vec2 fit = size;
  if (size.x / size.y > ratio)
    fit.x = size.y * ratio;
  else
    fit.y = size.x / ratio;
  min = min + (size - fit) * 0.5f;
  size = fit;
}

const Sprite* Image::drawnSprite() const {
  if (!sprite || variant.empty()) return sprite.get();
  if (variantOf_ != sprite.get() || variantName_ != variant) {
    variantOf_ = sprite.get();
    variantName_ = variant;
    variantSprite_ = Resources::LoadVariant(*sprite, variant);
  }
  return variantSprite_ ? variantSprite_.get() : sprite.get();
}

void Image::Draw(DrawContext& ctx) {
  Vec2 min, size;
  DrawRect(min, size);
  const Affine world = transform().WorldMatrix();
  const float fill = type == Type::Filled ? Clamp01(fillAmount) : 1.0f;
  if (const Sprite* shown = drawnSprite()) {
    ctx.DrawSprite(*shown, world, min, size, drawnColor(), fill);
  } else {
    ctx.FillRect(world, min, {size.x * fill, size.y}, drawnColor());
  }
}

TAV_REGISTER_COMPONENT(Image)

}  // namespace tav
