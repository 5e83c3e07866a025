#pragma once
// Keeps a sticker or label where the user can see and reach it. The
// character field "campoPersonaje" masks the sticker layer, so an object
// whose position (its pivot) lies outside the field's rectangle would be
// drawn nowhere, yet a sticker's collider would still take touches over the
// panels around the field. Called when a touch ends.
#include "platform/scene/Transform.h"

namespace stickers {

// When the object's position lies outside the field's rectangle, moves it
// to the nearest position at which its whole picture (a sprite's frame, or
// else its own rectangle) is inside the field, and sets its local z to -1
// (in front of the character). Returns whether it moved. An object whose
// position is inside the field is left exactly as it is; without a
// "campoPersonaje" in the scene nothing happens (false).
bool VolverAlCampo(tav::Transform& t);

}  // namespace stickers
