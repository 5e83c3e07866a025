#include "economy/AdsController.h"

#include "economy/AperturaCofre.h"
#include "economy/ChestScript.h"
#include "economy/CurrencyController.h"
#include "economy/Mensajes.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "stage/EscenaEditor.h"

#ifndef TAVRELO_ADS_GAME_ID
// Used only when the build does not define the ID itself.
#define TAVRELO_ADS_GAME_ID ""
#endif

const char* AdsController::GameId() { return TAVRELO_ADS_GAME_ID; }

void AdsController::Awake() { ischest = false; }

void AdsController::Start() {
  ischest = false;
  db = &ManejadorDatos::Instance();
  ultimoAnuncioVisto = EsperaDiaria::LeerTicks(db->obtenerTiempoEspera(), "Tiempo_Espera");
  tav::RewardedAds::Current().Initialize(GameId(), false);
}

bool AdsController::isRewardedAdReady() const {
  return EsperaDiaria::Terminada(tav::Time::NowTicks(), ultimoAnuncioVisto, msToWait);
}

void AdsController::ShowRewardedAd(bool chest) {
  if (auto* a = gameObject()->GetComponent<tav::AudioSource>()) a->Play();
  if (!db) db = &ManejadorDatos::Instance();
  int count = db->obtenerAnuncios();
  if (chest) {
    ischest = true;
  } else {
    if (!isRewardedAdReady()) {
      (void)db->resetearAnuncios();
      showTimeLeft(ultimoAnuncioVisto);
      return;
    }
    if (count >= limite) {
      ultimoAnuncioVisto = tav::Time::NowTicks();
      (void)db->actualizarTiempoEspera(std::to_string(ultimoAnuncioVisto));
      tav::Log::Write(std::to_string(static_cast<long long>(msToWait)));
      tav::Log::Write("you have reached your limit today!");
      showTimeLeft(ultimoAnuncioVisto);
      return;
    }
  }
  tav::RewardedAds& ads = tav::RewardedAds::Current();
  if (ads.IsReady(kPlacement)) {
    // The controller lives as long as the scene; the service drops results
    // for an unloaded scene, so `this` is alive when the callback runs.
    ads.Show(kPlacement, [this](tav::ShowResult r) { HandleShowResult(r); });
    return;
  }
  Mensajes::Mostrar(panelConfirmacion.get(), tav::Tr("Try it again"), tav::Tr("The ad is not ready!"));
}

void AdsController::showTimeLeft(uint64_t t) {
  float restante = EsperaDiaria::SegundosRestantes(tav::Time::NowTicks(), t, msToWait);
  std::string texto = EsperaDiaria::TextoCuentaAtras(restante);
  if (panelCofre) panelCofre->SetActive(false);
  Mensajes::Mostrar(panelConfirmacion.get(), tav::Tr("Comeback tomorrow!"), tav::TrFormat("Time left: {1}", texto));
}

void AdsController::HandleShowResult(tav::ShowResult result) {
  switch (result) {
    case tav::ShowResult::Failed:
      tav::Log::Write("Hubo un error al reproducir el ad.");
      break;
    case tav::ShowResult::Skipped:
      tav::Log::Write("El ad se detuvo antes de terminar por completo.");
      break;
    case tav::ShowResult::Finished:
      tav::Log::Write("El ad se mostró por completo.");
      if (ischest) {
        if (ChestScript* chest = ChestScript::Instance()) chest->addchest = 1;
        ischest = false;
        if (EscenaEditor* cj = EscenaEditor::Find()) AperturaCofre::activarCofre(*cj);
        if (CurrencyController* w = CurrencyController::Instance()) w->RemoveCurrency(-30);
      } else {
        if (CurrencyController* w = CurrencyController::Instance()) w->AddCurrency(30);
        if (!db) db = &ManejadorDatos::Instance();
        (void)db->actualizarAnuncios();
      }
      break;
  }
  if (panelCofre) panelCofre->SetActive(false);
}

void AdsController::Describe(tav::ComponentInfo& d) {
  d.Field("panelCofre", &AdsController::panelCofre)
      .Field("panelConfirmacion", &AdsController::panelConfirmacion)
      .Method("ShowRewardedAd", &AdsController::ShowRewardedAd);
}

TAV_REGISTER_COMPONENT(AdsController)
