#include "media/CuadroCaptura.h"

#include <algorithm>
#include <cmath>

namespace media {

namespace {

CuadroCaptura Calcular(float w, float h) {
  const float kx = w / 1080.0f;
  const float ky = h / 1920.0f;
  const float size = 1024.0f * kx;
  const float y = 290.0f * ky + (h - 1024.0f * ky) * 0.5f;
  const float x = (w - size) * 0.5f;
  // On a wide area the square passes the top edge and only its height is cut: at 1920 × 1080, y is
  // 415.125 and size about 1820.4, so alto becomes 664.875 and texAlto 665.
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
  return c;
}

void Origen(CuadroCaptura& c, int W, int H) {
  // The inner max keeps the upper bound from falling below 0 when the picture is larger than the
  // screen; std::clamp is undefined for reversed bounds.
  c.px = std::clamp(static_cast<int>(std::nearbyint(c.x)), 0, std::max(0, W - c.texAncho));
  c.py = std::clamp(static_cast<int>(std::nearbyint(c.y)), 0, std::max(0, H - c.texAlto));
}

}  // namespace

CuadroCaptura CalcularCuadroCaptura(int W, int H) {
  CuadroCaptura c = Calcular(static_cast<float>(W), static_cast<float>(H));
  Origen(c, W, H);
  return c;
}

CuadroCaptura CuadroCapturaEnLienzo(int W, int H, float canvasScale, float offsetX, float offsetY) {
  const float cw = 1080.0f * canvasScale, ch = 1920.0f * canvasScale;
  // Only a canvas that fills the whole screen may use the screen's own
  // formula: on a screen taller than 9:16 shown without bars the canvas
  // starts at the top-left corner too, but ends above the screen's foot.
  if (offsetX < 0.5f && offsetY < 0.5f && std::fabs(ch - static_cast<float>(H)) < 0.5f)
    return CalcularCuadroCaptura(W, H);
  CuadroCaptura c = Calcular(cw, ch);
  c.x += offsetX;
  c.y += static_cast<float>(H) - (offsetY + ch);  // the canvas's lower edge, counted from the bottom
  Origen(c, W, H);
  return c;
}

}  // namespace media
