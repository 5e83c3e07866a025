#include "economy/Mensajes.h"

#include "platform/log/Log.h"
#include "stage/EncontrarObjetoInactivo.h"

namespace Mensajes {

tav::Text* Linea(tav::GameObject* panel, const std::string& nombre) {
  if (!panel) {
    tav::Log::Write("no panel for the line " + nombre);
    return nullptr;
  }
  tav::GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(panel, nombre);
  tav::Text* t = go ? go->GetComponent<tav::Text>() : nullptr;
  if (!t) tav::Log::Write(panel->name() + " has no text line " + nombre);
  return t;
}

// Does not activate the panel; callers outside Mostrar do that themselves.
bool Poner(tav::GameObject* panel, const std::string& nombre, const std::string& texto) {
  tav::Text* t = Linea(panel, nombre);
  if (t) t->text = texto;
  return t != nullptr;
}

void Mostrar(tav::GameObject* panel, const std::string& titulo, const std::string& cuerpo) {
  if (!panel) {
    tav::Log::Write("no message panel for: " + titulo + " " + cuerpo);
    return;
  }
  // The panel opens even if one of its lines is missing.
  panel->SetActive(true);
  Poner(panel, "texto1", titulo);
  Poner(panel, "texto2", cuerpo);
}

}  // namespace Mensajes
