#pragma once
// The start menu: play, the drop-down `panelMenu` with the sound button
// (label "TextS") and the links, and quit.
//
// Labels name the action of the next press: "SOUND OFF" while the music
// plays, "SOUND ON" while it is stopped; the language button names the
// other language, in that language.
#include <string>

#include "platform/locale/Catalogue.h"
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
  // The language button: English <-> Spanish, remembered in the data folder
  // for the next start; the start screen is made again in the new language.
  void cambiarIdioma();
  // The play button: brings up the loading screen `escenaCarga`.
  void jugar();

  static constexpr const char* kSonidoOn = tav::N_("SOUND ON");
  static constexpr const char* kSonidoOff = tav::N_("SOUND OFF");
  // The remembered language's file in the data folder.
  static constexpr const char* kArchivoIdioma = "language.txt";

  // ---- set in the scene
  tav::Ref<tav::GameObject> panelMenu;
  std::string escenaCarga = "Loading";

 private:
  void EtiquetaSonido(bool sonando);
};
