#pragma once
// Safe file-name stems for the files named after a character (thumbnail
// stem + ".JPG", background stem + "_LoadedFondo.JPG").
//
// NombreArchivoSeguro(nombre) keeps ordinary names exactly ("Ana", "Sakura 2",
// "José", "さくら") and escapes everything a file name cannot safely hold as
// "%XX" (hex of the byte): path separators and the other characters Windows
// and FAT refuse (/ \ : * ? " < > |), control characters, bytes that are not
// valid UTF-8, "%" itself, "~", every "." (so no "..", no hidden file, no
// extension games) and a space at either end. A Windows device name (CON,
// NUL, COM1 ...) gets its first letter escaped. The empty name becomes "%".
// Escaping is reversible, so distinct names give distinct stems.
//
// Stems are at most kMaxStem bytes: a longer one is cut to a prefix and ends
// in "~" and 16 hex digits of a 64-bit hash of the whole name ("~" never
// appears otherwise), keeping distinct names apart in practice.
//
// Case: names differing only in letter case give stems differing only in
// case; on a case-insensitive file system they would share files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr size_t kMaxStem = 100;

std::string NombreArchivoSeguro(std::string_view nombre);

// The name a stem was made from; nullopt for a cut stem or a text that no
// name produces.
std::optional<std::string> NombreDesdeArchivo(std::string_view stem);
