#include "data/CodigoPersonaje.h"

#include <zlib.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "catalog/Categorias.h"
#include "data/Base64.h"
#include "data/Helper.h"
#include "data/LimitesPersonaje.h"
#include "data/XmlReader.h"
#include "platform/locale/Catalogue.h"

namespace CodigoPersonaje {
namespace {

// The deflate dictionary of version 1: the document of a character with
// every slot at its first sprite, white tint, unflipped, unmoved, one sticker
// and one label. Built from the record format, which stored characters pin
// down byte for byte; a new dictionary needs a new version.
const std::string& Diccionario() {
  static const std::string dic = [] {
    Personaje p;
    p.SetName(std::string("Name"));
    Personaje::ListaElementos el;
    auto poner = [&](std::string_view key) {
      el.push_back(Elemento(Categorias::NombreSprite(key, false, 0), ::Color{1, 1, 1, 1}, std::string(key), false,
                            ::Vector3{0, 0, 0}));
    };
    for (auto k : Categorias::kSlots) poner(k);
    for (auto k : Categorias::kOtrosSlots) poner(k);
    p.SetElementos(std::move(el));
    p.SetObjetosD(
        Personaje::ListaObjetos{std::make_shared<ObjetoDragable>(0.0f, 0.0f, "broche_0"),
                                std::make_shared<ObjetoDragableLetra>(0.0f, 0.0f, "textoDrag1", "pixel", "text", 30)});
    auto doc = Helper::Serialize(p);
    return doc ? *doc : std::string();
  }();
  return dic;
}

uint32_t Crc(const std::vector<unsigned char>& b) {
  return static_cast<uint32_t>(crc32(0L, b.data(), static_cast<uInt>(b.size())));
}

const char* kNoEsCodigo = tav::N_("This is not a Tavrelo character code.");
const char* kDanado = tav::N_("This code is damaged or incomplete; copy the whole code again.");

}  // namespace

tav::Result<std::string> Codificar(const Personaje& p) {
  auto doc = Helper::Serialize(p);
  if (!doc) return tav::Fail(doc.error());
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return tav::Fail("compression failed");
  const std::string& dic = Diccionario();
  deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dic.data()), static_cast<uInt>(dic.size()));
  std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(doc->size())));
  z.next_in = reinterpret_cast<Bytef*>(doc->data());
  z.avail_in = static_cast<uInt>(doc->size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return tav::Fail("compression failed");
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", Crc(out));
  return std::string(kPrefijo) + std::to_string(kVersion) + "-" +
         Base64::Codificar(out.data(), out.size(), Base64::Alfabeto::Url) + "-" + crc;
}

tav::Result<Personaje> Decodificar(std::string_view entrada, std::vector<std::string>* ajustes) {
  std::string codigo;
  codigo.reserve(entrada.size());
  for (char c : entrada)
    if (!std::isspace(static_cast<unsigned char>(c))) codigo += c;
  // "TV" + version + "-" + payload + "-" + 8 hex digits.
  if (codigo.size() < kPrefijo.size() + 2 || codigo.compare(0, kPrefijo.size(), kPrefijo) != 0)
    return tav::Fail(kNoEsCodigo);
  size_t i = kPrefijo.size();
  int version = 0;
  size_t digitos = 0;
  while (i < codigo.size() && std::isdigit(static_cast<unsigned char>(codigo[i])) && digitos < 6) {
    version = version * 10 + (codigo[i] - '0');
    ++i;
    ++digitos;
  }
  if (digitos == 0 || i >= codigo.size() || codigo[i] != '-') return tav::Fail(kNoEsCodigo);
  if (version > kVersion)
    return tav::Fail(tav::N_("This code was made by a newer version of Tavrelo; update the app to open it."));
  if (version < 1) return tav::Fail(kNoEsCodigo);
  const size_t guion = codigo.rfind('-');
  if (guion == i || codigo.size() - guion - 1 != 8) return tav::Fail(kDanado);
  auto leidos = Base64::Decodificar(std::string_view(codigo).substr(i + 1, guion - i - 1), Base64::Alfabeto::Url);
  if (!leidos || leidos->empty()) return tav::Fail(kDanado);
  std::vector<unsigned char>& datos = *leidos;
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", Crc(datos));
  std::string esperado = codigo.substr(guion + 1);
  for (char& c : esperado) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (esperado != crc) return tav::Fail(kDanado);

  // Inflate, never past the document limit: a small code cannot unpack
  // into a huge document.
  z_stream z{};
  if (inflateInit2(&z, -15) != Z_OK) return tav::Fail(kDanado);
  const std::string& dic = Diccionario();
  inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dic.data()), static_cast<uInt>(dic.size()));
  std::string doc;
  std::array<char, 16384> buf;
  z.next_in = datos.data();
  z.avail_in = static_cast<uInt>(datos.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf.data());
    z.avail_out = static_cast<uInt>(buf.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    doc.append(buf.data(), buf.size() - z.avail_out);
    if (doc.size() > XmlReader::kMaxDocumentBytes) {
      inflateEnd(&z);
      return tav::Fail("This code unpacks to more than " + XmlReader::Megabytes(XmlReader::kMaxDocumentBytes) +
                       ", more than any character needs; it was not opened.");
    }
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // truncated stream
  }
  // Bytes after the end of the stream are no part of any code this app makes.
  const bool sobra = rc == Z_STREAM_END && z.avail_in != 0;
  inflateEnd(&z);
  if (rc != Z_STREAM_END || sobra) return tav::Fail(kDanado);
  auto p = Helper::Deserialize<Personaje>(doc);
  if (!p) return tav::Fail("This code does not hold a character: " + p.error());
  std::vector<std::string> hechos = LimitesPersonaje::Acotar(*p);
  if (ajustes) *ajustes = std::move(hechos);
  return p;
}

}  // namespace CodigoPersonaje
