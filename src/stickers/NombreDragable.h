#pragma once
// The names that tie stickers and labels to their records.
//
// A sticker record is named after its sprite: a folder prefix ("broche" or
// "extra"), optionally "Compra" for the premium sheet, "_" and a decimal
// index ("broche_3", "brocheCompra_3"). A label record carries its object's
// name, which contains "textoDrag". Item buttons are named the same way as
// sprites (category + aux + "_" + index).
#include <optional>
#include <string>
#include <string_view>

namespace stickers {

inline constexpr std::string_view kTagDragable = "dragable";
// Marks a label object when it is recorded ("texto") and a label record when
// it is rebuilt ("textoDrag").
inline constexpr std::string_view kMarcaLetra = "texto";
inline constexpr std::string_view kMarcaRegistroLetra = "textoDrag";

// The decimal index after the first `prefijo` characters of `nombre` (the
// "_" included in the prefix length): nullopt unless the rest is all digits
// and fits an int.
std::optional<int> IndiceTrasPrefijo(std::string_view nombre, size_t prefijo);

struct NombreSticker {
  std::string carpeta;  // "broche" or "extra"
  std::string tema;     // carpeta + "Compra" for the premium sheet
  int indice = 0;
};

// Reads a sticker record's name. The folder is "broche" when the name
// contains it, "extra" otherwise; nullopt when the name is not exactly
// folder [+ "Compra"] + "_" + index.
std::optional<NombreSticker> LeerNombreSticker(std::string_view nombre);

// The font name of a resource path: "fuentes/pixel" -> "pixel".
std::string NombreFuente(std::string_view fontPath);

}  // namespace stickers
