#pragma once
// CatalogoCompra: the rules of the premium item catalogue — which categories
// have premium items and in what order, their prices, which items are
// available from the start, generating the catalogue from the premium
// sprite sets of the resource folder, and the editor's start-up split into
// owned and locked items. Stateless; the stored catalogue itself is
// ManejadorDatos's (key "itemsCompra").
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "catalog/ItemIndividual.h"

class CatalogoCompra {
 public:
  // The catalogue's categories, in generation order.
  static const std::array<std::string_view, 18>& Categorias();
  // 100 coins for "gorro" and "camiseta", 200 for every other category.
  static int32_t Precio(std::string_view categoria);
  // True for the 207 items of the start table (e.g. "gorro" 0..59).
  static bool DisponibleDesdeInicio(std::string_view categoria, int32_t indice);

  // One item per sprite of every set "Sprites/<c>/<c>Compra", category by
  // category in Categorias() order, indices ascending. A missing or empty set
  // contributes nothing. Reads tav::Resources; main thread only.
  static std::vector<ItemIndividual> Generar();

  // The editor's start-up split: each item, in catalogue order, goes to
  // `itemsCompra` when Disponible and to `itemNoComprados` otherwise. Both
  // lists are replaced.
  static void Dividir(const std::vector<ItemIndividual>& catalogo, std::vector<ItemIndividual>& itemsCompra,
                      std::vector<ItemIndividual>& itemNoComprados);
};
