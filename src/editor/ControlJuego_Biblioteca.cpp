// The menu, the shared dialogs, the close command and the character library:
// the scene binds these ControlJuego methods; the classes of src/library/
// do the work.
#include "editor/ControlJuego.h"
#include "library/BibliotecaPersonajes.h"
#include "library/Biografia.h"
#include "library/CierrePaneles.h"
#include "library/MenuEditor.h"

// Keeps no state in the controller: the menu class gets the controller by reference and works on
// it, as in the other forwarders that pass *this. A change of behaviour belongs in the library
// class; a change of signature has to be made here too.
void ControlJuego::cambioMenu(std::string valorReal) { MenuEditor::CambioMenu(*this, valorReal); }
void ControlJuego::MostrarMenu() { MenuEditor::MostrarMenu(*this); }
void ControlJuego::cerrar() { CierrePaneles::Cerrar(*this); }
void ControlJuego::cerrarPanel() { CierrePaneles::CerrarPanel(*this); }
void ControlJuego::OcultarMostrar(std::string tema) { MenuEditor::OcultarMostrar(*this, tema); }
void ControlJuego::MostrarOpciones() { MenuEditor::MostrarOpciones(*this); }
// The one forwarder here that hands over no controller, so the menu class gets no access to the
// character through this call.
void ControlJuego::CerrarApplicacion() { MenuEditor::CerrarApplicacion(); }
void ControlJuego::guardarPersonaje(bool overr) { BibliotecaPersonajes::GuardarPersonaje(*this, overr); }
void ControlJuego::cargarPersonajes() { BibliotecaPersonajes::CargarPersonajes(*this); }
// The name goes on exactly as the scene gave it; an empty or unknown one is not filtered here.
void ControlJuego::cargarPersonaje(std::string nombrePersonaje) {
  BibliotecaPersonajes::CargarPersonaje(*this, nombrePersonaje);
}
void ControlJuego::borrarPersonajePantalla(std::string nombre) {
  BibliotecaPersonajes::BorrarPersonajePantalla(*this, nombre);
}
void ControlJuego::borrarPersonaje(std::string nombre) { BibliotecaPersonajes::BorrarPersonaje(*this, nombre); }
void ControlJuego::guardarBio() { Biografia::Guardar(*this); }

// The strings are the names the scene binds to, so they must stay as they are even if a C++ method
// is renamed. An entry dropped here can no longer be reached by that name, although the code still
// compiles.
void ControlJuego::DescribeBiblioteca(tav::ComponentInfo& d) {
  d.Method("cambioMenu", &ControlJuego::cambioMenu)
      .Method("MostrarMenu", &ControlJuego::MostrarMenu)
      .Method("cerrar", &ControlJuego::cerrar)
      .Method("cerrarPanel", &ControlJuego::cerrarPanel)
      .Method("OcultarMostrar", &ControlJuego::OcultarMostrar)
      .Method("MostrarOpciones", &ControlJuego::MostrarOpciones)
      .Method("CerrarApplicacion", &ControlJuego::CerrarApplicacion)
      .Method("guardarPersonaje", &ControlJuego::guardarPersonaje)
      .Method("cargarPersonajes", &ControlJuego::cargarPersonajes)
      .Method("cargarPersonaje", &ControlJuego::cargarPersonaje)
      .Method("borrarPersonajePantalla", &ControlJuego::borrarPersonajePantalla)
      .Method("borrarPersonaje", &ControlJuego::borrarPersonaje)
      .Method("guardarBio", &ControlJuego::guardarBio);
}
