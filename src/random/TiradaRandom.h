#pragma once
// The draws one random character is made of: six chance values for the
// optional categories (an item when the value is 50 or less), the shared
// hair colour, and for every category an index from a source of its own.
// All sources are seeded from the millisecond tick count when drawn (or the
// test seed), so categories drawn within the same millisecond get the same
// index. Drawing a roll ahead of its press changes nothing of what it can
// give, only when its seeds were read.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/TablaCategorias.h"
#include "platform/math/Math.h"

class TiradaRandom {
 public:
  // The categories with a chance value, in the order the values are drawn.
  static constexpr auto kOpcionales = Categorias::kOpcionalesTirada;

  // Draws a roll for `categorias` (what the category table says is not
  // rolled gets no index: "broche", and "sclera", which follows the eyes).
  static TiradaRandom Sortear(const std::vector<std::string>& categorias);

  // Whether the roll gives `cat` an item (if its sprite exists).
  bool ConItem(std::string_view cat) const;
  // The index drawn for `cat` (0 when it was not rolled).
  int Indice(const std::string& cat) const;
  const tav::Color& tinte() const { return tinte_; }

 private:
  std::array<int, kOpcionales.size()> chance_{};
  tav::Color tinte_;
  std::map<std::string, int> indices_;
};
