#include "shell/introScript.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "shell/PermisoAlmacenamiento.h"

void introScript::Describe(tav::ComponentInfo& d) {
  d.Field("ad", &introScript::ad);
  d.Field("fjoin", &introScript::fjoin);
  d.Method("endAnimation", &introScript::endAnimation);
  d.Method("closeApp", &introScript::closeApp);
}

tav::Ref<introScript>& introScript::_instance() {
  static tav::Ref<introScript> r;
  return r;
}

introScript* introScript::Instance() { return _instance().get(); }

void introScript::Awake() {
  if (introScript* live = Instance(); live && live != this) {
    // The start scene was loaded again: the first intro and its music stay.
    gameObject()->scene()->Destroy(gameObject());
    // Leaves before fjoin is set, so with the default false a Start on this copy, should it still
    // run, asks for nothing and starts no timer.
    return;
  }
  _instance() = this;
  gameObject()->DontDestroyOnLoad();
  fjoin = true;
}

void introScript::Start() {
  if (!fjoin) {
    if (tav::GameObject* logo = tav::Scene::Current().FindIncludingInactive("LogoPanel")) logo->SetActive(false);
    return;
  }
  shell::PedirPermisoAlmacenamiento();
  Invoke(kSegundosLogo, [this] { endAnimation(); });
}

void introScript::OnDestroy() {
  // A discarded copy is destroyed too and must not clear the reference to the live intro.
  if (Instance() == this) _instance().reset();
}

void introScript::endAnimation() {
  if (tav::GameObject* logo = tav::Scene::Current().FindIncludingInactive("LogoPanel"))
    logo->SetActive(false);
  else
    tav::Log::Write("intro: no LogoPanel to hide");
  fjoin = false;
}

void introScript::closeApp() {
  tav::SceneLoadResult r = tav::SceneManager::LoadScene("Start");
  if (!r.ok) tav::Log::Write("intro: cannot load Start: " + r.error);
}

TAV_REGISTER_COMPONENT(introScript)
