/*
 * Opens web addresses fixed at compile time. Describe publishes the open methods under string
 * names; each picks an address and hands it to Abrir, which alone talks to the browser and logs
 * failures. openPolicy and openGamePlaystore share one address.
 */
#include "shell/ManejadorURL.h"

#include "platform/log/Log.h"
#include "platform/services/Browser.h"

#ifndef TAVRELO_POLICY_URL
#error "TAVRELO_POLICY_URL comes from the build settings"
#endif

void ManejadorURL::Describe(tav::ComponentInfo& d) {
  d.Method("openPolicy", &ManejadorURL::openPolicy);
  d.Method("openStore", &ManejadorURL::openStore);
  d.Method("openGamePlaystore", &ManejadorURL::openGamePlaystore);
  d.Method("openfbpage", &ManejadorURL::openfbpage);
}

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for callers.
const std::string& ManejadorURL::direccionPolitica() {
  static const std::string s = TAVRELO_POLICY_URL;
  return s;
}
const std::string& ManejadorURL::direccionTienda() {
  static const std::string s = TAVRELO_STORE_URL;
  return s;
}
const std::string& ManejadorURL::direccionSocial() {
  static const std::string s = TAVRELO_SOCIAL_URL;
  return s;
}

void ManejadorURL::openPolicy() { Abrir(direccionPolitica()); }
void ManejadorURL::openStore() { Abrir(direccionTienda()); }
void ManejadorURL::openGamePlaystore() { Abrir(direccionPolitica()); }
void ManejadorURL::openfbpage() { Abrir(direccionSocial()); }

void ManejadorURL::Abrir(const std::string& url) {
  // An address may be blank in a build; the press is then logged and the browser is not called.
  if (url.empty()) {
    tav::Log::Write("links: no address set in this build");
    return;
  }
  std::string error;
  if (!tav::Browser::Current().Open(url, error)) tav::Log::Write("links: cannot open " + url + ": " + error);
}

TAV_REGISTER_COMPONENT(ManejadorURL)
