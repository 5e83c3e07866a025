#include "data/ManejadorDatos.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "catalog/CatalogoCompra.h"
#include "data/Helper.h"
#include "data/LimitesPersonaje.h"
#include "data/ListaNombres.h"
#include "data/XmlChars.h"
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
  if (!v) return v.failure();
  if (!v->has_value()) return std::optional<int>();
  if (auto* i = std::get_if<int32_t>(&**v)) return std::optional<int>(*i);
  if (auto parsed = XmlNumbers::ParseInt(std::get<std::string>(**v))) return std::optional<int>(*parsed);
  return Fail("'" + key + "' does not hold an integer");
}

// Stores a first read's default under `key` unless a value is there by now:
// the read found the key missing, but another process (the command line, a
// second window) may have stored one since, and a default must never
// replace it. The check and the write are one transaction. true: the
// default was stored; false: a value is there, which the caller reads.
Result<bool> StoreDefault(const std::string& key, const std::function<Status()>& write) {
  PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return tx.begun().failure();
  auto v = Store().Get(key);
  if (!v) return v.failure();
  if (v->has_value()) return false;
  if (Status s = write(); !s) return s.failure();
  if (Status s = tx.Commit(); !s) return s.failure();
  return true;
}

int ReadIntOrDefault(const std::string& key, int fallback) {
  // A second pass reads the value another process stored meanwhile.
  for (int pass = 0; pass < 2; ++pass) {
    auto v = ReadInt(key);
    if (!v) {
      tav::Log::Write("ManejadorDatos: " + v.error() + "; using " + std::to_string(fallback));
      return fallback;
    }
    if (v->has_value()) return **v;
    auto stored = StoreDefault(key, [&] { return Store().SetInt(key, fallback); });
    if (!stored) tav::Log::Write("ManejadorDatos: " + stored.error());
    if (!stored || *stored) break;
  }
  return fallback;
}

std::string ReadTextOrDefault(const std::string& key, const std::string& fallback) {
  for (int pass = 0; pass < 2; ++pass) {
    auto v = Store().Get(key);
    if (!v) {
      tav::Log::Write("ManejadorDatos: " + v.error() + "; using \"" + fallback + "\"");
      return fallback;
    }
    if (v->has_value()) {
      if (auto* s = std::get_if<std::string>(&**v)) return *s;
      return std::to_string(std::get<int32_t>(**v));
    }
    auto stored = StoreDefault(key, [&] { return Store().SetString(key, fallback); });
    if (!stored) tav::Log::Write("ManejadorDatos: " + stored.error());
    if (!stored || *stored) break;
  }
  return fallback;
}

// A stored document under `key`: nullopt when missing, a failure when the
// value is not a readable document of type T.
template <class T>
Result<std::optional<T>> ReadDocument(const std::string& key, const char* what) {
  auto v = Store().Get(key);
  if (!v) return v.failure();
  if (!v->has_value()) return std::optional<T>();
  const auto* text = std::get_if<std::string>(&**v);
  if (!text) return Fail("'" + key + "' holds an integer, not " + what);
  auto doc = Helper::Deserialize<T>(*text);
  if (!doc) return Fail("'" + key + "' is not readable as " + what + ": " + doc.error());
  return std::optional<T>(std::move(*doc));
}

Status Logged(Status s) {
  if (!s) tav::Log::Write("ManejadorDatos: " + s.error());
  return s;
}

// Stores value's document under `key`; a value the writer refuses is
// reported and nothing is stored.
template <class T>
Status StoreDocument(const std::string& key, const T& value) {
  auto doc = Helper::Serialize(value);
  if (!doc) return Logged(Fail("'" + key + "' not saved: " + doc.error()));
  return Logged(Store().SetString(key, *doc));
}

// A first read could not store its default because the store takes no
// writes (read-only, full disk): the default is still the answer.
bool DefaultStillServes(const Status& s) {
  return s.problem() == tav::Problem::ReadOnly || s.problem() == tav::Problem::DiskFull;
}

const char* kNames = "an ArrayOfString document";

// The store's stamp at which the names ListaNombres holds were the stored
// list; nullopt when that is not known.
std::optional<PreferenceStore::Stamp>& SelloDeLista() {
  static std::optional<PreferenceStore::Stamp> sello;
  return sello;
}

// The stored list of names, parsed only when its text changed since it was
// last read or written (ListaNombres), and not even read while nothing was
// written since (the stamp); nullptr when the key is missing.
Result<const std::vector<std::string>*> ReadNames() {
  // Taken before reading, so a write that lands in between can only make
  // the next read look stale, never the reverse.
  auto stamp = Store().CurrentStamp();
  if (stamp && SelloDeLista() == *stamp) {
    if (const auto* names = ListaNombres::Ultimos()) return names;
  }
  SelloDeLista().reset();
  auto v = Store().Get(kPersonajes);
  if (!v) return v.failure();
  if (!v->has_value()) return static_cast<const std::vector<std::string>*>(nullptr);
  const auto* text = std::get_if<std::string>(&**v);
  if (!text) return Fail("'" + kPersonajes + "' holds an integer, not " + kNames);
  auto names = ListaNombres::Leer(*text);
  if (!names) return Fail("'" + kPersonajes + "' is not readable as " + kNames + ": " + names.error());
  if (stamp) SelloDeLista() = *stamp;
  return *names;
}

// Adds `nombre` to the list just read (nullptr: none stored yet), unless it
// is there already; the list is appended to, not written out again.
Status AddName(const std::vector<std::string>* names, const std::string& nombre) {
  if (names && ListaNombres::Contiene(nombre)) return {};
  SelloDeLista().reset();
  if (names) {
    auto doc = ListaNombres::Agregar(nombre);
    if (!doc) return Logged(Fail("'" + kPersonajes + "' not saved: " + doc.error()));
    return Logged(Store().SetString(kPersonajes, **doc));
  }
  auto doc = ListaNombres::Nueva(nombre);
  if (!doc) return Logged(Fail("'" + kPersonajes + "' not saved: " + doc.error()));
  return Logged(Store().SetString(kPersonajes, *doc));
}

// Commits a transaction that wrote the list ListaNombres now holds. The
// stamp is taken before the commit, while no other writer can commit, and
// a commit by this connection does not move it; it counts only when the
// commit succeeds.
Status CommitNames(PreferenceStore::Transaction& tx) {
  auto stamp = Store().CurrentStamp();
  Status s = tx.Commit();
  if (s && stamp)
    SelloDeLista() = *stamp;
  else
    SelloDeLista().reset();
  return Logged(s);
}

}  // namespace

ManejadorDatos& ManejadorDatos::Instance() {
  static ManejadorDatos instance;
  return instance;
}

const std::array<std::string_view, 7>& ManejadorDatos::ClavesReservadas() {
  static constexpr std::array<std::string_view, 7> kClaves = {
      "personajes",    "fotosPersonajes",      "Monedas", "itemsCompra", "Chest_Controller",
      "Tiempo_Espera", "anuncios__disponibles"};
  return kClaves;
}

bool ManejadorDatos::EsNombreReservado(std::string_view nombre) {
  const auto& claves = ClavesReservadas();
  return std::find(claves.begin(), claves.end(), nombre) != claves.end() || nombre.rfind(kPrefijoEditor, 0) == 0;
}

std::optional<std::string> ManejadorDatos::ProblemaDeNombre(const std::string& nombre) {
  if (nombre.empty()) return "A character needs a name.";
  if (EsNombreReservado(nombre)) return "'" + nombre + "' is a reserved name and cannot be used for a character.";
  if (auto why = XmlChars::ValueProblem(nombre)) return "The name cannot be saved: it " + *why + ".";
  return std::nullopt;
}

int ManejadorDatos::obtenerMondeas() const { return ReadIntOrDefault(kMonedas, 100); }

Status ManejadorDatos::actualizarMondeas(int cantidad) const {
  bool exists = Store().HasKey(kMonedas);
  return Logged(Store().SetInt(kMonedas, exists ? cantidad : 0));
}

Result<std::optional<int>> ManejadorDatos::cambiarMonedas(long long cambio) const {
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun()).failure();
  auto v = ReadInt(kMonedas);
  if (!v) tav::Log::Write("ManejadorDatos: " + v.error() + "; counting from 100");
  const long long antes = (v && v->has_value()) ? **v : 100;
  const long long despues =
      std::clamp(antes + cambio, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX));
  if (despues < 0) return std::optional<int>();
  if (Status s = Store().SetInt(kMonedas, static_cast<int>(despues)); !s) return Logged(s).failure();
  if (Status s = tx.Commit(); !s) return Logged(s).failure();
  return std::optional<int>(static_cast<int>(despues));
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
  // An unusable count reads as 0 (obtenerAnuncios), so this watched advert
  // is the first one: writing 1 replaces the value, as any write of a plain
  // value does.
  if (!v) tav::Log::Write("ManejadorDatos: " + v.error() + "; counting from 0");
  int next = (!v || !v->has_value()) ? 1 : (**v == INT_MAX ? INT_MAX : **v + 1);
  return Logged(Store().SetInt(kAnuncios, next));
}

Status ManejadorDatos::resetearAnuncios() const { return Logged(Store().SetInt(kAnuncios, 0)); }

Status ManejadorDatos::guardar(const Personaje& p, const std::string& nombre) const {
  if (auto why = ProblemaDeNombre(nombre)) return Logged(Fail(*why));
  // Write the document in memory before writing anything, so a value the
  // writer refuses stops the whole save.
  auto doc = Helper::Serialize(p);
  if (!doc) return Logged(Fail("The character cannot be saved: " + doc.error()));
  // The document and the list of names change together or not at all. The
  // list is read inside the transaction, so no other writer can change it
  // between reading and writing; an unreadable list stops the whole save.
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  auto names = ReadNames();
  if (!names) return Logged(names.failure());
  if (Status s = Store().SetString(nombre, *doc); !s) return Logged(s);
  if (Status s = AddName(*names, nombre); !s) return s;
  return CommitNames(tx);
}

Result<std::optional<Personaje>> ManejadorDatos::Cargar(const std::string& nombre) const {
  if (EsNombreReservado(nombre)) return std::optional<Personaje>();
  auto p = ReadDocument<Personaje>(nombre, "a Personaje document");
  if (!p) tav::Log::Write("ManejadorDatos: " + p.error());
  // A stored character can have come from anywhere (an older build, a
  // command line, a copied data folder): it is held to the editor's limits.
  if (p && *p)
    for (const std::string& a : LimitesPersonaje::Acotar(**p)) tav::Log::Write("ManejadorDatos: " + nombre + ": " + a);
  return p;
}

Status ManejadorDatos::borrar(const std::string& nombre) const {
  // The list is read inside the write transaction, so a name another
  // process adds meanwhile is not written away.
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  SelloDeLista().reset();
  auto list = ReadDocument<std::vector<std::string>>(kPersonajes, kNames);
  if (!list) return Logged(list.failure());
  if (!EsNombreReservado(nombre)) {
    if (Status s = Store().Delete(nombre); !s) return Logged(s);
  }
  if (list->has_value()) {
    std::vector<std::string>& names = **list;
    auto it = std::find(names.begin(), names.end(), nombre);
    if (it != names.end()) {
      names.erase(it);
      if (Status s = StoreDocument(kPersonajes, names); !s) return s;
    }
  }
  return Logged(tx.Commit());
}

Status ManejadorDatos::agregarpersonajes(const std::string& nombre) const {
  if (auto why = ProblemaDeNombre(nombre)) return Logged(Fail(*why));
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  auto names = ReadNames();
  if (!names) return Logged(names.failure());
  if (Status s = AddName(*names, nombre); !s) return s;
  return CommitNames(tx);
}

Result<std::vector<std::string>> ManejadorDatos::ObtenerPersonajes() const {
  const std::vector<std::string> empty;
  for (int pass = 0; pass < 2; ++pass) {
    auto list = ReadDocument<std::vector<std::string>>(kPersonajes, kNames);
    if (!list) {
      tav::Log::Write("ManejadorDatos: " + list.error());
      return list.failure();
    }
    if (list->has_value()) return std::move(**list);
    auto stored = StoreDefault(kPersonajes, [&] { return StoreDocument(kPersonajes, empty); });
    if (!stored && !DefaultStillServes(stored.failure())) return stored.failure();
    if (!stored || *stored) break;
  }
  return empty;
}

Result<int> ManejadorDatos::ObtenerIndiceFotos() const {
  for (int pass = 0; pass < 2; ++pass) {
    auto n = ReadDocument<int>(kFotos, "an int document");
    if (!n) {
      tav::Log::Write("ManejadorDatos: " + n.error());
      return n.failure();
    }
    if (n->has_value()) return **n;
    auto stored = StoreDefault(kFotos, [] { return StoreDocument(kFotos, 0); });
    if (!stored && !DefaultStillServes(stored.failure())) return stored.failure();
    if (!stored || *stored) break;
  }
  return 0;
}

Status ManejadorDatos::aumentarIndiceFotos(int nuevo) const { return StoreDocument(kFotos, nuevo); }

Result<std::vector<ItemIndividual>> ManejadorDatos::obtenerItemsCompra() const {
  std::vector<ItemIndividual> generated;
  for (int pass = 0; pass < 2; ++pass) {
    auto stored = ReadDocument<std::vector<ItemIndividual>>(kItems, "an ArrayOfItemIndividual document");
    if (!stored) {
      tav::Log::Write("ManejadorDatos: " + stored.error());
      return stored.failure();
    }
    if (stored->has_value()) return std::move(**stored);
    generated = CatalogoCompra::Generar();
    if (generated.empty()) {
      tav::Log::Write("ManejadorDatos: no premium sprite sets found; catalogue not stored");
      return generated;
    }
    // Shown even when it cannot be stored (a read-only folder, a full disk);
    // a catalogue another process stored meanwhile, with its purchases, wins.
    auto kept = StoreDefault(kItems, [&] { return StoreDocument(kItems, generated); });
    if (!kept && !DefaultStillServes(kept.failure())) return kept.failure();
    if (!kept || *kept) break;
  }
  return generated;
}

Status ManejadorDatos::actualizarItemCompra(const std::string& id, bool comprar) const {
  // Read and written in one transaction: a purchase another process stored
  // meanwhile stays.
  tav::PreferenceStore::Transaction tx(Store());
  if (!tx.begun()) return Logged(tx.begun());
  auto catalogo = obtenerItemsCompra();
  if (!catalogo) return catalogo.failure();
  auto it = std::find(catalogo->begin(), catalogo->end(), ItemIndividual(id));
  if (it == catalogo->end()) {
    tav::Log::Write("ManejadorDatos: no catalogue item named " + id);
    return {};
  }
  it->SetDisponible(comprar);
  if (Status s = StoreDocument(kItems, *catalogo); !s) return s;
  return Logged(tx.Commit());
}
