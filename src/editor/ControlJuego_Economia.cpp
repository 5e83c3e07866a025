// The editor controller's shop and chest handlers: short calls into the
// economy subsystem, which holds their logic.
#include "economy/AperturaCofre.h"
#include "economy/TiendaItems.h"
#include "editor/ControlJuego.h"

void ControlJuego::mostrarTienda() { TiendaItems::mostrarTienda(*this); }
void ControlJuego::cargarElementosIndividualesTienda(std::string tipo) {
  TiendaItems::cargarElementosIndividualesTienda(*this, tipo);
}
void ControlJuego::cargarPagina(int pagina) { TiendaItems::cargarPagina(*this, pagina); }
void ControlJuego::MoverIzquierdaDerecha(std::string direccion) {
  TiendaItems::MoverIzquierdaDerecha(*this, direccion);
}
void ControlJuego::comprar(std::string id) { TiendaItems::comprar(*this, id); }
void ControlJuego::comprarItemIndividual(std::shared_ptr<ItemIndividual> obj) {
  if (obj) TiendaItems::comprarItemIndividual(*this, obj);
}
void ControlJuego::activarCofre() { AperturaCofre::activarCofre(*this); }
void ControlJuego::activarPanelConfirmacion() { AperturaCofre::activarPanelConfirmacion(*this); }

// These strings are the names callable from the scene. comprarItemIndividual is not among them: it
// takes an item object, while the registered methods take a string, a number or nothing.
void ControlJuego::DescribeEconomia(tav::ComponentInfo& d) {
  d.Method("mostrarTienda", &ControlJuego::mostrarTienda)
      .Method("cargarElementosIndividualesTienda", &ControlJuego::cargarElementosIndividualesTienda)
      .Method("cargarPagina", &ControlJuego::cargarPagina)
      .Method("MoverIzquierdaDerecha", &ControlJuego::MoverIzquierdaDerecha)
      .Method("comprar", &ControlJuego::comprar)
      .Method("activarCofre", &ControlJuego::activarCofre)
      .Method("activarPanelConfirmacion", &ControlJuego::activarPanelConfirmacion);
}
