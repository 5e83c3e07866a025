#include "shell/StartScript.h"

#include "platform/app/Application.h"
#include "platform/files/AppFolders.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/introScript.h"

void StartScript::Describe(tav::ComponentInfo& d) {
  d.Field("panelMenu", &StartScript::panelMenu);
  d.Field("escenaCarga", &StartScript::escenaCarga);
  d.Method("showMenu", &StartScript::showMenu);
  d.Method("exitApp", &StartScript::exitApp);
  d.Method("musicControl", &StartScript::musicControl);
  d.Method("cambiarIdioma", &StartScript::cambiarIdioma);
  d.Method("jugar", &StartScript::jugar);
}

void StartScript::Awake() {
  introScript* intro = introScript::Instance();
  // fjoin is still true during the first start, and no intro may exist yet if this Awake runs
  // before its own; both cases leave the logo up.
  if (intro && !intro->fjoin)
    if (tav::GameObject* logo = tav::Scene::Current().FindIncludingInactive("LogoPanel")) logo->SetActive(false);
}

void StartScript::Start() {
  if (!tav::Application::CanQuit())
    if (tav::GameObject* salir = tav::Scene::Current().FindIncludingInactive("btnSalir")) salir->SetActive(false);
  // After every OnEnable: the music of a first start is playing by now.
  introScript* intro = introScript::Instance();
  if (intro && intro->ad) EtiquetaSonido(intro->ad->isPlaying());
}

void StartScript::showMenu() {
  if (!panelMenu) {
    tav::Log::Write("StartScript: no panelMenu");
    return;
  }
  panelMenu->SetActive(!panelMenu->activeSelf());
}

void StartScript::exitApp() { tav::Application::Quit(); }

void StartScript::musicControl() {
  introScript* intro = introScript::Instance();
  if (!intro || !intro->ad) {
    tav::Log::Write("StartScript: no music to switch");
  } else if (intro->ad->isPlaying()) {
    intro->ad->Stop();
    EtiquetaSonido(false);
  } else {
    intro->ad->Play();
    EtiquetaSonido(true);
  }
  // Closes the drop-down after a press, even when there was no music to switch.
  if (panelMenu) panelMenu->SetActive(false);
}

void StartScript::cambiarIdioma() {
  const std::string idioma = tav::locale::Language() == "es" ? "en" : "es";
  if (!tav::locale::SetLanguage(idioma)) return;  // logged; the screen stays as it is
  if (!tav::files::DataFolder().empty()) tav::locale::Remember(tav::files::InDataFolder(kArchivoIdioma), idioma);
  // Every text of the scene comes from its file in the new language; the
  // load may replace this component before it returns.
  tav::SceneLoadResult r = tav::SceneManager::LoadScene(tav::Scene::Current().name());
  if (!r.ok) tav::Log::Write("StartScript: cannot reload the start screen: " + r.error);
}

void StartScript::jugar() {
  // The load may replace this component before it returns: keep nothing of it.
  const std::string escena = escenaCarga;
  tav::SceneLoadResult r = tav::SceneManager::LoadScene(escena);
  if (!r.ok) tav::Log::Write("StartScript: cannot load " + escena + ": " + r.error);
}

void StartScript::EtiquetaSonido(bool sonando) {
  tav::GameObject* label = tav::Scene::Current().FindIncludingInactive("TextS");
  tav::Text* t = label ? label->GetComponent<tav::Text>() : nullptr;
  if (!t) {
    tav::Log::Write("StartScript: no TextS label");
    return;
  }
  t->text = tav::Tr(sonando ? kSonidoOff : kSonidoOn);
}

TAV_REGISTER_COMPONENT(StartScript)
