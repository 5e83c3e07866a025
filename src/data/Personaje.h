#pragma once
// Personaje: one character as saved — biography strings, the stickers and
// text labels (ObjetosD) and the captured slots (Elementos). Plain data with
// no scene dependency. Null strings and lists are empty optionals: a record
// made with Personaje() has neither list until the editor gives it one.
//
// Ownership: the record owns its lists and their entries. Copying a record
// copies the lists but shares the sticker entries (shared pointers); use
// Clone() for an independent copy.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Elemento.h"
#include "data/ObjetoDragable.h"
#include "data/ObjetoDragableLetra.h"

class Personaje {
 public:
  using ListaObjetos = std::vector<std::shared_ptr<ObjetoDragable>>;
  using ListaElementos = std::vector<Elemento>;

  Personaje() = default;
  explicit Personaje(std::optional<std::string> name) : name_(std::move(name)) {}

  const std::optional<std::string>& Name() const { return name_; }
  void SetName(std::optional<std::string> v) { name_ = std::move(v); }
  const std::optional<std::string>& Edad() const { return edad_; }
  void SetEdad(std::optional<std::string> v) { edad_ = std::move(v); }
  const std::optional<std::string>& Gustos() const { return gustos_; }
  void SetGustos(std::optional<std::string> v) { gustos_ = std::move(v); }
  const std::optional<std::string>& Disgustos() const { return disgustos_; }
  void SetDisgustos(std::optional<std::string> v) { disgustos_ = std::move(v); }
  const std::optional<std::string>& Resumen() const { return resumen_; }
  void SetResumen(std::optional<std::string> v) { resumen_ = std::move(v); }

  // Stickers and labels in collection order; an entry may be a label.
  const std::optional<ListaObjetos>& ObjetosD() const { return objetosD_; }
  std::optional<ListaObjetos>& ObjetosD() { return objetosD_; }
  void SetObjetosD(std::optional<ListaObjetos> v) { objetosD_ = std::move(v); }
  // One entry per captured slot, in capture order.
  const std::optional<ListaElementos>& Elementos() const { return elementos_; }
  std::optional<ListaElementos>& Elementos() { return elementos_; }
  void SetElementos(std::optional<ListaElementos> v) { elementos_ = std::move(v); }

  // A deep copy whose sticker entries are new objects of the same kinds.
  Personaje Clone() const {
    Personaje c = *this;
    if (c.objetosD_) {
      for (auto& o : *c.objetosD_) {
        if (!o) continue;
        if (const ObjetoDragableLetra* l = o->AsLetra())
          o = std::make_shared<ObjetoDragableLetra>(*l);
        else
          o = std::make_shared<ObjetoDragable>(*o);
      }
    }
    return c;
  }

 private:
  std::optional<std::string> name_;
  std::optional<std::string> edad_;
  std::optional<std::string> gustos_;
  std::optional<std::string> disgustos_;
  std::optional<std::string> resumen_;
  std::optional<ListaObjetos> objetosD_;
  std::optional<ListaElementos> elementos_;
};
