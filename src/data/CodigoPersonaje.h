#pragma once
// Share codes: a character as a short line of text that survives e-mail,
// chat and copy and paste. "TV1-" + the record's document compressed
// (deflate, primed with a typical character so a code stays a few hundred
// characters) in the URL-safe base64 alphabet + "-" + the CRC-32 of the
// compressed bytes in 8 hex digits. A code carries no custom background
// picture (a gallery background comes back as the default one).
//
// Reading refuses, with a message for the user and nothing changed: text
// that is no code, a code of a newer version, a truncated or altered code
// (checksum), a payload that unpacks past the document limit (a bomb) or
// has bytes after its compressed stream, and a document the data layer
// refuses. Spaces and line breaks inside a code
// (a mail program's wrapping) are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "data/Personaje.h"
#include "platform/prefs/Result.h"

namespace CodigoPersonaje {

inline constexpr std::string_view kPrefijo = "TV";
inline constexpr int kVersion = 1;

tav::Result<std::string> Codificar(const Personaje& p);
// The character read is held to the editor's limits (LimitesPersonaje);
// what that changed goes to `ajustes` when given.
tav::Result<Personaje> Decodificar(std::string_view codigo, std::vector<std::string>* ajustes = nullptr);

}  // namespace CodigoPersonaje
