#include "library/BibliotecaPersonajes.h"

#include <optional>

#include "editor/ControlJuego.h"
#include "history/Historial.h"
#include "library/CierrePaneles.h"
#include "library/Dialogos.h"
#include "library/ListaPersonajes.h"
#include "library/NombrePersonaje.h"
#include "media/PNGUploader.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace {

PNGUploader* Uploader(ControlJuego& cj) {
  tav::GameObject* go = cj.uploader.get();
  PNGUploader* u = go ? go->GetComponent<PNGUploader>() : nullptr;
  return u ? u : PNGUploader::Find();
}

// Whether a record is stored under `nombre`; an unreadable one counts as
// stored, so it is only ever replaced after the overwrite question.
bool Existe(ControlJuego& cj, const std::string& nombre) {
  auto r = cj.manager->Cargar(nombre);
  return !r || r->has_value();
}

}  // namespace

std::string BibliotecaPersonajes::NombreActual(const ControlJuego& cj) {
  const auto& n = cj.personaje ? cj.personaje->Name() : std::nullopt;
  return n ? *n : std::string();
}

void BibliotecaPersonajes::PreguntaNombre(ControlJuego& cj) {
  ControlJuego* c = &cj;
  Dialogos::Preguntar(cj, std::string("ARE YOU SURE?"), "give your character a name:", true,
                      [c] { c->guardarPersonaje(false); });
}

void BibliotecaPersonajes::PreguntaGuardar(ControlJuego& cj) {
  const std::string nombre = NombreActual(cj);
  ControlJuego* c = &cj;
  if (nombre.empty()) {
    PreguntaNombre(cj);
  } else if (Existe(cj, nombre)) {
    Dialogos::Preguntar(cj, std::string("ALREADY EXISTS"), "You will lose the existing character if you override.",
                        false, [c] { c->guardarPersonaje(true); });
  } else {
    GuardarPersonaje(cj, false);
  }
}

void BibliotecaPersonajes::GuardarPersonaje(ControlJuego& cj, bool overr) {
  Personaje& p = *cj.personaje;
  tav::InputField* campo = Dialogos::CampoNombre(cj);
  std::string nombre = NombreActual(cj);
  if (nombre.empty() && campo && !campo->text().empty()) nombre = campo->text();
  if (auto rechazo = NombrePersonaje::Rechazo(nombre)) {
    // A refused name is not kept: the question asks again, with the text
    // left in the field to be corrected.
    p.SetName(std::nullopt);
    if (!Dialogos::Visible(cj.panelConfirmar.get()) || !Dialogos::Visible(cj.inputNombre.get())) PreguntaNombre(cj);
    if (campo) campo->SetText(nombre);
    Dialogos::EscribirEn(cj.panelConfirmar.get(), "texto2", *rechazo);
    return;
  }
  p.SetName(nombre);
  if (campo) campo->SetText("");
  if (!overr && Existe(cj, nombre)) {
    cj.cambioMenu("save");
    return;
  }
  cj.construirPersonaje();
  cj.agregarObjetoDragrable();
  if (tav::Status s = cj.manager->guardar(p, nombre); !s) {
    tav::Log::Write("save of \"" + nombre + "\": " + s.error());
    // The question stays open; its confirm button tries again.
    ControlJuego* c = &cj;
    const bool abierta = Dialogos::Visible(cj.panelConfirmar.get());
    // A read-only folder or a full disk is told in its own words.
    const std::string cuerpo =
        s.problem() != tav::Problem::Other ? s.error() : std::string("Your character could not be saved.");
    Dialogos::Preguntar(cj, abierta ? std::nullopt : std::optional<std::string>("ARE YOU SURE?"), cuerpo, false,
                        [c] { c->guardarPersonaje(true); });
    return;
  }
  Dialogos::Mostrar(cj.panelConfirmar.get(), false);
  // The menu hid the stickers; a finished save brings them back, so they are
  // in the thumbnail and never look lost once the question has closed.
  Dialogos::Mostrar(cj.CapaDragables(), true);
  if (Historial* h = Historial::Instance()) h->MarcarGuardado();
  if (PNGUploader* u = Uploader(cj)) u->capturarImagen("icon", nombre);
  else tav::Log::Write("save: no picture component for the thumbnail");
  p.SetName(std::nullopt);
}

void BibliotecaPersonajes::ListaVacia(ControlJuego& cj, const std::string& titulo, const std::string& cuerpo) {
  Dialogos::Mostrar(cj.infoGuardar.get(), false);
  Dialogos::Mostrar(cj.PanelInfo.get(), true);
  Dialogos::EscribirEn(cj.PanelInfo.get(), "texto1", titulo);
  Dialogos::EscribirEn(cj.PanelInfo.get(), "texto2", cuerpo);
}

void BibliotecaPersonajes::CargarPersonajes(ControlJuego& cj) {
  auto nombres = cj.manager->ObtenerPersonajes();
  if (!nombres) {
    tav::Log::Write("list of characters: " + nombres.error());
    ListaVacia(cj, "SORRY!", "Your saved characters could not be read. Nothing was changed.");
    return;
  }
  if (nombres->empty()) {
    ListaVacia(cj, "EMPTY LIST!", "There is no characters yet!");
    return;
  }
  ListaPersonajes* lista = ListaPersonajes::Buscar();
  if (!lista) {
    tav::Log::Write("cargarPersonajes: no \"PanelPersonajes\" list");
    return;
  }
  ControlJuego* c = &cj;
  lista->Llenar(*nombres, cj.plantillaPersonajePanel,
                [c](const std::string& n) { c->cargarPersonaje(n); },
                [c](const std::string& n) { c->borrarPersonajePantalla(n); });
}

void BibliotecaPersonajes::CargarPersonaje(ControlJuego& cj, const std::string& nombre) {
  cj.sonidoClick();
  auto r = cj.manager->Cargar(nombre);
  if (!r || !r->has_value()) {
    tav::Log::Write("load of \"" + nombre + "\": " + (r ? std::string("no record") : r.error()));
    Dialogos::Mensaje(cj, nombre, "This character could not be loaded.");
    return;
  }
  auto p = std::make_shared<Personaje>(std::move(**r));
  cj.SetPersonaje(p);
  cj.colocarPersonaje(*p);
  if (Historial* h = Historial::Instance()) h->Cargado();
  cj.cerrar();
}

void BibliotecaPersonajes::BorrarPersonajePantalla(ControlJuego& cj, const std::string& nombre) {
  ControlJuego* c = &cj;
  Dialogos::Preguntar(cj, std::string("ARE YOU SURE?"), "this action can not be undone.", false,
                      [c, nombre] { c->borrarPersonaje(nombre); });
}

void BibliotecaPersonajes::BorrarPersonaje(ControlJuego& cj, const std::string& nombre) {
  Dialogos::Mostrar(cj.panelConfirmar.get(), false);
  if (tav::Status s = cj.manager->borrar(nombre); !s) {
    tav::Log::Write("delete of \"" + nombre + "\": " + s.error());
    Dialogos::Mensaje(cj, "SORRY!",
                      s.problem() != tav::Problem::Other ? s.error() : std::string("This character could not be deleted."));
  }
  CargarPersonajes(cj);
}
