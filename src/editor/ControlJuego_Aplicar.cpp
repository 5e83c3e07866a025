// Putting a sprite into a slot: ponerItem (by sprite name) and CambiarItem
// (the item buttons' handler, which reads the index from the pressed button).
#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "editor/Seleccion.h"
#include "platform/log/Log.h"
#include "stage/Slot.h"

namespace {
const std::string kSclera = "sclera";

tav::SpritePtr Ninguno() { return tav::Resources::LoadSprite(std::string(Categorias::kNone)); }
}  // namespace

bool ControlJuego::MostrarIndice(tav::GameObject* slot, const std::string& key, bool compra, const std::string& nombre,
                                 const char* quien) {
  std::string variante = compra ? std::string(Categorias::kCompra) : std::string();
  auto indice = Categorias::LeerIndice(nombre, key.size() + variante.size() + 1);
  if (!indice) {
    tav::Log::Write(std::string(quien) + " \"" + nombre + "\" for " + key);
    return false;
  }
  Slot::SetSprite(slot, obtenerSprite(key + variante, *indice));
  // Eye whites always take the eyes' index and variant.
  if (key == "ojos")
    if (tav::GameObject* sclera = BuscarSlot(kSclera))
      Slot::SetSprite(sclera, obtenerSprite(kSclera + variante, *indice));
  return true;
}

void ControlJuego::ponerItem(const std::string& categoriaIn, const std::string& nombre) {
  std::string categoria = Categorias::QuitarCompra(categoriaIn);
  tav::GameObject* slot = BuscarSlot(categoria);
  if (!slot) return;
  if (nombre == Categorias::kNone) {
    Slot::SetSprite(slot, Ninguno());
    return;
  }
  MostrarIndice(slot, categoria, nombre.find(Categorias::kCompra) != std::string::npos, nombre,
                "ponerItem: malformed item name");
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
  // Pets and extras have no none entry: pressing the worn one takes it off.
  if ((key == "animal" || key == "extra") && Slot::SpriteName(slot) == nombre) {
    Slot::SetSprite(slot, Ninguno());
    return;
  }
  if (!MostrarIndice(slot, key, compra, nombre, "CambiarItem: malformed button name")) return;
  // A dress takes the shirt off.
  if (key == "vestido")
    if (tav::GameObject* camiseta = BuscarSlot("camiseta")) Slot::SetSprite(camiseta, Ninguno());
}
