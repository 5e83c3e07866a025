#pragma once
// Where a new sticker or label goes: into free space near the character
// rather than on the face or over the ones already placed. Spots beside the
// head and body (stickers) or above and below the character (labels, which
// are wide) are tried in a fixed order; the first whose box lies inside the
// character field, off the face and clear of every other sticker and label
// wins. When none is clear, the spot covering the least of the others does.
#include <vector>

#include "platform/math/Math.h"

namespace tav {
class GameObject;
}

namespace stickers {

// An axis-aligned box in world units.
struct Caja {
  tav::Vec2 min, max;
  float Solape(const Caja& o) const;  // area shared with o, 0 when apart
};

// The world box of what a sticker or label shows (a sticker's picture, a
// label's rectangle), turned and scaled as it is.
Caja CajaDe(const tav::GameObject& go);

// Moves `nuevo`, a child of the sticker layer `capa`, to the first free spot
// (positions in `capa`'s local space; its local z is kept). A spot must also
// stay clear of `evitar`, world boxes of controls over the field (the
// labels' delete switch), which count as the face does.
void ColocarEnLugarLibre(tav::GameObject& nuevo, const tav::GameObject& capa, const std::vector<Caja>& evitar = {});

// The spots tried, in order, in the sticker layer's local space (its origin
// is the centre of the 1024-unit character field).
const std::vector<tav::Vec2>& LugaresSticker();
const std::vector<tav::Vec2>& LugaresEtiqueta();

}  // namespace stickers
