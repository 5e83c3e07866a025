#pragma once
// ManejadorDatos: the only code that reads and writes the preference store.
// One operation per thing remembered, each with its fixed key and the
// default it writes on first read. Holds no state: every call goes straight
// to tav::PreferenceStore::Current() (which must be open), so a directly
// constructed instance behaves exactly like Instance(). Main thread only.
//
// Failures (see platform/prefs/Result.h): operations on stored documents
// return tav::Result. A value that is not a well-formed document of the
// expected type is reported, never replaced: the reads write nothing, and
// the writers that must read a list first (agregarpersonajes, borrar,
// guardar, actualizarItemCompra) refuse to write over one they could not
// read. A write the store could not commit is reported the same way, with
// the store's tav::Problem (read-only folder, full disk) kept. A first read
// whose default cannot be stored because the store takes no writes still
// returns that default.
//
// Plain values (coins, advert count, the two clock strings) read as their
// default when the stored value is unusable — an integer stored as text is
// read as that number — and such a value is left in place; a diagnostic
// goes to the log.
//
// Reserved names: a character is stored under its own name, in the same key
// space as the fixed keys. guardar and agregarpersonajes refuse the fixed
// keys as names, Cargar reads them as "no character" and borrar never
// removes a fixed key.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/ItemIndividual.h"
#include "data/Personaje.h"
#include "platform/prefs/Result.h"

class ManejadorDatos {
 public:
  static ManejadorDatos& Instance();

  // The fixed keys; no character may be saved under one of them.
  static const std::array<std::string_view, 7>& ClavesReservadas();
  // The editor's own keys (the recovery record, locks, recent colours …)
  // all start with this; no character may be named so either.
  static constexpr std::string_view kPrefijoEditor = "editor.";
  static bool EsNombreReservado(std::string_view nombre);
  // Why a character cannot be saved under `nombre` — empty, reserved, or
  // holding text XML cannot carry (a control character, invalid UTF-8) — as
  // a sentence for the user; nullopt when it can.
  static std::optional<std::string> ProblemaDeNombre(const std::string& nombre);

  // "Monedas": 100 on first read.
  int obtenerMondeas() const;
  // Replaces the balance; on a store without "Monedas" stores 0 instead.
  tav::Status actualizarMondeas(int cantidad) const;
  // Adds `cambio` to the stored balance (100 when none is stored) in one
  // write transaction, so a change another process made meanwhile is kept;
  // the sum stops at the integer limits. Returns the new balance, or
  // nullopt (writing nothing) when it would fall below zero.
  tav::Result<std::optional<int>> cambiarMonedas(long long cambio) const;

  // "Chest_Controller": tick count as decimal text, "0" on first read.
  std::string obtenerCofre() const;
  tav::Status actualizarCofre(const std::string& tm) const;
  // "Tiempo_Espera": same form.
  std::string obtenerTiempoEspera() const;
  tav::Status actualizarTiempoEspera(const std::string& tm) const;

  // "anuncios__disponibles": adverts watched this period, 0 on first read.
  int obtenerAnuncios() const;
  // Count + 1; an unusable stored count counts as 0 and is replaced by 1.
  tav::Status actualizarAnuncios() const;
  tav::Status resetearAnuncios() const;

  // Stores p's document under `nombre` and adds the name to "personajes".
  // Refuses (writing nothing) a name ProblemaDeNombre objects to, a record
  // the writer refuses (a text XML cannot carry, too many stickers or
  // parts) and an unreadable list.
  [[nodiscard]] tav::Status guardar(const Personaje& p, const std::string& nombre) const;
  // The saved character, or nullopt when none is stored under `nombre`.
  tav::Result<std::optional<Personaje>> Cargar(const std::string& nombre) const;
  // Removes the character and its name; the name goes even when the
  // document is missing.
  [[nodiscard]] tav::Status borrar(const std::string& nombre) const;
  // Appends the name to "personajes" unless already there.
  [[nodiscard]] tav::Status agregarpersonajes(const std::string& nombre) const;
  // Saved names in the order first saved; the empty list on first read.
  tav::Result<std::vector<std::string>> ObtenerPersonajes() const;

  // "fotosPersonajes": the next gallery picture number, 0 on first read.
  tav::Result<int> ObtenerIndiceFotos() const;
  tav::Status aumentarIndiceFotos(int nuevo) const;

  // "itemsCompra": the stored catalogue, generated and stored on first read.
  // A generated catalogue with no items (no premium sets in the resource
  // folder) is returned but not stored, so a later start can generate it.
  tav::Result<std::vector<ItemIndividual>> obtenerItemsCompra() const;
  // Sets the availability of the first item named `id` and stores the
  // catalogue; an unknown id changes nothing.
  [[nodiscard]] tav::Status actualizarItemCompra(const std::string& id, bool comprar) const;
};
