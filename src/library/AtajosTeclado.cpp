#include "library/AtajosTeclado.h"

#include "library/CierrePaneles.h"
#include "library/MenuEditor.h"
#include "stage/EscenaEditor.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/Dialogos.h"
#include "media/PNGUploader.h"
#include "platform/input/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/services/AnuncioCasa.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace {

// Presses through the event system and returns false when the object, its button or the event
// system is missing.
bool Pulsar(tav::GameObject* go) {
  tav::Button* b = go ? go->GetComponent<tav::Button>() : nullptr;
  tav::EventSystem* es = tav::EventSystem::current();
  return b && es && es->Press(*b);
}

}  // namespace

void AtajosTeclado::Describe(tav::ComponentInfo&) {}

void AtajosTeclado::Update() {
  EscenaEditor* cj = gameObject()->GetComponent<EscenaEditor>();
  if (!cj) return;
  // While a picture is being taken the screen must stay as it is.
  if (PNGUploader* u = PNGUploader::Find(); u && u->capturando()) return;
  // The house advert lies over everything while it plays: Escape skips it,
  // as its close button does, and the other keys wait.
  if (tav::AnuncioCasa* anuncio = tav::AnuncioCasa::Instance(); anuncio && anuncio->showing()) {
    if (tav::Input::KeyPressed(tav::Key::Escape)) anuncio->Cerrar();
    return;
  }
  using tav::Input;
  using tav::Key;
  if (Input::KeyPressed(Key::Enter) && Dialogos::Visible(cj->inputNombre.get())) {
    tav::InputField* campo = Dialogos::CampoNombre(*cj);
    tav::EventSystem* es = tav::EventSystem::current();
    const bool enCampo = campo && (campo->isFocused() || (es && es->currentSelectedGameObject() == campo->gameObject()));
    tav::Button* confirmar = enCampo ? Dialogos::BotonConfirmar(*cj) : nullptr;
    if (confirmar) Pulsar(confirmar->gameObject());
  }
  if (Input::KeyPressed(Key::Escape)) {
    if (Dialogos::Visible(cj->panelMenu.get()))
      MenuEditor::MostrarMenu(*cj);
    else if (Dialogos::Visible(cj->PanelInfo.get()))
      Pulsar(EncontrarObjetoInactivo::EncontrarObjeto(cj->PanelInfo.get(), "btnCerrarInfo"));
    else
      CierrePaneles::Cerrar(*cj);
  }
  if (Input::KeyPressed(Key::Save) && !Dialogos::Visible(cj->panelConfirmar.get())) MenuEditor::CambioMenu(*cj, "save");
}

TAV_REGISTER_COMPONENT(AtajosTeclado)
