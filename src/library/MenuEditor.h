#pragma once
// The editor's drop-down menu and view toggles. CambioMenu plays the click,
// hides the sticker layer, runs the command whose string equals `valor`
// exactly ("save", "load", "Bio", "exit", "exit1", "music", "share"; any
// other string runs nothing) and hides the menu, whatever the string.
// "save", "load", "Bio" and "exit" leave the sticker layer hidden while
// their panel is open; the full close of the panels shows it again.
//
// Outside parts are reached by name, so the editor also runs alone
// (--scene Editor): "music" uses the music source of the intro on
// "introController" and only logs when there is none; "exit1" asks the
// intro to go back to the start scene (closeApp) and without one loads the
// scene "Start" when the build has one, else logs; "share" asks the picture component on
// `uploader` (enviarImagen). Main thread only.
#include <string>

class EscenaEditor;
namespace tav {
class AudioSource;
}

class MenuEditor {
 public:
  static void CambioMenu(EscenaEditor& cj, const std::string& valor);
  static void MostrarMenu(EscenaEditor& cj);
  // "Bio" toggles the biography display and the "btnOcultar" label (which
  // names the next press: "SHOW" while hidden, "HIDE" while shown);
  // "pantallaCompleta" runs MostrarOpciones; anything else only clicks.
  static void OcultarMostrar(EscenaEditor& cj, const std::string& tema);
  // Sets "isHide" on the animator of "Canvas" while the main controls are
  // shown, "isShow" while hidden; the animation does the hiding.
  static void MostrarOpciones(EscenaEditor& cj);
  static void CerrarApplicacion();
  // Hides the outcome message of a save or export ("infoGuardado"), if up:
  // opening the menu, the load list or loading a character makes it stale.
  static void CerrarResultado();

  // The music source of the intro, or nullptr when the editor runs alone.
  static tav::AudioSource* Musica();

 private:
  static void Salir(EscenaEditor& cj);
  static void CambiarMusica(EscenaEditor& cj);
  static void Compartir(EscenaEditor& cj);
};
