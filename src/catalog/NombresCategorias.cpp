#include "catalog/NombresCategorias.h"

#include "catalog/TablaCategorias.h"
#include "platform/locale/Catalogue.h"

namespace Categorias {

std::string NombreVisible(std::string_view key) {
  const Fila* f = Buscar(key);
  return f && !f->nombre.empty() ? tav::Tr(f->nombre) : std::string(key);
}

}  // namespace Categorias
