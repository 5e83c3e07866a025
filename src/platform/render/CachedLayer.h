#pragma once
// Marks an object whose subtree is drawn as one layer: the renderer keeps
// the pixels the subtree left on screen and copies them in later frames for
// as long as nothing it draws changes, nor anything drawn below it in the
// frame (a sprite, tint, place, clip, text or decoded picture; an object
// turned on or off; an animation pose; the screen's size). Changed frames
// are drawn as usual, so a subtree that changes every frame (an animation
// playing) costs only a walk of its draw calls. Meant for parts of a scene
// that stay still while the rest moves, such as a character being edited.
// Disabling the component draws the subtree as usual. Only the screen is
// served from pictures: off-screen drawing (thumbnails, captures, exported
// pictures, GIF frames drawn off screen) always draws every part, and a
// CachedLayer inside another one is drawn as part of the outer layer.
#include "platform/scene/Component.h"

namespace tav {

class CachedLayer : public Component {
 public:
  static void Describe(class ComponentInfo&) {}
};

}  // namespace tav
