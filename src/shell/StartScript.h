#pragma once
// The start menu: play, the drop-down `panelMenu` with the sound button
// (label "TextS") and the links, and quit.
//
// Labels name the action of the next press: "SOUND OFF" while the music
// plays, "SOUND ON" while it is stopped.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
class GameObject;
}

class StartScript : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  // A return to the start scene hides the logo at once — as the scene is
  // made, so not even its first frame shows it.
  void Awake() override;
  // The sound button's label follows the music as it is now (it may have
  // been switched off in the editor).
  void Start() override;

  void showMenu();
  void exitApp();
  void musicControl();
  // The play button: brings up the loading screen `escenaCarga`.
  void jugar();

  static constexpr const char* kSonidoOn = "SOUND ON";
  static constexpr const char* kSonidoOff = "SOUND OFF";

  // ---- set in the scene
  tav::Ref<tav::GameObject> panelMenu;
  std::string escenaCarga = "Loading";

 private:
  void EtiquetaSonido(bool sonando);
};
