#include "data/ArchivoPersonaje.h"

#include <cstring>

#include "data/Base64.h"
#include "data/Helper.h"
#include "data/LimitesPersonaje.h"
#include "data/XmlReader.h"

namespace ArchivoPersonaje {
namespace {
constexpr std::string_view kAbre = "<!--tavrelo-fondo:";
constexpr std::string_view kCierra = "-->";

// The store's documents name the string's character form ("utf-16", as they
// always have); a file's bytes are UTF-8, and say so.
constexpr std::string_view kDeclaracionGuardada = R"(<?xml version="1.0" encoding="utf-16"?>)";
constexpr std::string_view kDeclaracionArchivo = R"(<?xml version="1.0" encoding="utf-8"?>)";

// The picture makes a file megabytes long and it is read on the frame that
// opens it: these searches go at memory speed in every build (memchr on the
// first character), where the generic ones compare a position at a time.
// Buscar: the first position at or after `desde` where `patron` starts.
size_t Buscar(std::string_view s, std::string_view patron, size_t desde) {
  while (desde < s.size()) {
    const void* p = std::memchr(s.data() + desde, patron[0], s.size() - desde);
    if (!p) break;
    const size_t i = static_cast<size_t>(static_cast<const char*>(p) - s.data());
    if (s.substr(i, patron.size()) == patron) return i;
    desde = i + 1;
  }
  return std::string_view::npos;
}
size_t UltimoInicio(std::string_view s) {
  size_t ultimo = std::string_view::npos;
  for (size_t i = Buscar(s, kAbre, 0); i != std::string_view::npos; i = Buscar(s, kAbre, i + 1)) ultimo = i;
  return ultimo;
}
size_t PrimerCierre(std::string_view s) { return Buscar(s, kCierra, 0); }
}  // namespace

std::string ComoArchivo(std::string documento) {
  if (documento.rfind(kDeclaracionGuardada, 0) == 0)
    documento.replace(0, kDeclaracionGuardada.size(), kDeclaracionArchivo);
  return documento;
}

tav::Result<std::string> Escribir(const Personaje& p, const std::optional<std::string>& fondoJpeg) {
  auto doc = Helper::Serialize(p);
  if (!doc) return tav::Fail(doc.error());
  std::string out = ComoArchivo(std::move(*doc));
  if (fondoJpeg) {
    if (fondoJpeg->size() > kMaxFondoBytes)
      return tav::Fail("the background picture is too large to go with the character");
    out += "\n";
    out += kAbre;
    out += Base64::Codificar(*fondoJpeg, Base64::Alfabeto::Estandar);
    out += kCierra;
    out += "\n";
  }
  return out;
}

std::string_view SoloDocumento(std::string_view archivo) {
  const size_t i = UltimoInicio(archivo);
  if (i == std::string_view::npos) return archivo;
  std::string_view resto = archivo.substr(i);
  const size_t fin = PrimerCierre(resto);
  if (fin == std::string_view::npos) return archivo;
  // Only a comment that ends the file (trailing white space aside) is ours.
  for (char c : resto.substr(fin + kCierra.size()))
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') return archivo;
  std::string_view doc = archivo.substr(0, i);
  while (!doc.empty() && (doc.back() == '\n' || doc.back() == '\r')) doc.remove_suffix(1);
  return doc;
}

tav::Result<Contenido> Leer(std::string_view archivo) {
  const std::string_view doc = SoloDocumento(archivo);
  if (doc.size() > XmlReader::kMaxDocumentBytes)
    return tav::Fail("The file is too large for a character: its document is " + XmlReader::Megabytes(doc.size()) +
                     "; at most " + XmlReader::Megabytes(XmlReader::kMaxDocumentBytes) + " is accepted.");
  if (archivo.size() - doc.size() > kMaxFondoBytes * 4 / 3 + 64)
    return tav::Fail("The file is too large for a character: its picture is over " +
                     XmlReader::Megabytes(kMaxFondoBytes) + ".");
  auto p = Helper::Deserialize<Personaje>(doc);
  if (!p) return tav::Fail("This file is not a character: " + p.error());
  Contenido c{std::move(*p), std::nullopt, {}};
  c.ajustes = LimitesPersonaje::Acotar(c.personaje);
  if (doc.size() != archivo.size()) {
    std::string_view resto = archivo.substr(UltimoInicio(archivo) + kAbre.size());
    resto = resto.substr(0, PrimerCierre(resto));
    auto bytes = Base64::Decodificar(resto, Base64::Alfabeto::Estandar);
    if (!bytes) return tav::Fail("This file's background picture is damaged.");
    c.fondoJpeg = std::string(bytes->begin(), bytes->end());
  }
  return c;
}

}  // namespace ArchivoPersonaje
