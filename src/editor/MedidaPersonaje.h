#pragma once
// The rectangle a character covers on the canvas: the opaque part of every
// shown slot picture (a sprite's trimmed rectangle inside its frame) and the
// rectangle of every shown sticker and label. Slots are measured at rest:
// their place, turn and flip count, the scale and pivot that animations
// pulse (wing beats, blinks) do not, so the rectangle holds still between
// edits. World (canvas) units, origin lower-left, y up.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace tav {
class GameObject;
}

struct RectoMundo {
  tav::Vec2 min{0, 0}, max{0, 0};
  bool vacio = true;
  void Incluir(tav::Vec2 p);
};

// `personaje` holds the slots as direct children; slots named in `sinMedir`
// (the background) are left out. `stickers` (may be null) holds the stickers
// and labels as direct children.
RectoMundo MedirPersonaje(const tav::GameObject* personaje, const std::vector<std::string>& sinMedir,
                          const tav::GameObject* stickers);
