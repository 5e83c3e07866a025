#include "stage/Dialogos.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"

namespace {

tav::Text* TextoVisible(const std::string& nombre) {
  tav::GameObject* go = tav::Scene::Current().Find(nombre);
  return go ? go->GetComponent<tav::Text>() : nullptr;
}

bool Escribir(const std::string& nombre, const std::string& texto) {
  tav::Text* t = TextoVisible(nombre);
  if (!t) {
    tav::Log::Write("dialog: no visible \"" + nombre + "\" for: " + texto);
    return false;
  }
  t->text = texto;
  return true;
}

}  // namespace

bool Dialogos::EscribirEn(tav::GameObject* panel, const std::string& nombre, const std::string& texto) {
  tav::GameObject* found = EncontrarObjetoInactivo::EncontrarObjeto(panel, nombre);
  if (!found || !found->GetComponent<tav::Text>()) return Escribir(nombre, texto);
  found->GetComponent<tav::Text>()->text = texto;
  return true;
}

void Dialogos::CerrarParaImagen(EscenaEditor& cj) {
  for (tav::GameObject* panel :
       {cj.panelConfirmar.get(), cj.panelConfirmacion.get(), cj.infoGuardar.get(), cj.infoBio.get(), cj.tienda.get(),
        cj.panelCofre.get(), cj.tutorial.get(), cj.PanelInfo.get(), cj.panelMenu.get()})
    Mostrar(panel, false);
  // Some panels hide the character while they are open: it is the picture.
  Mostrar(cj.campoPersonaje.get(), true);
}

void Dialogos::Mostrar(tav::GameObject* go, bool visible) {
  if (go && go->activeSelf() != visible) go->SetActive(visible);
}

bool Dialogos::Visible(const tav::GameObject* go) { return go && go->activeInHierarchy(); }

tav::Button* Dialogos::BotonConfirmar(EscenaEditor& cj) {
  tav::GameObject* panel = cj.panelConfirmar.get();
  tav::GameObject* go = panel ? EncontrarObjetoInactivo::EncontrarObjeto(panel, "btnConfirmar") : nullptr;
  if (!go) go = tav::Scene::Current().FindIncludingInactive("btnConfirmar");
  tav::Button* b = go ? go->GetComponent<tav::Button>() : nullptr;
  if (!b) tav::Log::Write("dialog: no button \"btnConfirmar\"");
  return b;
}

tav::InputField* Dialogos::CampoNombre(EscenaEditor& cj) {
  tav::GameObject* go = cj.inputNombre.get();
  tav::InputField* f = go ? go->GetComponentInChildren<tav::InputField>(true) : nullptr;
  if (!f) tav::Log::Write("dialog: no name field in \"inputNombre\"");
  return f;
}

void Dialogos::Preguntar(EscenaEditor& cj, const std::optional<std::string>& titulo, const std::string& cuerpo,
                         bool conNombre, std::function<void()> accion) {
  if (!cj.panelConfirmar.get()) {
    tav::Log::Write("dialog: no confirmation panel for: " + cuerpo);
    return;
  }
  Mostrar(cj.panelConfirmar.get(), true);
  if (titulo) Dialogos::EscribirEn(cj.panelConfirmar.get(), "texto1", *titulo);
  Dialogos::EscribirEn(cj.panelConfirmar.get(), "texto2", cuerpo);
  Mostrar(cj.inputNombre.get(), conNombre);
  // A question with the name field gives it the keyboard: typing goes there
  // without a click first.
  if (conNombre)
    if (tav::InputField* campo = CampoNombre(cj))
      if (tav::EventSystem* es = tav::EventSystem::current()) {
        es->SetSelectedGameObject(nullptr);
        es->SetSelectedGameObject(campo->gameObject());
      }
  if (tav::Button* b = BotonConfirmar(cj)) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(accion));
  }
}

void Dialogos::Mensaje(EscenaEditor& cj, const std::string& titulo, const std::string& cuerpo) {
  if (!cj.panelConfirmacion.get()) {
    tav::Log::Write("dialog: no message panel for: " + cuerpo);
    return;
  }
  Mostrar(cj.panelConfirmacion.get(), true);
  Dialogos::EscribirEn(cj.panelConfirmacion.get(), "texto1", titulo);
  Dialogos::EscribirEn(cj.panelConfirmacion.get(), "texto2", cuerpo);
}
