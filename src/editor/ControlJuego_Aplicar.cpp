// Putting a sprite into a slot: ponerItem (by sprite name) and CambiarItem
// (the item buttons' handler, which reads the index from the pressed button).
#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "editor/Seleccion.h"
#include "editor/Slot.h"
#include "platform/log/Log.h"

namespace {
const std::string kSclera = "sclera";

tav::SpritePtr Ninguno() { return tav::Resources::LoadSprite(std::string(Categorias::kNone)); }
}  // namespace

void ControlJuego::ponerItem(const std::string& categoriaIn, const std::string& nombre) {
  tav::GameObject* slot = BuscarSlot(Categorias::QuitarCompra(categoriaIn));
  bool compra = nombre.find(Categorias::kCompra) != std::string::npos;
  std::string categoria = Categorias::QuitarCompra(categoriaIn);
  if (!slot) return;
  if (nombre == Categorias::kNone) {
    Slot::SetSprite(slot, Ninguno());
    return;
  }
  std::string variante = compra ? std::string(Categorias::kCompra) : std::string();
  auto indice = Categorias::LeerIndice(nombre, categoria.size() + variante.size() + 1);
  if (!indice) {
    tav::Log::Write("ponerItem: malformed item name " + nombre + " for " + categoria);
    return;
  }
  Slot::SetSprite(slot, obtenerSprite(categoria + variante, *indice));
  if (categoria == "ojos")
    if (tav::GameObject* sclera = BuscarSlot(kSclera)) Slot::SetSprite(sclera, obtenerSprite(kSclera + variante, *indice));
}

void ControlJuego::CambiarItem(std::string categoriaIn) {
  sonidoClick();
  bool compra = categoriaIn.find(Categorias::kCompra) != std::string::npos;
  std::string key = Categorias::QuitarCompra(categoriaIn);
  tav::GameObject* sel = Seleccion::Actual();
  std::string nombre = sel ? sel->name() : std::string();
  tav::GameObject* slot = BuscarSlot(key);
  if (!slot) return;
  if (nombre.find("none") != std::string::npos) {
    Slot::SetSprite(slot, Ninguno());
    return;
  }
  std::string variante = compra ? std::string(Categorias::kCompra) : std::string();
  auto indice = Categorias::LeerIndice(nombre, key.size() + variante.size() + 1);
  if (!indice) {
    tav::Log::Write("CambiarItem: malformed button name \"" + nombre + "\" for " + categoriaIn);
    return;
  }
  Slot::SetSprite(slot, obtenerSprite(key + variante, *indice));
  if (key == "vestido")
    if (tav::GameObject* camiseta = BuscarSlot("camiseta")) Slot::SetSprite(camiseta, Ninguno());
  if (key == "ojos")
    if (tav::GameObject* sclera = BuscarSlot(kSclera)) Slot::SetSprite(sclera, obtenerSprite(kSclera + variante, *indice));
}
