#include "media/CuadroCaptura.h"

#include <algorithm>
#include <cmath>

namespace media {

CuadroCaptura CalcularCuadroCaptura(int W, int H) {
  const float w = static_cast<float>(W), h = static_cast<float>(H);
  const float kx = w / 1080.0f;
  const float ky = h / 1920.0f;
  const float size = 1024.0f * kx;
  const float y = 290.0f * ky + (h - 1024.0f * ky) * 0.5f;
  const float x = (w - size) * 0.5f;
  const float over = y + size - h;
  const float cut = over > 0 ? over : 0.0f;
  CuadroCaptura c;
  c.x = x;
  c.y = y;
  c.ancho = size;
  c.alto = size - cut;
  // nearbyint rounds in the default mode: to nearest, halves to even.
  c.texAncho = static_cast<int>(std::nearbyint(c.ancho));
  c.texAlto = static_cast<int>(std::nearbyint(c.alto));
  c.px = std::clamp(static_cast<int>(std::nearbyint(x)), 0, std::max(0, W - c.texAncho));
  c.py = std::clamp(static_cast<int>(std::nearbyint(y)), 0, std::max(0, H - c.texAlto));
  return c;
}

}  // namespace media
