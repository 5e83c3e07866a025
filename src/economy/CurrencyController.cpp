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

void CurrencyController::AddCurrency(int cantidad) {
  if (coinsAnimacion)
    if (auto* t = coinsAnimacion->GetComponent<tav::Text>()) t->text = "+" + std::to_string(cantidad);
  Cambiar(cantidad);
  activarAnimacionMonedas();
}

bool CurrencyController::Cambiar(long long cambio) {
  // The stored balance is the truth (another process may have changed it);
  // when the store takes no writes, the balance in memory moves alone and
  // the next successful write stores it.
  auto r = ManejadorDatos::Instance().cambiarMonedas(cambio);
  if (r && !r->has_value()) {
    dineroDelJugador = ManejadorDatos::Instance().obtenerMondeas();
    Mostrar();
    return false;
  }
  if (r) {
    dineroDelJugador = **r;
  } else {
    if (dineroDelJugador + cambio < 0) return false;
    dineroDelJugador = SumaAcotada(dineroDelJugador, cambio);
  }
  Mostrar();
  return true;
}

bool CurrencyController::RemoveCurrency(int cantidad) {
  if (!Cambiar(-static_cast<long long>(cantidad))) {
    tav::Log::Write("You dont have enough coins to complete this transaction");
    return false;
  }
  tav::Log::Write("you paid" + std::to_string(cantidad));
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
