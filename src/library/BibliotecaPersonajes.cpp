#include "library/BibliotecaPersonajes.h"

#include <filesystem>
#include <optional>

#include "data/NombreArchivo.h"
#include "history/Historial.h"
#include "library/CierrePaneles.h"
#include "library/ListaPersonajes.h"
#include "library/MenuEditor.h"
#include "library/NombrePersonaje.h"
#include "media/PNGUploader.h"
#include "platform/files/AppFolders.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"

namespace {

PNGUploader* Uploader(EscenaEditor& cj) {
  tav::GameObject* go = cj.uploader.get();
  PNGUploader* u = go ? go->GetComponent<PNGUploader>() : nullptr;
  return u ? u : PNGUploader::Find();
}

// Whether a record is stored under `nombre`; an unreadable one counts as
// stored, so it is only ever replaced after the overwrite question.
bool Existe(EscenaEditor& cj, const std::string& nombre) {
  auto r = cj.manager->Cargar(nombre);
  return !r || r->has_value();
}

}  // namespace

std::string BibliotecaPersonajes::NombreActual(const EscenaEditor& cj) {
  const auto& n = cj.personaje ? cj.personaje->Name() : std::nullopt;
  return n ? *n : std::string();
}

void BibliotecaPersonajes::PreguntaNombre(EscenaEditor& cj) {
  EscenaEditor* c = &cj;
  Dialogos::Preguntar(cj, std::string(tav::Tr("ARE YOU SURE?")), tav::Tr("give your character a name:"), true,
                      [c] { GuardarPersonaje(*c, false); });
}

void BibliotecaPersonajes::PreguntaGuardar(EscenaEditor& cj) {
  const std::string nombre = NombreActual(cj);
  EscenaEditor* c = &cj;
  if (nombre.empty()) {
    PreguntaNombre(cj);
  } else if (Existe(cj, nombre)) {
    Dialogos::Preguntar(cj, tav::Tr("ALREADY EXISTS"), TextoSobrescribir(nombre), true,
                        [c, nombre] { GuardarComo(*c, nombre); });
    if (tav::InputField* campo = Dialogos::CampoNombre(cj)) campo->SetText(nombre);
  } else {
    GuardarPersonaje(cj, false);
  }
}

std::string BibliotecaPersonajes::TextoSobrescribir(const std::string& nombre) {
  return tav::TrFormat("You will lose the existing character \"{1}\" if you override. Type another name to keep both.",
                       nombre);
}

void BibliotecaPersonajes::GuardarComo(EscenaEditor& cj, const std::string& nombre) {
  tav::InputField* campo = Dialogos::CampoNombre(cj);
  const std::string escrito = campo ? campo->text() : nombre;
  if (escrito.empty() || escrito == nombre) {
    GuardarPersonaje(cj, true);
    return;
  }
  // Another name: saved under it, unless it is refused or taken (then the
  // question asks again, about that name).
  cj.personaje->SetName(std::nullopt);
  GuardarPersonaje(cj, false);
}

void BibliotecaPersonajes::GuardarPersonaje(EscenaEditor& cj, bool overr) {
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
    MenuEditor::CambioMenu(cj, "save");
    return;
  }
  cj.construirPersonaje();
  cj.agregarObjetoDragrable();
  if (tav::Status s = cj.manager->guardar(p, nombre); !s) {
    tav::Log::Write("save of \"" + nombre + "\": " + s.error());
    // The question stays open; its confirm button tries again.
    EscenaEditor* c = &cj;
    const bool abierta = Dialogos::Visible(cj.panelConfirmar.get());
    // A read-only folder or a full disk is told in its own words.
    const std::string cuerpo = s.problem() != tav::Problem::Other
                                   ? tav::Tr(s.error())
                                   : std::string(tav::Tr("Your character could not be saved."));
    Dialogos::Preguntar(cj, abierta ? std::nullopt : std::optional<std::string>(tav::Tr("ARE YOU SURE?")), cuerpo,
                        false, [c] { GuardarPersonaje(*c, true); });
    return;
  }
  Dialogos::Mostrar(cj.panelConfirmar.get(), false);
  // The menu hid the stickers; a finished save brings them back, so they are
  // in the thumbnail and never look lost once the question has closed.
  Dialogos::Mostrar(cj.CapaDragables(), true);
  if (Historial* h = Historial::Instance()) h->MarcarGuardado();
  if (PNGUploader* u = Uploader(cj))
    u->capturarImagen("icon", nombre);
  else
    tav::Log::Write("save: no picture component for the thumbnail");
  p.SetName(std::nullopt);
  cj.nombreGuardado = nombre;
}

void BibliotecaPersonajes::ListaVacia(EscenaEditor& cj, const std::string& titulo, const std::string& cuerpo) {
  Dialogos::Mostrar(cj.infoGuardar.get(), false);
  Dialogos::Mostrar(cj.PanelInfo.get(), true);
  Dialogos::EscribirEn(cj.PanelInfo.get(), "texto1", titulo);
  Dialogos::EscribirEn(cj.PanelInfo.get(), "texto2", cuerpo);
}

void BibliotecaPersonajes::CargarPersonajes(EscenaEditor& cj) {
  auto nombres = cj.manager->ObtenerPersonajes();
  if (!nombres) {
    tav::Log::Write("list of characters: " + nombres.error());
    ListaVacia(cj, tav::Tr("SORRY!"), tav::Tr("Your saved characters could not be read. Nothing was changed."));
    return;
  }
  if (nombres->empty()) {
    ListaVacia(cj, tav::Tr("EMPTY LIST!"), tav::Tr("There is no characters yet!"));
    return;
  }
  ListaPersonajes* lista = ListaPersonajes::Buscar();
  if (!lista) {
    tav::Log::Write("cargarPersonajes: no \"PanelPersonajes\" list");
    return;
  }
  EscenaEditor* c = &cj;
  lista->Llenar(
      *nombres, cj.plantillaPersonajePanel, [c](const std::string& n) { CargarPersonaje(*c, n); },
      [c](const std::string& n) { BorrarPersonajePantalla(*c, n); });
}

void BibliotecaPersonajes::CargarPersonaje(EscenaEditor& cj, const std::string& nombre) {
  cj.sonidoClick();
  auto r = cj.manager->Cargar(nombre);
  if (!r || !r->has_value()) {
    tav::Log::Write("load of \"" + nombre + "\": " + (r ? std::string("no record") : r.error()));
    Dialogos::Mensaje(cj, nombre, tav::Tr("This character could not be loaded."));
    return;
  }
  MenuEditor::CerrarResultado();
  auto p = std::make_shared<Personaje>(std::move(**r));
  cj.SetPersonaje(p);
  cj.colocarPersonaje(*p);
  if (Historial* h = Historial::Instance()) h->Cargado();
  CierrePaneles::Cerrar(cj);
}

void BibliotecaPersonajes::BorrarPersonajePantalla(EscenaEditor& cj, const std::string& nombre) {
  EscenaEditor* c = &cj;
  // The question names the character: "ARE YOU SURE?" alone does not say
  // which one goes.
  Dialogos::Preguntar(cj, std::string(tav::Tr("ARE YOU SURE?")),
                      tav::TrFormat("{1} will be deleted: this action can not be undone.", nombre), false,
                      [c, nombre] { BorrarPersonaje(*c, nombre); });
}

void BibliotecaPersonajes::BorrarPersonaje(EscenaEditor& cj, const std::string& nombre) {
  Dialogos::Mostrar(cj.panelConfirmar.get(), false);
  if (tav::Status s = cj.manager->borrar(nombre); s) {
    // The files the app made for this character go with it: its thumbnail
    // and its picked background. Nothing else of the data folder is touched.
    for (const char* sufijo : {".JPG", "_LoadedFondo.JPG"}) {
      std::error_code ec;
      std::filesystem::remove(tav::files::InDataFolder(NombreArchivoSeguro(nombre) + sufijo), ec);
    }
  } else {
    tav::Log::Write("delete of \"" + nombre + "\": " + s.error());
    Dialogos::Mensaje(cj, tav::Tr("SORRY!"),
                      s.problem() != tav::Problem::Other
                          ? tav::Tr(s.error())
                          : std::string(tav::Tr("This character could not be deleted.")));
  }
  CargarPersonajes(cj);
}
