#pragma once
// Sprites likely to be drawn soon, decoded in the background by the current
// renderer before any frame asks for them (TextureCache::Prefetch: behind
// every decode a frame needs, within the memory budget). Most likely first.
// Does nothing without a renderer. Main thread only.
#include <vector>

#include "platform/resources/Resources.h"

namespace tav {

void PrefetchSprites(const std::vector<SpritePtr>& likelyFirst);

}  // namespace tav
