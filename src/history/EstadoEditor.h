#pragma once
// A snapshot of everything the user shaped in the editor: every slot's
// sprite, tint, rotation and local position, the stickers and labels, and
// the biography fields of the working record. Snapshots are cheap (sprites
// are shared, not copied) and are what undo, redo and autosave work from.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Personaje.h"
#include "platform/math/Math.h"
#include "platform/resources/Resources.h"

class EscenaEditor;

namespace historia {

struct EstadoSlot {
  std::string_view key;  // one of the static category keys
  tav::SpritePtr sprite;
  tav::Color color;
  tav::Quat rotation;
  tav::Vec3 position;
};
// Same picture, tint, rotation and position. Sprites compare by name, except
// pictures taken from the gallery, which all share one name and compare by
// identity.
bool operator==(const EstadoSlot& a, const EstadoSlot& b);

// A sticker or label as the saved record keeps it.
struct EstadoSticker {
  std::string name;  // the label's object name; the sticker's sprite name
  float x = 0, y = 0;
  bool letra = false;
  std::string texto, fuente;
  int tamano = 0;
  float escala = 1, rotacion = 0;
  std::optional<tav::Color> color;  // a label's own text colour
  bool operator==(const EstadoSticker&) const = default;
};

struct Bio {
  std::optional<std::string> name, edad, gustos, disgustos, resumen;
  bool operator==(const Bio&) const = default;
};

struct EstadoEditor {
  std::vector<EstadoSlot> slots;  // every slot key found in the scene, fixed order
  std::vector<EstadoSticker> stickers;
  Bio bio;
};

// Every slot key the editor scene has: the slot list, then the slots that
// are not in it (clothes, tail, held object, extra, pet).
const std::vector<std::string_view>& ClavesSlots();

// Reads the scene and the working record. Slots missing from the scene are
// left out.
EstadoEditor Capturar(const EscenaEditor& cj);
// Puts slots back exactly (sprite, tint, rotation, position); entries whose
// slot is gone are skipped.
void AplicarSlots(EscenaEditor& cj, const std::vector<EstadoSlot>& slots);
// Replaces the scene's stickers and labels with these.
void AplicarStickers(EscenaEditor& cj, const std::vector<EstadoSticker>& stickers);
void AplicarBio(EscenaEditor& cj, const Bio& bio);

// The state as a character record (every slot, stickers, biography), the
// form in which the store keeps characters.
Personaje ComoPersonaje(const EstadoEditor& e);
// The state a record describes, read against the scene's current state:
// entries name slots by key and sprites by name; unknown slots and sprites
// that cannot be found are skipped with a log line (the current one stays).
EstadoEditor DesdePersonaje(const EscenaEditor& cj, const Personaje& p, const EstadoEditor& actual);

// The sprite a record names for a slot ("mascara", "key_3", "keyCompra_3"),
// or nullptr when the library has no such sprite.
tav::SpritePtr SpriteDeNombre(const EscenaEditor& cj, std::string_view key, const std::string& nombre);

}  // namespace historia
