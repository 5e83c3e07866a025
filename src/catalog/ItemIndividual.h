#pragma once
// ItemIndividual: one premium catalogue item ("gorroCompra_24"): its index in
// the category's premium sprite set, its name (which is its identity), the
// plain category key, its price in coins and whether the user may use it.
//
// Equality and hash look at Nombre alone: two items with the same name are
// the same item whatever their other fields say. Lists find, index and
// remove items by this equality.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class ItemIndividual {
 public:
  ItemIndividual() = default;
  explicit ItemIndividual(std::optional<std::string> nombre) : nombre_(std::move(nombre)) {}
  ItemIndividual(int32_t indice, std::optional<std::string> nombre, std::optional<std::string> categoria,
                 int32_t precio, bool disponible)
      : indice_(indice),
        nombre_(std::move(nombre)),
        categoria_(std::move(categoria)),
        precio_(precio),
        disponible_(disponible) {}

  int32_t Indice() const { return indice_; }
  void SetIndice(int32_t v) { indice_ = v; }
  const std::optional<std::string>& Nombre() const { return nombre_; }
  void SetNombre(std::optional<std::string> v) { nombre_ = std::move(v); }
  const std::optional<std::string>& Categoria() const { return categoria_; }
  void SetCategoria(std::optional<std::string> v) { categoria_ = std::move(v); }
  int32_t Precio() const { return precio_; }
  void SetPrecio(int32_t v) { precio_ = v; }
  bool Disponible() const { return disponible_; }
  void SetDisponible(bool v) { disponible_ = v; }

  friend bool operator==(const ItemIndividual& a, const ItemIndividual& b) { return a.nombre_ == b.nombre_; }

 private:
  int32_t indice_ = 0;
  std::optional<std::string> nombre_;
  std::optional<std::string> categoria_;
  int32_t precio_ = 0;
  bool disponible_ = false;
};

template <>
struct std::hash<ItemIndividual> {
  size_t operator()(const ItemIndividual& item) const noexcept {
    return std::hash<std::optional<std::string>>{}(item.Nombre());
  }
};
