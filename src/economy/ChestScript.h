#pragma once
// The daily chest's timer, in the shop's chest tab: the time of the last free
// opening (stored under "Chest_Controller"), and every frame either the free
// label "GET FOR FREE!" with the price pill (`etiqueta`) hidden, or the pill
// with the price "30" and the countdown to the next free opening. The opening itself is ControlJuego's (AperturaCofre).
//
// One live chest answers to Instance(); a second one destroys its object.
// Main thread only.
#include <cstdint>

#include "data/ManejadorDatos.h"
#include "economy/EsperaDiaria.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace tav {
class ComponentInfo;
}

class ChestScript : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static ChestScript* Instance();

  // Registers the chest and reads the time of the last free opening.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  bool isChestReady() const;
  // Records a free opening now: stored at once, waiting from the next frame.
  void clickButton();

  bool Freechest() const { return freechest; }
  void SetFreechest(bool f) { freechest = f; }
  uint64_t LastChestOpen() const { return lastChestOpen; }

  // 0 while free, 30 while waiting (recomputed each frame while waiting).
  int precioReal = 0;
  // 1: an extra opening earned by a finished chest advert and not yet used.
  int addchest = 0;
  float msToWait = EsperaDiaria::kMsToWait;

  // ---- set in the scene
  tav::Ref<tav::Text> price;
  // The price pill around `price`: hidden while the opening is free.
  tav::Ref<tav::GameObject> etiqueta;
  tav::Ref<tav::Text> chestTimer;
  tav::Ref<tav::GameObject> adButton;
  tav::Ref<tav::Text> textoAdd;

 private:
  ManejadorDatos* d = nullptr;
  bool freechest = false;
  uint64_t lastChestOpen = 0;
};
