// Cached layers (CachedLayer objects) in DrawScene.
//
// A layer is first probed: its subtree's draw calls run with nothing drawn,
// adding themselves to the frame's trace and their screen boxes to the
// probe. The trace then holds every call of the frame so far, the layer's
// included: under an equal trace the layer's box on screen ends up with
// equal pixels, whatever lies below it. If the layer's picture was taken
// under that trace over that box, it is copied in (an opaque copy of the
// very pixels drawing gave); otherwise the subtree is drawn as usual and
// the picture may be taken (LayerCache). Probing also keeps the sprites,
// scaled copies and stand-ins of the layer in use, as drawing would, so a
// later change does not find them released.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/PixelMath.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace tav {
namespace {
// Pixels around every box: rotated and scaled copies may touch a pixel or
// so beyond their exact quad.
constexpr int kPad = 2;
}  // namespace

void Renderer::ProbeBox(float x0, float y0, float x1, float y1) {
  int ix0 = FloorPx(x0) - kPad, iy0 = FloorPx(y0) - kPad;
  int ix1 = CeilPx(x1) + kPad, iy1 = CeilPx(y1) + kPad;
  if (!clips_.empty()) {
    const Clip& c = clips_.back();
    ix0 = std::max(ix0, c.x0);
    iy0 = std::max(iy0, c.y0);
    ix1 = std::min(ix1, c.x1);
    iy1 = std::min(iy1, c.y1);
  }
  if (ix1 <= ix0 || iy1 <= iy0) return;
  Probe& p = *probe_;
  if (p.x1 <= p.x0 || p.y1 <= p.y0) {
    p.x0 = ix0, p.y0 = iy0, p.x1 = ix1, p.y1 = iy1;
    return;
  }
  p.x0 = std::min(p.x0, ix0), p.y0 = std::min(p.y0, iy0);
  p.x1 = std::max(p.x1, ix1), p.y1 = std::max(p.y1, iy1);
}

void Renderer::ProbeQuad(const ScreenQuad& q) {
  const float xs[4] = {q.tlx, q.tlx + q.e1x, q.tlx + q.e2x, q.tlx + q.e1x + q.e2x};
  const float ys[4] = {q.tly, q.tly + q.e1y, q.tly + q.e2y, q.tly + q.e1y + q.e2y};
  ProbeBox(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
           *std::max_element(ys, ys + 4));
}

void Renderer::DrawLayer(GameObject& go) {
  ++layerDepth_;
  const DrawHash before = trace_;
  Probe probe;
  probe_ = &probe;
  DrawObject(go, *this);
  probe_ = nullptr;
  const uint64_t key = trace_.hash;

  LayerCache::Box box{probe.x0, probe.y0, probe.x1 - probe.x0, probe.y1 - probe.y0};
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) == 0) {
    const int x1 = std::min(box.x + box.w, ow), y1 = std::min(box.y + box.h, oh);
    box.x = std::max(box.x, 0);
    box.y = std::max(box.y, 0);
    box.w = x1 - box.x;
    box.h = y1 - box.y;
  }
  if (box.empty()) box = {};
  if (!probe.missing && !box.empty() && layers_.Restore(&go, key, box)) {
    ++stats_.cachedLayers;
    ++stats_.quads;
  } else {
    trace_ = before;  // drawing traces the same calls again
    DrawObject(go, *this);
    layers_.Drawn(&go, key, box, !incomplete_ && !probe.missing && trace_.hash == key);
  }
  --layerDepth_;
}

}  // namespace tav
