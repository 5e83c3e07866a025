#pragma once
// The two text lines ("texto1" title, "texto2" body) of the dialog panels the
// chest, the adverts and the shop fill. The lines are taken from inside the
// panel being filled, so another open panel with lines of the same names
// (the prize panel over a message, say) is never written by mistake.
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace Mensajes {

// The text of the descendant `nombre` of `panel` (inactive included), or
// nullptr with a log line.
tav::Text* Linea(tav::GameObject* panel, const std::string& nombre);
// Sets one line; false (logged) when the panel or the line is missing.
bool Poner(tav::GameObject* panel, const std::string& nombre, const std::string& texto);
// Shows `panel` and sets its title and body.
void Mostrar(tav::GameObject* panel, const std::string& titulo, const std::string& cuerpo);

}  // namespace Mensajes
