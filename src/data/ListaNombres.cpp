/*
 * Keeps one list of names together with the exact document text it matches, so a repeated read
 * costs a string comparison instead of a parse. Leer, Agregar and Nueva fill or extend this single
 * static record, while Ultimos and Contiene only answer from it. Text, vector and set must change
 * together, because each call trusts whichever of them it needs.
 */
#include "data/ListaNombres.h"

#include "data/Helper.h"
#include "data/XmlReader.h"
#include "data/XmlWriter.h"

namespace {

// The set repeats the names in the vector for quick lookup; the vector keeps their order and
// duplicates.
struct Ultima {
  bool valida = false;
  std::string texto;
  std::vector<std::string> nombres;
  std::unordered_set<std::string> conjunto;
};
Ultima& U() {
  static Ultima u;
  return u;
}

void Recordar(std::string texto, std::vector<std::string> nombres) {
  Ultima& u = U();
  u.texto = std::move(texto);
  u.nombres = std::move(nombres);
  u.conjunto = std::unordered_set<std::string>(u.nombres.begin(), u.nombres.end());
  u.valida = true;
}

// One list element as the writer puts it inside the root: "\n  <string>…";
// fails as the writer would for text XML cannot carry.
tav::Result<std::string> ElementoDeLista(const std::string& nombre) {
  // Writes the root alone, then the root with one child, and keeps only what the second text has
  // beyond the length of the first.
  XmlWriter w;
  w.Open("r");
  auto antes = w.Take();
  XmlWriter e;
  e.Open("r");
  e.Leaf("string", nombre);
  auto con = e.Take();
  if (!con) return con.failure();
  return con->substr(antes->size());
}

}  // namespace

tav::Result<const std::vector<std::string>*> ListaNombres::Leer(const std::string& stored) {
  Ultima& u = U();
  if (u.valida && u.texto == stored) return &u.nombres;
  // A failed parse returns before Recordar, so the list kept earlier stays.
  auto nombres = Helper::Deserialize<std::vector<std::string>>(stored);
  if (!nombres) return tav::Fail(nombres.error());
  Recordar(stored, std::move(*nombres));
  return &u.nombres;
}

const std::vector<std::string>* ListaNombres::Ultimos() { return U().valida ? &U().nombres : nullptr; }

bool ListaNombres::Contiene(const std::string& nombre) { return U().valida && U().conjunto.count(nombre) != 0; }

tav::Result<const std::string*> ListaNombres::Agregar(const std::string& nombre) {
  Ultima& u = U();
  static const std::string kCierre = "\n</ArrayOfString>";
  const bool cerrada = u.valida && u.texto.size() > kCierre.size() &&
                       u.texto.compare(u.texto.size() - kCierre.size(), kCierre.size(), kCierre) == 0;
  auto elemento = ElementoDeLista(nombre);
  if (!cerrada || !elemento || u.texto.size() + elemento->size() > XmlReader::kMaxDocumentBytes) {
    // An empty list (a self-closed root), a refused name, a list too long:
    // the writer decides, on the whole list.
    std::vector<std::string> nombres = u.valida ? u.nombres : std::vector<std::string>{};
    nombres.push_back(nombre);
    auto texto = Helper::Serialize(nombres);
    if (!texto) return texto.failure();
    Recordar(std::move(*texto), std::move(nombres));
    return &u.texto;
  }
  // Splices ahead of the closing tag: with Ana stored, Luz lands after Ana's element and the tag
  // stays last, ready for the next splice.
  u.texto.insert(u.texto.size() - kCierre.size(), *elemento);
  u.nombres.push_back(nombre);
  u.conjunto.insert(nombre);
  return &u.texto;
}

tav::Result<std::string> ListaNombres::Nueva(const std::string& nombre) {
  std::vector<std::string> nombres{nombre};
  auto texto = Helper::Serialize(nombres);
  if (!texto) return texto.failure();
  Recordar(*texto, std::move(nombres));
  return texto;
}
