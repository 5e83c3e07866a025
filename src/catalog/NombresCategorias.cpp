#include "catalog/NombresCategorias.h"

#include "catalog/TablaCategorias.h"

namespace Categorias {

std::string NombreVisible(std::string_view key) {
  const Fila* f = Buscar(key);
  return std::string(f && !f->nombre.empty() ? f->nombre : key);
}

}  // namespace Categorias
