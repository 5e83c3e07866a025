#pragma once
// The category keys and the sprite naming every part of the editor relies
// on. A key names a slot, its resource folder, the prefix of its sprites,
// buttons and items, and the Categoria of its record entry.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "catalog/TablaCategorias.h"

namespace Categorias {

// The slot list kSlots, the catalogue's categories kCatalogo and the
// further wearables kOtrosSlots come from the category table.

// Colourable categories; membership is a substring test.
inline constexpr std::string_view kItemsColor = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_ojos_cejas";
// Categories without a start position (cannot be moved); substring test.
inline constexpr std::string_view kItemsNoP = "letras_broche_fondo";

inline constexpr std::string_view kNone = "mascara";
inline constexpr std::string_view kCompra = "Compra";

// Whether `key` names a slot of the editor scene (the slot list or the
// further slots), exactly.
inline bool EsClaveDeSlot(std::string_view key) {
  for (auto k : kSlots)
    if (k == key) return true;
  for (auto k : kOtrosSlots)
    if (k == key) return true;
  return false;
}

inline bool EsColoreable(std::string_view key) { return kItemsColor.find(key) != std::string_view::npos; }
inline bool SinPosicion(std::string_view key) { return kItemsNoP.find(key) != std::string_view::npos; }

// "cabelloFrenteCompra" -> "cabelloFrente": every "Compra" removed.
std::string QuitarCompra(std::string_view s);
// Sprite name of index i: key + ("Compra" if premium) + "_" + i.
std::string NombreSprite(std::string_view key, bool premium, int index);
// Resource path of a set ("Sprites/c/c" or "Sprites/c/cCompra").
std::string RutaConjunto(std::string_view key, bool premium);
// Reads the decimal index after the first `prefixLength` characters of
// `name` (key, variant and "_"). nullopt when that text is not a plain
// decimal integer (the caller logs and leaves the slot alone).
std::optional<int> LeerIndice(std::string_view name, size_t prefixLength);

}  // namespace Categorias
