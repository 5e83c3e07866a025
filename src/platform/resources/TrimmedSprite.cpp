/*
 * Copies the sprite and shrinks the copy's frame to its trimmed rectangle, leaving the shared
 * original unchanged.
 */
#include "platform/resources/TrimmedSprite.h"

#include <memory>

namespace tav {

SpritePtr TrimmedSprite(const SpritePtr& sp) {
  if (!sp || sp->rect.w <= 0 || sp->rect.h <= 0) return sp;
  auto cut = std::make_shared<Sprite>(*sp);
  cut->frame = {0, 0, sp->rect.w, sp->rect.h};
  return cut;
}

}  // namespace tav
