#pragma once
// Taking the character anywhere, on the scene object "IntercambioPersonaje":
// - "Export file" writes the working character as a character file
//   (ArchivoPersonaje: its document plus its own background picture) into
//   the gallery album;
// - "Import file" (the desktop's file chooser) and a character file or
//   document dropped on the window open one as the working character;
// - "Copy code" puts its share code (CodigoPersonaje) on the clipboard and
//   "Paste code" (or Ctrl+V over the character field) opens one.
// Opening replaces the scene's character exactly (one undoable step) and
// stores nothing under any name until the user saves. Anything refused is
// told in the message panel and changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "data/Personaje.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/scene/ComponentInfo.h"

class EscenaEditor;

class IntercambioPersonaje : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static IntercambioPersonaje* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void ExportarArchivo();
  void ImportarArchivo();
  void CopiarCodigo();
  void PegarCodigo();
  // The paste key's call: with the pointer over the character field, opens
  // the pasted text as a code (a text field takes its own paste).
  void PegarSobreCampo();

  // Opens a file's bytes / a code; false (told to the user) when refused.
  bool AbrirArchivo(const std::string& path);
  bool AbrirCodigo(const std::string& codigo);
  // The working character as a record, as the scene shows it now.
  Personaje Actual() const;
  // The last file written by ExportarArchivo ("" before any).
  const std::string& ultimoArchivo() const { return ultimo_; }

 private:
  // `fondo`: the decoded background picture the file carried.
  void Abrir(const Personaje& p, std::optional<tav::imaging::RgbaImage> fondo);
  void Decir(const std::string& titulo, const std::string& cuerpo) const;
  // Tells the user what was changed to hold an opened character to the
  // editor's limits (nothing when nothing was).
  void ContarAjustes(const std::vector<std::string>& ajustes) const;
  std::string ultimo_;
};
