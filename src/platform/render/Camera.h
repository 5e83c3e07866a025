#pragma once
// The camera that shows the canvas. It is orthographic and fixed to the
// letterboxed reference canvas (see Screen): world x, y are canvas units, the
// camera sits at z = kNearZ looking along +z. Screen points are screen pixels
// with the origin at the top-left corner, y down (as Input reports them).
//
// Camera::main() is the first enabled camera of an active object tagged
// "MainCamera", else the first enabled camera of an active object, in scene
// order; nullptr when the scene has none. Its background colour fills the
// canvas area before anything is drawn; its letterbox pattern (when set) is
// tiled over the bars beside or above and below the canvas, so a window of
// another shape shows the app's pattern there instead of a plain colour.
// Main thread only.
#include "platform/math/Math.h"
#include "platform/math/Ray.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"

namespace tav {

class Camera : public Component {
 public:
  static constexpr float kNearZ = -1000.0f;
  static void Describe(ComponentInfo& d);
  static Camera* main();

  // (x, y) screen pixels, z the distance in front of the camera; returns the
  // world point (canvas units, z = kNearZ + screen.z).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // World point to screen pixels; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The ray through a screen point: from the camera plane along +z.
  Ray ScreenPointToRay(Vec2 screen) const;

  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  bool clearCanvas = true;     // fill the canvas area with backgroundColor
  SpritePtr letterboxPattern;  // tiled over the letterbox bars (nullptr: plain colour)
  float letterboxTile = 160;   // side of one tile, canvas units
};

}  // namespace tav
