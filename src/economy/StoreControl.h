#pragma once
// The item shop's tab switching, on the shop screen: the chest pane `cofre`
// and the items pane `items` (which holds "PanelItems" and its 25 item
// panels), the page arrows `btnsItems` shown only with the items pane, and
// one vertical scroll bar attached to the scroll view of the pane shown, and
// the two tab buttons `tabCofre` and `tabItems`, the open one drawn with
// `spriteAbierta` and its words in `colorAbierta`, the other with
// `spriteCerrada` and `colorCerrada` (words in the tab's child "texto").
// Filling pages and buying belong to ControlJuego (TiendaItems).
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScrollRect.h"

namespace tav {
class ComponentInfo;
}

class StoreControl : public tav::Component {
 public:
  static constexpr int kPaneles = 25;
  static void Describe(tav::ComponentInfo& d);
  static StoreControl* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // "cofre" or "items"; any other value only plays the click.
  void cambiarPantalla(std::string tipo);

  // ---- set in the scene
  tav::Ref<tav::GameObject> items;
  tav::Ref<tav::GameObject> cofre;
  tav::Ref<tav::AudioSource> audioClick;
  tav::Ref<tav::GameObject> btnsItems;
  std::vector<tav::Ref<tav::GameObject>> itemsPaneles;
  tav::Ref<tav::Scrollbar> scrollbarT;
  tav::Ref<tav::GameObject> tabCofre, tabItems;
  tav::SpritePtr spriteAbierta, spriteCerrada;
  tav::Color colorAbierta = tav::Color::Black(), colorCerrada = tav::Color::Black();

 private:
  void Adjuntar(tav::GameObject* pane);
  void MarcarPestanas(bool alCofre);
};
