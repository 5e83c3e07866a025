/*
 * Turns the given sprites into texture ids, dropping null and textureless ones but keeping their
 * order, for the texture cache's prefetch.
 */
#include "platform/render/Prefetch.h"

#include "platform/render/Renderer.h"

namespace tav {

void PrefetchSprites(const std::vector<SpritePtr>& likelyFirst) {
  Renderer* r = Renderer::Current();
  if (!r) return;
  std::vector<int> ids;
  ids.reserve(likelyFirst.size());
  for (const SpritePtr& s : likelyFirst)
    if (s && s->texture >= 0) ids.push_back(s->texture);
  r->textureCache().Prefetch(ids);
}

}  // namespace tav
