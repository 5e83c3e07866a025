/*
 * Maps category keys to the English names shown to the user through one fixed table, searched from
 * top to bottom.
 */
#include "catalog/NombresCategorias.h"

#include <array>
#include <utility>

namespace Categorias {

std::string NombreVisible(std::string_view key) {
  // The array size is written out, so a new row needs the number raised as well.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 31> kNombres = {{
      {"cabelloFrente", "Front hair"}, {"cabelloAtras", "Back hair"}, {"colitas", "Pigtails"},
      {"ojos", "Eyes"},                {"cejas", "Eyebrows"},         {"boca", "Mouth"},
      {"nariz", "Nose"},               {"cachetes", "Cheeks"},        {"piel", "Skin"},
      {"orejas", "Ears"},              {"camiseta", "Top"},           {"vestido", "Dress"},
      {"sueter", "Sweater"},           {"pantalones", "Trousers"},    {"calcetines", "Socks"},
      {"zapatos", "Shoes"},            {"guantes", "Gloves"},         {"manos", "Wrist wear"},
      {"gorro", "Hat"},                {"lentes", "Glasses"},         {"collar", "Necklace"},
      {"adorno", "Hair ornament"},     {"cuernos", "Horns"},          {"alas", "Wings"},
      {"cola", "Tail"},                {"sostener", "Held item"},     {"extra", "Extras"},
      {"animal", "Pet"},               {"fondo", "Background"},       {"broche", "Stickers"},
      {"letras", "Text labels"},
  }};
  // The match is exact: "gorro" gives "Hat", while "gorroCompra" fits no row.
  for (const auto& [k, nombre] : kNombres)
    if (k == key) return std::string(nombre);
  // Keys such as "sclera" and "pupila" have no row and come back unchanged.
  return std::string(key);
}

}  // namespace Categorias
