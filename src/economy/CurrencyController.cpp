/*
 * Holds the coin balance in memory and mirrors it to the counter and to storage. Start loads it;
 * AddCurrency and RemoveCurrency then change it, redraw it and save it, in that order, both
 * through SumaAcotada.
 */
#include "economy/CurrencyController.h"

#include <climits>

#include "data/ManejadorDatos.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {
CurrencyController*& Live() {
  static CurrencyController* c = nullptr;
  return c;
}

// a + b without leaving the range of int: the sum stops at either end.
int SumaAcotada(int a, long long b) {
  // Adding in 64 bits keeps the sum itself from overflowing before it is compared: 2147483640 + 30
  // gives 2147483670, which is cut to 2147483647.
  long long s = static_cast<long long>(a) + b;
  if (s > INT_MAX) return INT_MAX;
  if (s < INT_MIN) return INT_MIN;
  return static_cast<int>(s);
}
}  // namespace

CurrencyController* CurrencyController::Instance() { return Live(); }

void CurrencyController::Awake() {
  if (Live() && Live() != this) {
    tav::Scene::Current().Destroy(gameObject());
    return;
  }
  Live() = this;
}

void CurrencyController::OnDestroy() {
  if (Live() == this) Live() = nullptr;
}

void CurrencyController::Start() {
  // A duplicate that asked for its destruction in Awake does not load or show a balance.
  if (Live() != this) return;
  dineroDelJugador = ManejadorDatos::Instance().obtenerMondeas();
  Mostrar();
}

void CurrencyController::Mostrar() {
  if (auto* t = textoMonedas.get()) t->text = std::to_string(dineroDelJugador);
}

void CurrencyController::Guardar() {
  // A failed write is logged by the data layer; the balance shown stays the
  // one in memory so that the next successful write stores it.
  (void)ManejadorDatos::Instance().actualizarMondeas(dineroDelJugador);
}

void CurrencyController::AddCurrency(int cantidad) {
  // The pop-up's text and its animator sit on the same object. The text is set first so that the
  // animation, triggered last, shows the new amount.
  if (coinsAnimacion)
    if (auto* t = coinsAnimacion->GetComponent<tav::Text>()) t->text = "+" + std::to_string(cantidad);
  dineroDelJugador = SumaAcotada(dineroDelJugador, cantidad);
  Mostrar();
  Guardar();
  activarAnimacionMonedas();
}

bool CurrencyController::RemoveCurrency(int cantidad) {
  // Since a negative amount passes when the balance is not below it, the shop can give coins back
  // through this method without the pop-up.
  if (dineroDelJugador < cantidad) {
    tav::Log::Write("You dont have enough coins to complete this transaction");
    return false;
  }
  // The amount is widened before the sign change because negating the lowest int would overflow.
  dineroDelJugador = SumaAcotada(dineroDelJugador, -static_cast<long long>(cantidad));
  tav::Log::Write("you paid" + std::to_string(cantidad));
  Mostrar();
  Guardar();
  return true;
}

void CurrencyController::activarAnimacionMonedas() {
  tav::Animator* a = coinsAnimacion ? coinsAnimacion->GetComponent<tav::Animator>() : nullptr;
  if (!a) {
    tav::Log::Write("no animation detected: coinsAnimacion");
    return;
  }
  a->SetTrigger("aparecer");
}

void CurrencyController::Describe(tav::ComponentInfo& d) {
  d.Field("textoMonedas", &CurrencyController::textoMonedas)
      .Field("coinsAnimacion", &CurrencyController::coinsAnimacion)
      .Method("AddCurrency", &CurrencyController::AddCurrency);
}

TAV_REGISTER_COMPONENT(CurrencyController)
