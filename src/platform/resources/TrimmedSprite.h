#pragma once
// A sprite cut to its drawn pixels: the same picture with its untrimmed
// frame dropped, so a small part (a mouth, an earring) fills a button or a
// showcase instead of being a speck in the middle of its full-size frame.
// Returns `sp` itself when it has no trimmed rectangle.
#include "platform/resources/Resources.h"

namespace tav {

SpritePtr TrimmedSprite(const SpritePtr& sp);

}  // namespace tav
