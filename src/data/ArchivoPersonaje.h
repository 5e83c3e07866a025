#pragma once
// Character files (".tavrelo"): the character's document exactly as the
// store holds it, followed, when the character has a picture of its own as
// background, by one XML comment carrying that JPEG in standard base64:
//   <?xml …?><Personaje …>…</Personaje>
//   <!--tavrelo-fondo:/9j/4AAQ…-->
// A comment after the root element keeps the file a well-formed document
// that any XML reader opens; a plain character document is a character file
// without a picture.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Personaje.h"
#include "platform/prefs/Result.h"

namespace ArchivoPersonaje {

inline constexpr std::string_view kExtension = ".tavrelo";
// The picture may add this much to the document's own limit.
inline constexpr size_t kMaxFondoBytes = 16u << 20;
// The largest file that can hold a document and a picture within their
// limits (the picture in base64, its comment and line breaks): a larger
// one is refused from its size, unread.
inline constexpr size_t kMaxArchivoBytes = (4u << 20) + kMaxFondoBytes / 3 * 4 + 1024;

struct Contenido {
  Personaje personaje;
  std::optional<std::string> fondoJpeg;  // the background picture's bytes
  // What was changed to hold the character to the editor's limits
  // (LimitesPersonaje), for the user; empty for a file the app wrote.
  std::vector<std::string> ajustes;
};

// A stored document as a file holds it: the same text, its declaration
// naming the bytes' encoding (UTF-8) instead of the store's "utf-16".
std::string ComoArchivo(std::string documento);

tav::Result<std::string> Escribir(const Personaje& p, const std::optional<std::string>& fondoJpeg);
// The file's document without the picture comment.
std::string_view SoloDocumento(std::string_view archivo);
// Refuses a file over the limits (before decoding it), one whose document
// the data layer refuses, and a picture comment that is not base64. The
// character read is held to the editor's limits (LimitesPersonaje).
tav::Result<Contenido> Leer(std::string_view archivo);

}  // namespace ArchivoPersonaje
