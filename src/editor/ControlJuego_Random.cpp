// The random character: every slot category but "broche" and "sclera" (the
// whites follow the eyes) gets one of its first five free sprites, six
// optional categories are left empty about half of the time, the hands are
// always emptied, and hair and eyebrows share one random tint.
#include "catalog/Categorias.h"
#include "editor/ControlJuego.h"
#include "editor/PrevisionSprites.h"
#include "platform/log/Log.h"
#include "random/Bloqueos.h"
#include "stage/Slot.h"

void ControlJuego::generadorRandom() {
  sonidoClick();
  // Locked categories come through the roll exactly as they were.
  Bloqueos* bloqueos = Bloqueos::Instance();
  const auto protegidos = bloqueos ? bloqueos->Proteger(*this) : std::vector<historia::EstadoSlot>{};
  // Drawn ahead, so its sprites could be decoded before the press.
  const TiradaRandom tirada = prevision().Tomar();
  for (const std::string& cat : categorias) {
    // The eye whites come with the eyes (ponerItem of "ojos"): rolled on
    // their own they could give a closed eye whites or an eye another's.
    if (!Categorias::SeTira(cat)) continue;
    bool conItem = tirada.ConItem(cat);
    const int k = tirada.Indice(cat);
    std::string nombre = Categorias::NombreSprite(cat, false, k);
    if (conItem && !obtenerSprite(cat, k)) {
      tav::Log::Write("random: no sprite " + nombre + ", the slot shows none");
      conItem = false;
    }
    ponerItem(cat, conItem ? nombre : std::string(Categorias::kNone));
    if (Categorias::TinteComun(cat))
      if (tav::GameObject* slot = BuscarSlot(cat)) Slot::SetColor(slot, tirada.tinte());
  }
  if (bloqueos) bloqueos->Restaurar(*this, protegidos);
}
