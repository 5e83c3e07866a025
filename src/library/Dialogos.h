#pragma once
// The app's two shared dialogs. The confirmation panel (`panelConfirmar`)
// asks every yes-or-no question: Preguntar shows it, writes its title and
// body lines, shows the name field only when asked to, and makes `accion`
// the one press action of "btnConfirmar". The action hides the panel itself
// when it succeeds; when it fails it writes its reason with EscribirCuerpo
// and leaves the panel open. The message panel (`panelConfirmacion`) shows
// information and has no confirm action.
//
// "texto1" and "texto2" are looked up among the visible objects, so they are
// the lines of whichever message panel is open. Main thread only; a missing
// scene object is logged and skipped.
#include <functional>
#include <optional>
#include <string>

class ControlJuego;
namespace tav {
class Button;
class GameObject;
class InputField;
}  // namespace tav

class Dialogos {
 public:
  // `titulo` nullopt: the title line keeps its text (questions that set only
  // the body line).
  static void Preguntar(ControlJuego& cj, const std::optional<std::string>& titulo, const std::string& cuerpo,
                        bool conNombre, std::function<void()> accion);
  // Shows the message panel with its two lines.
  static void Mensaje(ControlJuego& cj, const std::string& titulo, const std::string& cuerpo);

  // The lines of the open message panel; false (logged) when none is visible.
  static bool EscribirTitulo(const std::string& texto);
  static bool EscribirCuerpo(const std::string& texto);
  // The text object `nombre` inside `panel` (inactive included); falls back
  // to the visible one of that name. False (logged) when there is none.
  static bool EscribirEn(tav::GameObject* panel, const std::string& nombre, const std::string& texto);
  // Text of a visible text object named `nombre`; nullopt when there is none.
  static std::optional<std::string> LeerTexto(const std::string& nombre);

  // The confirm button of the confirmation panel (inactive included).
  static tav::Button* BotonConfirmar(ControlJuego& cj);
  // The text input of `inputNombre`, or nullptr with a log line.
  static tav::InputField* CampoNombre(ControlJuego& cj);

  static void Mostrar(tav::GameObject* go, bool visible);
  static bool Visible(const tav::GameObject* go);
};
