#pragma once
// Opening the daily chest, for the editor controller: the chest button's
// press (its "isPressed" animation, then the opening one second later) and
// the opening itself — the refusal while the chest waits without an advert
// credit, or the prize: a locked item drawn uniformly, stored as owned and
// moved to the owned list, or coins once nothing is locked.
//
// The random source is GlobalRandom(); tests seed it. Main thread only.
#include <string>

class EscenaEditor;

namespace AperturaCofre {

inline constexpr float kRetardo = 1.0f;

void activarCofre(EscenaEditor& cj);
void activarPanelConfirmacion(EscenaEditor& cj);

// Coins for a draw r in 1..99: 10 up to 50, 15 up to 70, 30 up to 95, else 40.
int MonedasPorSorteo(int r);

}  // namespace AperturaCofre
