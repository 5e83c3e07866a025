#pragma once
// Every fact about a category key in one table: one row per key, read by
// every part of the app that treats categories differently (the slot list,
// the catalogue, reset, the random roll, "Surprise me", the shared hair
// colour, the names shown). Lists that used to be written out by hand are
// derived from it at compile time (Categorias.h, the lists below), so a new
// key is one new row.
//
// Two facts stay strings, because the stored data and the scene contract
// define them that way: the colourable set `kItemsColor` and the set
// without a start position `kItemsNoP`, both tested by substring
// (Categorias.h). The table does not repeat them.
//
// Where two uses differ on purpose, the row says so:
// - The slot list and the catalogue order "fondo" and "alas" differently
//   (slot 13/14 against catalogue 14/13): the catalogue's order is that of
//   the items already stored by every user.
// - The hair group: the roll and the "same colour" toggle give one colour to
//   front hair, back hair, pigtails and eyebrows; "Surprise me" gives the
//   hair colour to front hair, back hair, pigtails and the tail, and the
//   eyebrows a darker shade of it.
// - The random roll and "Surprise me" draw their optional categories in
//   orders of their own (columns `tirada` and `sorpresaOrden`): the order of
//   draws decides which random values each category gets.
#include <array>
#include <cstdint>
#include <string_view>

namespace Categorias {

// What the random roll does with a category.
enum class Tirada : uint8_t {
  No,        // not rolled ("broche"; "sclera" follows the eyes)
  Item,      // always gets one of its first free sprites
  Opcional,  // an item when its chance value is 50 or less
  Vacia,     // always emptied ("manos")
};

// What "Surprise me" does with a category.
enum class Sorpresa : uint8_t {
  No,        // left as it is
  Siempre,   // always worn: the face and the body need them
  Opcional,  // worn with the row's chance in percent
  Cabeza,    // at most one of these on top of the head; the row's share in percent
  Ropa,      // a dress, or a top with trousers (and sometimes a sweater): decided in Sorpresa
};

// The colour "Surprise me" gives a category.
enum class TinteSorpresa : uint8_t { No, Pelo, PeloOscuro, Ojos, Blanco };

struct Fila {
  std::string_view key;
  std::string_view nombre;  // the name the user reads; "" for the eye whites and pupils, which have no button
  // 1-based place in the slot list (captured, reset and randomised in this
  // order); 0: a further wearable with a slot of its own in the scene but
  // not in the list; -1: no slot at all ("letras").
  int8_t slot;
  int8_t catalogo;              // 1-based place among the catalogue's premium sets; 0: none
  std::string_view porDefecto;  // sprite of the default character; "": reset leaves it to its own rule
  bool tinteComun;              // one colour with the rest of the hair (roll, "same colour" toggle)
  Tirada tirada;
  int8_t tiradaOrden;  // 1-based place in the roll's chance-value draw (Tirada::Opcional)
  Sorpresa sorpresa;
  int8_t sorpresaOrden;  // 1-based place in "Surprise me"'s draws within its group
  int8_t sorpresaPct;    // chance (Opcional) or share (Cabeza) in percent
  TinteSorpresa tinteSorpresa;
};

namespace filas {
using T = Tirada;
using S = Sorpresa;
using C = TinteSorpresa;

// clang-format off
inline constexpr Fila kTabla[] = {
//  key              nombre           slot cat  porDefecto            pelo   tirada       ord  sorpresa      ord  pct  tinte
  {"piel",          "Skin",            1,  1, "piel_0",             false, T::Item,      0,  S::Siempre,   1,   0, C::Blanco},
  {"boca",          "Mouth",           2,  2, "boca_29",            false, T::Item,      0,  S::Siempre,   5,   0, C::No},
  {"ojos",          "Eyes",            3,  3, "ojos_0",             false, T::Item,      0,  S::Siempre,   2,   0, C::Ojos},
  {"cejas",         "Eyebrows",        4,  4, "cejas_15",           true,  T::Item,      0,  S::Siempre,   4,   0, C::PeloOscuro},
  {"cachetes",      "Cheeks",          5,  5, "mascara",            false, T::Item,      0,  S::Opcional,  1,  60, C::No},
  {"nariz",         "Nose",            6,  6, "nariz_7",            false, T::Item,      0,  S::Siempre,   6,   0, C::No},
  {"orejas",        "Ears",            7,  7, "mascara",            false, T::Item,      0,  S::Cabeza,    3,  13, C::Blanco},
  {"cuernos",       "Horns",           8,  8, "mascara",            false, T::Opcional,  3,  S::Cabeza,    2,  12, C::No},
  {"cabelloFrente", "Front hair",      9,  9, "cabelloFrente_35",   true,  T::Item,      0,  S::Siempre,   7,   0, C::Pelo},
  {"cabelloAtras",  "Back hair",      10, 10, "mascara",            true,  T::Opcional,  6,  S::Opcional,  2,  65, C::Pelo},
  {"colitas",       "Pigtails",       11, 11, "mascara",            true,  T::Opcional,  5,  S::Opcional,  3,  30, C::Pelo},
  {"camiseta",      "Top",            12, 12, "camiseta_0",         false, T::Item,      0,  S::Ropa,      0,   0, C::No},
  {"fondo",         "Background",     13, 14, "fondo_0",            false, T::Item,      0,  S::Siempre,   8,   0, C::No},
  {"alas",          "Wings",          14, 13, "mascara",            false, T::Opcional,  4,  S::Opcional,  7,  20, C::No},
  {"gorro",         "Hat",            15, 15, "mascara",            false, T::Opcional,  1,  S::Cabeza,    1,  35, C::No},
  {"lentes",        "Glasses",        16, 16, "mascara",            false, T::Opcional,  2,  S::Opcional,  4,  25, C::No},
  {"collar",        "Necklace",       17, 17, "mascara",            false, T::Item,      0,  S::Opcional,  5,  35, C::No},
  {"sclera",        "",               18,  0, "sclera_0",           false, T::No,        0,  S::No,        0,   0, C::No},
  {"pupila",        "",               19,  0, "pupila_0",           false, T::Item,      0,  S::Siempre,   3,   0, C::No},
  {"adorno",        "Hair ornament",  20,  0, "",                   false, T::Item,      0,  S::Opcional,  6,  30, C::No},
  {"broche",        "Stickers",       21,  0, "",                   false, T::No,        0,  S::No,        0,   0, C::No},
  {"manos",         "Wrist wear",     22, 18, "mascara",            false, T::Vacia,     0,  S::Opcional, 15,  20, C::No},
  {"cola",          "Tail",            0,  0, "",                   false, T::No,        0,  S::Opcional,  8,  20, C::Pelo},
  {"sostener",      "Held item",       0,  0, "",                   false, T::No,        0,  S::Opcional,  9,  25, C::No},
  {"extra",         "Extras",          0,  0, "",                   false, T::No,        0,  S::Opcional, 10,  15, C::No},
  {"animal",        "Pet",             0,  0, "",                   false, T::No,        0,  S::Opcional, 11,  20, C::No},
  {"letras",        "Text labels",    -1,  0, "",                   false, T::No,        0,  S::No,        0,   0, C::No},
  {"vestido",       "Dress",           0,  0, "",                   false, T::No,        0,  S::Ropa,      0,   0, C::No},
  {"pantalones",    "Trousers",        0,  0, "",                   false, T::No,        0,  S::Ropa,      0,   0, C::No},
  {"sueter",        "Sweater",         0,  0, "",                   false, T::No,        0,  S::Ropa,      0,   0, C::No},
  {"guantes",       "Gloves",          0,  0, "",                   false, T::No,        0,  S::Opcional, 12,  20, C::No},
  {"calcetines",    "Socks",           0,  0, "",                   false, T::No,        0,  S::Opcional, 13,  55, C::No},
  {"zapatos",       "Shoes",           0,  0, "",                   false, T::No,        0,  S::Opcional, 14,  90, C::No},
};
// clang-format on
}  // namespace filas
using filas::kTabla;

// The row of `key`, or nullptr for a key the table does not hold.
constexpr const Fila* Buscar(std::string_view key) {
  for (const Fila& f : kTabla)
    if (f.key == key) return &f;
  return nullptr;
}

// Whether the random roll touches `key` (a key the table lacks is rolled).
constexpr bool SeTira(std::string_view key) {
  const Fila* f = Buscar(key);
  return !f || f->tirada != Tirada::No;
}
// Whether `key` shares the hair colour (roll, "same colour" toggle).
constexpr bool TinteComun(std::string_view key) {
  const Fila* f = Buscar(key);
  return f && f->tinteComun;
}

namespace detalle {

template <class Pred>
constexpr size_t Contar(Pred pred) {
  size_t n = 0;
  for (const Fila& f : kTabla)
    if (pred(f)) ++n;
  return n;
}

// The keys whose `pos(row)` is 1..N, each at its place; a hole or a place
// taken twice does not compile.
template <size_t N, class Pos>
constexpr std::array<std::string_view, N> PorPosicion(Pos pos) {
  std::array<std::string_view, N> out{};
  for (const Fila& f : kTabla) {
    const int p = pos(f);
    if (p < 1) continue;
    if (static_cast<size_t>(p) > N || !out[static_cast<size_t>(p - 1)].empty()) throw "category table: bad place";
    out[static_cast<size_t>(p - 1)] = f.key;
  }
  for (std::string_view k : out)
    if (k.empty()) throw "category table: a place is missing";
  return out;
}

// The keys for which `pred(row)` holds, in table order.
template <size_t N, class Pred>
constexpr std::array<std::string_view, N> EnOrden(Pred pred) {
  std::array<std::string_view, N> out{};
  size_t i = 0;
  for (const Fila& f : kTabla)
    if (pred(f)) out[i++] = f.key;
  return out;
}

constexpr bool EnSlots(const Fila& f) { return f.slot > 0; }
constexpr bool EnCatalogo(const Fila& f) { return f.catalogo > 0; }
constexpr bool Otro(const Fila& f) { return f.slot == 0; }
constexpr bool Opcional(const Fila& f) { return f.tirada == Tirada::Opcional; }
constexpr bool SorpresaSiempre(const Fila& f) { return f.sorpresa == Sorpresa::Siempre; }
constexpr bool SorpresaOpcional(const Fila& f) { return f.sorpresa == Sorpresa::Opcional; }
constexpr bool SorpresaCabeza(const Fila& f) { return f.sorpresa == Sorpresa::Cabeza; }
constexpr bool PorDefecto(const Fila& f) { return !f.porDefecto.empty(); }
constexpr bool TinteComun(const Fila& f) { return f.tinteComun; }

}  // namespace detalle

// The slot list, in capture / reset / random order.
inline constexpr auto kSlots =
    detalle::PorPosicion<detalle::Contar(detalle::EnSlots)>([](const Fila& f) { return int{f.slot}; });
// The categories whose premium sets make up the item catalogue, in order.
inline constexpr auto kCatalogo =
    detalle::PorPosicion<detalle::Contar(detalle::EnCatalogo)>([](const Fila& f) { return int{f.catalogo}; });
// Keys with a slot in the editor scene that are not in the slot list.
inline constexpr auto kOtrosSlots = detalle::EnOrden<detalle::Contar(detalle::Otro)>(detalle::Otro);
// The roll's optional categories, in the order their chance values are drawn.
inline constexpr auto kOpcionalesTirada = detalle::PorPosicion<detalle::Contar(detalle::Opcional)>(
    [](const Fila& f) { return f.tirada == Tirada::Opcional ? int{f.tiradaOrden} : 0; });
// "Surprise me": the always-worn categories and the head group, in draw order.
inline constexpr auto kSorpresaSiempre = detalle::PorPosicion<detalle::Contar(detalle::SorpresaSiempre)>(
    [](const Fila& f) { return f.sorpresa == Sorpresa::Siempre ? int{f.sorpresaOrden} : 0; });
inline constexpr auto kSorpresaOpcional = detalle::PorPosicion<detalle::Contar(detalle::SorpresaOpcional)>(
    [](const Fila& f) { return f.sorpresa == Sorpresa::Opcional ? int{f.sorpresaOrden} : 0; });
inline constexpr auto kSorpresaCabeza = detalle::PorPosicion<detalle::Contar(detalle::SorpresaCabeza)>(
    [](const Fila& f) { return f.sorpresa == Sorpresa::Cabeza ? int{f.sorpresaOrden} : 0; });
// The slots the default character sets by name, in table order.
inline constexpr auto kConDefecto = detalle::EnOrden<detalle::Contar(detalle::PorDefecto)>(detalle::PorDefecto);
// The hair group that shares one colour (roll, "same colour" toggle).
inline constexpr auto kTinteComun = detalle::EnOrden<detalle::Contar(detalle::TinteComun)>(detalle::TinteComun);

}  // namespace Categorias
