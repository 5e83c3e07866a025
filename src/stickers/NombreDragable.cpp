/*
 * Reads record names by rebuilding the expected prefix and comparing, so a name is accepted when
 * its start matches and digits alone follow.
 */
#include "stickers/NombreDragable.h"

#include <charconv>

namespace stickers {

std::optional<int> IndiceTrasPrefijo(std::string_view nombre, size_t prefijo) {
  if (prefijo >= nombre.size()) return std::nullopt;
  std::string_view resto = nombre.substr(prefijo);
  // from_chars would take a leading minus sign, so "broche_-1" has to be turned away here.
  for (char c : resto)
    if (c < '0' || c > '9') return std::nullopt;
  int valor = 0;
  auto [ptr, ec] = std::from_chars(resto.data(), resto.data() + resto.size(), valor);
  if (ec != std::errc() || ptr != resto.data() + resto.size()) return std::nullopt;
  return valor;
}

std::optional<NombreSticker> LeerNombreSticker(std::string_view nombre) {
  NombreSticker n;
  n.carpeta = nombre.find("broche") != std::string_view::npos ? "broche" : "extra";
  const bool compra = nombre.find("Compra") != std::string_view::npos;
  n.tema = n.carpeta + (compra ? "Compra" : "");
  const std::string prefijo = n.tema + "_";
  // The searches above match anywhere in the name; this comparison fixes the position, so
  // "mibroche_3" fails for lack of "broche_" at its start.
  if (nombre.substr(0, prefijo.size()) != prefijo) return std::nullopt;
  auto indice = IndiceTrasPrefijo(nombre, prefijo.size());
  if (!indice) return std::nullopt;
  n.indice = *indice;
  return n;
}

std::string NombreFuente(std::string_view fontPath) {
  size_t slash = fontPath.find_last_of('/');
  return std::string(slash == std::string_view::npos ? fontPath : fontPath.substr(slash + 1));
}

}  // namespace stickers
