#include "catalog/CatalogoCompra.h"

#include <string>

#include "catalog/Categorias.h"
#include "platform/resources/Resources.h"

namespace {

struct RangoInicial {
  std::string_view categoria;
  int32_t desde, hasta;  // inclusive
};

// Items available from the start: 207 names in all.
constexpr std::array<RangoInicial, 9> kDisponiblesDesdeInicio = {{
    {"boca", 0, 5},
    {"orejas", 0, 20},
    {"cabelloFrente", 0, 12},
    {"colitas", 0, 12},
    {"camiseta", 0, 73},
    {"gorro", 0, 59},
    {"lentes", 0, 0},
    {"collar", 15, 15},
    {"manos", 0, 17},
}};

}  // namespace

const std::array<std::string_view, 18>& CatalogoCompra::Categorias() { return ::Categorias::kCatalogo; }

int32_t CatalogoCompra::Precio(std::string_view categoria) {
  return categoria == "gorro" || categoria == "camiseta" ? 100 : 200;
}

bool CatalogoCompra::DisponibleDesdeInicio(std::string_view categoria, int32_t indice) {
  // Both bounds count, and a category without a row starts fully locked. For "collar" the range
  // 15..15 admits index 15 alone; 14 and 16 return false.
  for (const RangoInicial& r : kDisponiblesDesdeInicio)
    if (r.categoria == categoria && indice >= r.desde && indice <= r.hasta) return true;
  return false;
}

std::vector<ItemIndividual> CatalogoCompra::Generar() {
  std::vector<ItemIndividual> items;
  for (std::string_view cat : Categorias()) {
    std::string c(cat);
    size_t size = tav::Resources::LoadSpriteSet("Sprites/" + c + "/" + c + "Compra").size();
    for (size_t n = 0; n < size; ++n) {
      auto i = static_cast<int32_t>(n);
      items.emplace_back(i, c + "Compra_" + std::to_string(i), c, Precio(c), DisponibleDesdeInicio(c, i));
    }
  }
  return items;
}

void CatalogoCompra::Dividir(const std::vector<ItemIndividual>& catalogo, std::vector<ItemIndividual>& itemsCompra,
                             std::vector<ItemIndividual>& itemNoComprados) {
  // The catalogue must not be one of the two output lists, since clearing would empty it before
  // the loop reads it.
  itemsCompra.clear();
  itemNoComprados.clear();
  for (const ItemIndividual& item : catalogo) (item.Disponible() ? itemsCompra : itemNoComprados).push_back(item);
}
