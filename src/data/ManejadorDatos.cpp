#include "data/ManejadorDatos.h"

#include <algorithm>
#include <climits>

#include "catalog/CatalogoCompra.h"
#include "data/Helper.h"
#include "data/ListaNombres.h"
#include "data/XmlNumbers.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using tav::Fail;
using tav::PreferenceStore;
using tav::Result;
using tav::Status;

const std::string kPersonajes = "personajes";
const std::string kFotos = "fotosPersonajes";
const std::string kMonedas = "Monedas";
const std::string kItems = "itemsCompra";
const std::string kCofre = "Chest_Controller";
const std::string kEspera = "Tiempo_Espera";
const std::string kAnuncios = "anuncios__disponibles";

PreferenceStore& Store() { return PreferenceStore::Current(); }

// An integer value: the stored integer, or a decimal text read as one.
// nullopt when the key is missing; a failure when it holds something else.
Result<std::optional<int>> ReadInt(const std::string& key) {
  auto v = Store().Get(key);
  if (!v) return Fail(v.error());
  if (!v->has_value()) return std::optional<int>();
  if (auto* i = std::get_if<int32_t>(&**v)) return std::optional<int>(*i);
  if (auto parsed = XmlNumbers::ParseInt(std::get<std::string>(**v))) return std::optional<int>(*parsed);
  return Fail("'" + key + "' does not hold an integer");
}

int ReadIntOrDefault(const std::string& key, int fallback) {
  auto v = ReadInt(key);
  if (!v) {
    tav::Log::Write("ManejadorDatos: " + v.error() + "; using " + std::to_string(fallback));
    return fallback;
  }
  if (v->has_value()) return **v;
  if (Status s = Store().SetInt(key, fallback); !s) tav::Log::Write("ManejadorDatos: " + s.error());
  return fallback;
}

std::string ReadTextOrDefault(const std::string& key, const std::string& fallback) {
  auto v = Store().Get(key);
  if (!v) {
    tav::Log::Write("ManejadorDatos: " + v.error() + "; using \"" + fallback + "\"");
    return fallback;
  }
  if (v->has_value()) {
    if (auto* s = std::get_if<std::string>(&**v)) return *s;
    return std::to_string(std::get<int32_t>(**v));
  }
  if (Status s = Store().SetString(key, fallback); !s) tav::Log::Write("ManejadorDatos: " + s.error());
  return fallback;
}

// A stored document under `key`: nullopt when missing, a failure when the
// value is not a readable document of type T.
template <class T>
Result<std::optional<T>> ReadDocument(const std::string& key, const char* what) {
  auto v = Store().Get(key);
  if (!v) return Fail(v.error());
  if (!v->has_value()) return std::optional<T>();
  const auto* text = std::get_if<std::string>(&**v);
  if (!text) return Fail("'" + key + "' holds an integer, not " + what);
  auto doc = Helper::Deserialize<T>(*text);
  if (!doc) return Fail("'" + key + "' is not a readable " + what + ": " + doc.error());
  return std::optional<T>(std::move(*doc));
}

Status Logged(Status s) {
  if (!s) tav::Log::Write("ManejadorDatos: " + s.error());
  return s;
}

// The stored list of names, parsed only when its text changed since it was
// last read or written (ListaNombres); nullptr when the key is missing.
Result<const std::vector<std::string>*> ReadNames() {
  auto v = Store().Get(kPersonajes);
  if (!v) return Fail(v.error());
  if (!v->has_value()) return static_cast<const std::vector<std::string>*>(nullptr);
  const auto* text = std::get_if<std::string>(&**v);
  if (!text) return Fail("'" + kPersonajes + "' holds an integer, not list of names");
  auto names = ListaNombres::Leer(*text);
  if (!names) return Fail("'" + kPersonajes + "' is not a readable list of names: " + names.error());
  return *names;
}

// Adds `nombre` to the list just read (nullptr: none stored yet), unless it
// is there already.
Status AddName(const std::vector<std::string>* names, const std::string& nombre) {
  if (names && ListaNombres::Contiene(nombre)) return {};
  return Logged(Store().SetString(kPersonajes, names ? ListaNombres::Agregar(nombre) : ListaNombres::Nueva(nombre)));
}

}  // namespace

ManejadorDatos& ManejadorDatos::Instance() {
  static ManejadorDatos instance;
  return instance;
}

const std::array<std::string_view, 7>& ManejadorDatos::ClavesReservadas() {
  static constexpr std::array<std::string_view, 7> kClaves = {
      "personajes", "fotosPersonajes", "Monedas", "itemsCompra", "Chest_Controller", "Tiempo_Espera",
      "anuncios__disponibles"};
  return kClaves;
}

bool ManejadorDatos::EsNombreReservado(std::string_view nombre) {
  const auto& claves = ClavesReservadas();
  return std::find(claves.begin(), claves.end(), nombre) != claves.end();
}

int ManejadorDatos::obtenerMondeas() const { return ReadIntOrDefault(kMonedas, 100); }

Status ManejadorDatos::actualizarMondeas(int cantidad) const {
  bool exists = Store().HasKey(kMonedas);
  return Logged(Store().SetInt(kMonedas, exists ? cantidad : 0));
}

std::string ManejadorDatos::obtenerCofre() const { return ReadTextOrDefault(kCofre, "0"); }
Status ManejadorDatos::actualizarCofre(const std::string& tm) const { return Logged(Store().SetString(kCofre, tm)); }

std::string ManejadorDatos::obtenerTiempoEspera() const { return ReadTextOrDefault(kEspera, "0"); }
Status ManejadorDatos::actualizarTiempoEspera(const std::string& tm) const {
  return Logged(Store().SetString(kEspera, tm));
}

int ManejadorDatos::obtenerAnuncios() const { return ReadIntOrDefault(kAnuncios, 0); }

Status ManejadorDatos::actualizarAnuncios() const {
  auto v = ReadInt(kAnuncios);
  if (!v) return Logged(Fail(v.error()));
  int next = !v->has_value() ? 1 : (**v == INT_MAX ? INT_MAX : **v + 1);
  return Logged(Store().SetInt(kAnuncios, next));
}

Status ManejadorDatos::resetearAnuncios() const { return Logged(Store().SetInt(kAnuncios, 0)); }

Status ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) const {
  if (EsNombreReservado(nombre))
    return Logged(Fail("'" + nombre + "' is a reserved name and cannot be used for a character"));
  // Read the list before writing anything, so an unreadable list stops the
  // whole save instead of leaving a character that no list names.
  auto names = ReadNames();
  if (!names) return Logged(Fail(names.error()));
  // The document and the list of names change together or not at all.
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  if (Status s = Store().SetString(nombre, Helper::Serialize(p)); !s) return Logged(s);
  if (Status s = AddName(*names, nombre); !s) return s;
  return Logged(tx.Commit());
}

Result<std::optional<Personaje>> ManejadorDatos::Cargar(const std::string& nombre) const {
  if (EsNombreReservado(nombre)) return std::optional<Personaje>();
  auto p = ReadDocument<Personaje>(nombre, "character document");
  if (!p) tav::Log::Write("ManejadorDatos: " + p.error());
  return p;
}

Status ManejadorDatos::borrar(const std::string& nombre) const {
  auto list = ReadDocument<std::vector<std::string>>(kPersonajes, "list of names");
  if (!list) return Logged(Fail(list.error()));
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  if (!EsNombreReservado(nombre)) {
    if (Status s = Store().Delete(nombre); !s) return Logged(s);
  }
  if (list->has_value()) {
    std::vector<std::string>& names = **list;
    auto it = std::find(names.begin(), names.end(), nombre);
    if (it != names.end()) {
      names.erase(it);
      if (Status s = Store().SetString(kPersonajes, Helper::Serialize(names)); !s) return Logged(s);
    }
  }
  return Logged(tx.Commit());
}

Status ManejadorDatos::agregarpersonajes(const std::string& nombre) const {
  if (EsNombreReservado(nombre))
    return Logged(Fail("'" + nombre + "' is a reserved name and cannot be used for a character"));
  auto names = ReadNames();
  if (!names) return Logged(Fail(names.error()));
  return AddName(*names, nombre);
}

Result<std::vector<std::string>> ManejadorDatos::ObtenerPersonajes() const {
  auto list = ReadDocument<std::vector<std::string>>(kPersonajes, "list of names");
  if (!list) {
    tav::Log::Write("ManejadorDatos: " + list.error());
    return Fail(list.error());
  }
  if (list->has_value()) return std::move(**list);
  std::vector<std::string> empty;
  if (Status s = Logged(Store().SetString(kPersonajes, Helper::Serialize(empty))); !s) return Fail(s.error());
  return empty;
}

Result<int> ManejadorDatos::ObtenerIndiceFotos() const {
  auto n = ReadDocument<int>(kFotos, "integer document");
  if (!n) {
    tav::Log::Write("ManejadorDatos: " + n.error());
    return Fail(n.error());
  }
  if (n->has_value()) return **n;
  if (Status s = Logged(Store().SetString(kFotos, Helper::Serialize(0))); !s) return Fail(s.error());
  return 0;
}

Status ManejadorDatos::aumentarIndiceFotos(int nuevo) const {
  return Logged(Store().SetString(kFotos, Helper::Serialize(nuevo)));
}

Result<std::vector<ItemIndividual>> ManejadorDatos::obtenerItemsCompra() const {
  auto stored = ReadDocument<std::vector<ItemIndividual>>(kItems, "catalogue document");
  if (!stored) {
    tav::Log::Write("ManejadorDatos: " + stored.error());
    return Fail(stored.error());
  }
  if (stored->has_value()) return std::move(**stored);
  std::vector<ItemIndividual> generated = CatalogoCompra::Generar();
  if (generated.empty()) {
    tav::Log::Write("ManejadorDatos: no premium sprite sets found; catalogue not stored");
    return generated;
  }
  if (Status s = Logged(Store().SetString(kItems, Helper::Serialize(generated))); !s) return Fail(s.error());
  return generated;
}

Status ManejadorDatos::actualizarItemCompra(const std::string& id, bool comprar) const {
  auto catalogo = obtenerItemsCompra();
  if (!catalogo) return Fail(catalogo.error());
  auto it = std::find(catalogo->begin(), catalogo->end(), ItemIndividual(id));
  if (it == catalogo->end()) {
    tav::Log::Write("ManejadorDatos: no catalogue item named " + id);
    return {};
  }
  it->SetDisponible(comprar);
  return Logged(Store().SetString(kItems, Helper::Serialize(*catalogo)));
}
