#pragma once
// Which names a character may be saved under. A name is kept exactly as
// typed (no trimming, no case change); it is refused when it is empty, is
// one of the app's own preference keys, has more than kMaxCaracteres
// characters (code points) or holds a control character, which no stored
// document can carry. Slashes, dots and any other printable characters are
// allowed: the files named after a character use a safe stem.
#include <optional>
#include <string>
#include <string_view>

class NombrePersonaje {
 public:
  static constexpr size_t kMaxCaracteres = 100;

  // The user's message for a refused name; nullopt when the name is usable.
  static std::optional<std::string> Rechazo(std::string_view nombre);
  static size_t Caracteres(std::string_view nombre);
};
