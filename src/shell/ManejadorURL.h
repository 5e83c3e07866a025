#pragma once
// The start menu's outside links, opened in the user's browser. The
// addresses are settings of the build (CMake cache variables
// TAVRELO_POLICY_URL, TAVRELO_STORE_URL, TAVRELO_SOCIAL_URL). A link whose
// browser cannot be opened is logged and nothing more happens.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

class ManejadorURL : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  // The privacy-policy page.
  void openPolicy();
  // The app's page in the app store.
  void openStore();
  // The privacy-policy page as well, as the game's store link always did.
  void openGamePlaystore();
  // The makers' social-media page.
  void openfbpage();

  static const std::string& direccionPolitica();
  static const std::string& direccionTienda();
  static const std::string& direccionSocial();

 private:
  static void Abrir(const std::string& url);
};
