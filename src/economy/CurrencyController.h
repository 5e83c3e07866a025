#pragma once
// The coin wallet of the editor scene: the balance read at start-up, shown in
// the coin counter, and stored at once after every change. One live wallet
// answers to Instance(); a second one in the scene destroys its own object.
//
// Credits stop at the 32-bit maximum instead of wrapping round to a negative
// balance. Main thread only.
#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace tav {
class ComponentInfo;
}

class CurrencyController : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // The live wallet, or nullptr outside the editor scene.
  static CurrencyController* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Credits `cantidad` (unchecked) and plays the coin pop-up "+cantidad".
  void AddCurrency(int cantidad);
  // Debits `cantidad` when the balance allows it (a balance equal to it is
  // enough); no pop-up. A negative amount always passes and credits.
  bool RemoveCurrency(int cantidad);
  void activarAnimacionMonedas();

  int dinero() const { return dineroDelJugador; }

  // ---- set in the scene
  tav::Ref<tav::Text> textoMonedas;
  tav::Ref<tav::GameObject> coinsAnimacion;

 private:
  void Mostrar();
  // Moves the stored balance by `cambio` and shows it; false (nothing
  // changed) when the balance would fall below zero.
  bool Cambiar(long long cambio);
  int dineroDelJugador = 0;
};
