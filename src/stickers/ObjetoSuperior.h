#pragma once
// Which sticker or label one touch grabs: the top-most one under the finger.
// Stickers (hit by their 2D collider) and labels (hit by their rectangle)
// share the sticker layer, where a later child is drawn over an earlier one,
// so the last child under the point wins. nullptr when none lies under it.
#include "platform/math/Math.h"

namespace tav {
class GameObject;
}

namespace stickers {

tav::GameObject* ObjetoSuperior(tav::Vec2 dedo);

}  // namespace stickers
