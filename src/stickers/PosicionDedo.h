#pragma once
// Where a touch lies in the world: its screen position through the main
// camera (screen z 0), reduced to x and y. nullopt when the scene has no
// main camera (nothing can be dragged then).
#include <optional>

#include "platform/input/core/Input.h"
#include "platform/math/Math.h"

namespace stickers {

std::optional<tav::Vec2> PosicionDedo(const tav::Touch& touch);

}  // namespace stickers
