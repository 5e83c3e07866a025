#include "data/ListaNombres.h"

#include "data/Helper.h"
#include "data/XmlWriter.h"

namespace {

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

// One list element as the writer puts it inside the root: "\n  <string>…".
std::string ElementoDeLista(const std::string& nombre) {
  XmlWriter w;
  w.Open("r");
  const size_t inicio = w.Take().size();
  XmlWriter e;
  e.Open("r");
  e.Leaf("string", nombre);
  return e.Take().substr(inicio);
}

}  // namespace

tav::Result<const std::vector<std::string>*> ListaNombres::Leer(const std::string& stored) {
  Ultima& u = U();
  if (u.valida && u.texto == stored) return &u.nombres;
  auto nombres = Helper::Deserialize<std::vector<std::string>>(stored);
  if (!nombres) return tav::Fail(nombres.error());
  Recordar(stored, std::move(*nombres));
  return &u.nombres;
}

bool ListaNombres::Contiene(const std::string& nombre) { return U().valida && U().conjunto.count(nombre) != 0; }

std::string ListaNombres::Agregar(const std::string& nombre) {
  Ultima& u = U();
  static const std::string kCierre = "\n</ArrayOfString>";
  const bool cerrada = u.texto.size() > kCierre.size() &&
                       u.texto.compare(u.texto.size() - kCierre.size(), kCierre.size(), kCierre) == 0;
  std::vector<std::string> nombres = std::move(u.nombres);
  nombres.push_back(nombre);
  if (!u.valida || !cerrada) {  // an empty list (a self-closed root) is written whole
    std::string texto = Helper::Serialize(nombres);
    Recordar(texto, std::move(nombres));
    return texto;
  }
  std::string texto = std::move(u.texto);
  texto.insert(texto.size() - kCierre.size(), ElementoDeLista(nombre));
  u.texto = std::move(texto);
  u.nombres = std::move(nombres);
  u.conjunto.insert(nombre);
  return u.texto;
}

std::string ListaNombres::Nueva(const std::string& nombre) {
  std::vector<std::string> nombres{nombre};
  std::string texto = Helper::Serialize(nombres);
  Recordar(texto, std::move(nombres));
  return texto;
}
