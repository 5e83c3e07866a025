// The random character: every slot category but "broche" and "sclera" (the
// whites follow the eyes) gets one of its first five free sprites, six
// optional categories are left empty about half of the time, the hands are
// always emptied, and hair and eyebrows share one random tint.
#include <array>
#include <string_view>

#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "editor/Slot.h"
#include "history/Bloqueos.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"

namespace {

// The categories with a chance value, in the order the values are drawn.
constexpr std::array<std::string_view, 6> kOpcionales = {"gorro", "lentes", "cuernos", "alas", "colitas", "cabelloAtras"};
constexpr std::array<std::string_view, 4> kTenidos = {"cabelloFrente", "cabelloAtras", "colitas", "cejas"};

template <size_t N>
int Posicion(const std::array<std::string_view, N>& list, std::string_view key) {
  for (size_t i = 0; i < N; ++i)
    if (list[i] == key) return static_cast<int>(i);
  return -1;
}

}  // namespace

void ControlJuego::generadorRandom() {
  sonidoClick();
  // Locked categories come through the roll exactly as they were.
  Bloqueos* bloqueos = Bloqueos::Instance();
  const auto protegidos = bloqueos ? bloqueos->Proteger(*this) : std::vector<historia::EstadoSlot>{};
  // One generator for the chance values and the colour; each category then
  // gets its own, all seeded from the millisecond tick count, so categories
  // rolled within the same millisecond draw the same index.
  tav::RandomSource g;
  std::array<int, kOpcionales.size()> chance{};
  for (int& c : chance) c = g.Range(1, 99);
  int r = g.Range(0, 254), gr = g.Range(0, 254), b = g.Range(0, 254);
  const tav::Color tinte(static_cast<float>(r) / 255.0f, static_cast<float>(gr) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1.0f);

  for (const std::string& cat : categorias) {
    // The eye whites come with the eyes (ponerItem of "ojos"): rolled on
    // their own they could give a closed eye whites or an eye another's.
    if (cat == "broche" || cat == "sclera") continue;
    int opcional = Posicion(kOpcionales, cat);
    bool conItem = cat != "manos" && (opcional < 0 || chance[static_cast<size_t>(opcional)] <= 50);
    tav::RandomSource propio;
    int k = propio.Range(0, 4);
    std::string nombre = Categorias::NombreSprite(cat, false, k);
    if (conItem && !obtenerSprite(cat, k)) {
      tav::Log::Write("random: no sprite " + nombre + ", the slot shows none");
      conItem = false;
    }
    ponerItem(cat, conItem ? nombre : std::string(Categorias::kNone));
    if (Posicion(kTenidos, cat) >= 0)
      if (tav::GameObject* slot = BuscarSlot(cat)) Slot::SetColor(slot, tinte);
  }
  if (bloqueos) bloqueos->Restaurar(*this, protegidos);
}
