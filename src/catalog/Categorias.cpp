/*
 * Builds and takes apart the sprite names and resource paths that are derived from a category key.
 */
#include "catalog/Categorias.h"

#include <charconv>

namespace Categorias {

std::string QuitarCompra(std::string_view s) {
  std::string out(s);
  // Each search restarts at the beginning, so a "Compra" formed by a removal goes too:
  // "ComComprapra" ends up empty.
  for (size_t p; (p = out.find(kCompra)) != std::string::npos;) out.erase(p, kCompra.size());
  return out;
}

std::string NombreSprite(std::string_view key, bool premium, int index) {
  std::string n(key);
  if (premium) n += kCompra;
  n += "_";
  n += std::to_string(index);
  return n;
}

std::string RutaConjunto(std::string_view key, bool premium) {
  std::string k(key);
  return "Sprites/" + k + "/" + k + (premium ? std::string(kCompra) : std::string());
}

std::optional<int> LeerIndice(std::string_view name, size_t prefixLength) {
  if (name.size() <= prefixLength) return std::nullopt;
  std::string_view digits = name.substr(prefixLength);
  int v = 0;
  auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // "12a" stops early, "-1" is negative and an overflowing number sets ec; all three give nullopt.
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || v < 0) return std::nullopt;
  return v;
}

}  // namespace Categorias
