#pragma once
// Rewarded adverts of the editor scene: the coin button (30 coins, five per
// period, then a 24-hour wait) and the chest panel's button (one more chest
// opening, neither counted nor limited). The count of coin adverts is stored
// under "anuncios__disponibles", the start of the wait under "Tiempo_Espera".
//
// `ischest` marks the advert being shown (or last asked for) as a chest
// advert; only a Finished result clears it, so a chest advert that did not
// finish makes the next finished advert, from either button, a chest advert.
// Results come from the advertising service on the main thread.
#include <cstdint>
#include <string>

#include "data/ManejadorDatos.h"
#include "economy/EsperaDiaria.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/services/RewardedAds.h"

namespace tav {
class ComponentInfo;
}

class AdsController : public tav::Component {
 public:
  static constexpr const char* kPlacement = "rewardedVideo";
  static void Describe(tav::ComponentInfo& d);
  // The game identifier the build was configured with.
  static const char* GameId();

  void Awake() override;
  void Start() override;

  void ShowRewardedAd(bool chest);
  // The 24-hour wait that started at ultimoAnuncioVisto is over.
  bool isRewardedAdReady() const;
  void showTimeLeft(uint64_t t);
  void HandleShowResult(tav::ShowResult result);

  static inline int limite = 5;
  static inline bool ischest = false;
  uint64_t ultimoAnuncioVisto = 0;
  float msToWait = EsperaDiaria::kMsToWait;

  // ---- set in the scene
  tav::Ref<tav::GameObject> panelCofre;
  tav::Ref<tav::GameObject> panelConfirmacion;

 private:
  ManejadorDatos* db = nullptr;
};
