#pragma once
// The character library: saving the working character under a name,
// listing the saved ones, loading and deleting them.
//
// Names are used exactly as typed and compared exactly (Ana and ana are two
// characters). A name is refused (the question stays open with the reason
// in its body line, nothing is stored) when it is empty, one of the app's
// own preference keys, longer than 100 characters or holds a control
// character (NombrePersonaje). The record is stored before anything tells
// the user it was saved: a store that cannot be written leaves the question
// open with "Your character could not be saved."; only then does the panel
// close and the thumbnail capture start (the picture is taken two seconds
// later). Loading a name without a readable record keeps the current
// character and says so in the message panel. Main thread only.
#include <string>

class EscenaEditor;

class BibliotecaPersonajes {
 public:
  // The "save" command: the name question, the overwrite question, or a
  // save at once when the character has a name nobody uses.
  static void PreguntaGuardar(EscenaEditor& cj);
  // The overwrite question's body: it names the character and says that
  // another name keeps both ("Save as").
  static std::string TextoSobrescribir(const std::string& nombre);
  static void GuardarPersonaje(EscenaEditor& cj, bool overr);
  // Fills the list of the load panel, or shows the empty-list message.
  static void CargarPersonajes(EscenaEditor& cj);
  static void CargarPersonaje(EscenaEditor& cj, const std::string& nombre);
  static void BorrarPersonajePantalla(EscenaEditor& cj, const std::string& nombre);
  static void BorrarPersonaje(EscenaEditor& cj, const std::string& nombre);

  // The working character's name, empty when it has none.
  static std::string NombreActual(const EscenaEditor& cj);

 private:
  static void PreguntaNombre(EscenaEditor& cj);
  // The overwrite question's confirm: the name in its field (prefilled with
  // the character's) overwrites when unchanged, else saves under the new
  // name (asking again if that one is taken too).
  static void GuardarComo(EscenaEditor& cj, const std::string& nombre);
  static void ListaVacia(EscenaEditor& cj, const std::string& titulo, const std::string& cuerpo);
};
