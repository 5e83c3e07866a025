#pragma once
// Elemento: one category slot as captured — the sprite it shows, its tint,
// its category key, whether it is mirrored and its local position. Plain
// data; accessors read and write the fields with no checks.
#include <optional>
#include <string>
#include <utility>

#include "data/Color.h"
#include "data/Vector3.h"

class Elemento {
 public:
  Elemento() = default;
  Elemento(std::optional<std::string> nombre, ::Color color) : nombre_(std::move(nombre)), color_(color) {}
  Elemento(std::optional<std::string> nombre, ::Color color, std::optional<std::string> categoria, bool rotado,
           Vector3 posicion)
      : nombre_(std::move(nombre)),
        color_(color),
        categoria_(std::move(categoria)),
        rotado_(rotado),
        posicion_(posicion) {}
  Elemento(std::optional<std::string> nombre, std::optional<std::string> categoria, bool rotado)
      : nombre_(std::move(nombre)), categoria_(std::move(categoria)), rotado_(rotado) {}
  explicit Elemento(std::optional<std::string> nombre) : nombre_(std::move(nombre)) {}

  // Sprite name: key_i, keyCompra_i, "mascara" or a "LoadedFondo" picture.
  const std::optional<std::string>& Nombre() const { return nombre_; }
  void SetNombre(std::optional<std::string> v) { nombre_ = std::move(v); }
  const ::Color& Color() const { return color_; }
  void SetColor(::Color v) { color_ = v; }
  const std::optional<std::string>& Categoria() const { return categoria_; }
  void SetCategoria(std::optional<std::string> v) { categoria_ = std::move(v); }
  bool Rotado() const { return rotado_; }
  void SetRotado(bool v) { rotado_ = v; }
  const Vector3& Posicion() const { return posicion_; }
  void SetPosicion(Vector3 v) { posicion_ = v; }

 private:
  std::optional<std::string> nombre_;
  ::Color color_;
  std::optional<std::string> categoria_;
  bool rotado_ = false;
  Vector3 posicion_;
};
