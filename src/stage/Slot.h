#pragma once
// Reading and writing a slot's state (sprite, tint, flip, position). A slot
// is the scene object named by a category key; its picture is its Image.
#include <string>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace Slot {

// The flip rotation: a half turn about y. A slot is flipped exactly when its
// rotation's y component is -1.
inline constexpr tav::Quat kGirado{0, -1, 0, 0};

// The slot of `key`: first looked up under `campo` (the character field,
// inactive objects included), then anywhere in the scene. nullptr with a
// diagnostic line when the scene has no such object.
tav::GameObject* Buscar(const std::string& key, tav::GameObject* campo = nullptr);
// The slot of the open category (the "panel"-tagged object's name without
// its first five characters, "PANEL"), or nullptr when no category is open.
tav::GameObject* DeCategoriaAbierta(tav::GameObject* campo = nullptr);

tav::SpritePtr Sprite(tav::GameObject* slot);
// The sprite's name, or "" when the slot shows no sprite.
std::string SpriteName(tav::GameObject* slot);
inline constexpr const char* kBlancos = "sclera";
// Shows `sprite` (nullptr: no sprite at all). Setting the eye whites
// ("sclera") also decides whether its sibling "pupila" is drawn: pupils show
// only over whites that have pixels, so a closed eye (an empty sclera
// picture) shows none. The pupil keeps its sprite, hidden.
void SetSprite(tav::GameObject* slot, tav::SpritePtr sprite);
tav::Color Color(tav::GameObject* slot);
void SetColor(tav::GameObject* slot, tav::Color c);
bool Girado(tav::GameObject* slot);

}  // namespace Slot
