#pragma once
// The app's two shared dialogs. The confirmation panel (`panelConfirmar`)
// asks every yes-or-no question: Preguntar shows it, writes its title and
// body lines, shows the name field only when asked to, and makes `accion`
// the one press action of "btnConfirmar". The action hides the panel itself
// when it succeeds; when it fails it writes its reason into "texto2"
// (EscribirEn) and leaves the panel open. The message panel (`panelConfirmacion`) shows
// information and has no confirm action.
//
// "texto1" and "texto2" are the lines of the panel being written; without
// such a line inside it, the visible one of that name. Main thread only; a
// missing scene object is logged and skipped.
#include <functional>
#include <optional>
#include <string>

class EscenaEditor;
namespace tav {
class Button;
class GameObject;
class InputField;
}  // namespace tav

class Dialogos {
 public:
  // `titulo` nullopt: the title line keeps its text (questions that set only
  // the body line).
  static void Preguntar(EscenaEditor& cj, const std::optional<std::string>& titulo, const std::string& cuerpo,
                        bool conNombre, std::function<void()> accion);
  // Shows the message panel with its two lines.
  static void Mensaje(EscenaEditor& cj, const std::string& titulo, const std::string& cuerpo);

  // The text object `nombre` inside `panel` (inactive included), else the
  // visible one of that name, so a second open panel cannot take the text.
  // False (logged) when there is none.
  static bool EscribirEn(tav::GameObject* panel, const std::string& nombre, const std::string& texto);

  // The confirm button of the confirmation panel (inactive included).
  static tav::Button* BotonConfirmar(EscenaEditor& cj);
  // The text input of `inputNombre`, or nullptr with a log line.
  static tav::InputField* CampoNombre(EscenaEditor& cj);

  // Before a picture, thumbnail or GIF is taken: closes every dialog panel
  // that could lie over the character and shows the character field, so no
  // picture ever holds a dialog.
  static void CerrarParaImagen(EscenaEditor& cj);

  static void Mostrar(tav::GameObject* go, bool visible);
  static bool Visible(const tav::GameObject* go);
};
