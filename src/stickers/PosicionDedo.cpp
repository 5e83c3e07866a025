/*
 * Turns a touch into a world point through the main camera, dropping the depth the camera returns.
 */
#include "stickers/PosicionDedo.h"

#include "platform/render/Camera.h"

namespace stickers {

std::optional<tav::Vec2> PosicionDedo(const tav::Touch& touch) {
  tav::Camera* cam = tav::Camera::main();
  if (!cam) return std::nullopt;
  tav::Vec3 w = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  return tav::Vec2{w.x, w.y};
}

}  // namespace stickers
