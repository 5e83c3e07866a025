#include "library/NombrePersonaje.h"

#include "data/ManejadorDatos.h"
#include "platform/locale/Catalogue.h"

size_t NombrePersonaje::Caracteres(std::string_view nombre) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "ñ" (0xC3 0xB1)
  // counts as 1.
  for (char c : nombre)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::optional<std::string> NombrePersonaje::Rechazo(std::string_view nombre) {
  if (nombre.empty()) return tav::Tr("Empty names are not allowed");
  if (ManejadorDatos::EsNombreReservado(nombre)) return tav::Tr("That name is reserved, please choose another one.");
  if (Caracteres(nombre) > kMaxCaracteres) return tav::Tr("Names can have at most 100 characters.");
  for (size_t i = 0; i < nombre.size(); ++i) {
    const auto c = static_cast<unsigned char>(nombre[i]);
    // C0 controls and DEL; C1 controls (U+0080-U+009F) are 0xC2 0x80-0x9F.
    const bool c1 = c == 0xC2 && i + 1 < nombre.size() && static_cast<unsigned char>(nombre[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(nombre[i + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F || c1) return tav::Tr("Names cannot contain control characters.");
  }
  return std::nullopt;
}
