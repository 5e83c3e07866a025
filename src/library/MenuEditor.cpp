#include "library/MenuEditor.h"

#include <filesystem>

#include "library/BibliotecaPersonajes.h"
#include "library/Biografia.h"
#include "platform/anim/Animator.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "shell/introScript.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"

namespace {

// Calls a bindable method on the first component of `go` that declares it.
bool LlamarMetodo(tav::GameObject* go, const std::string& metodo) {
  if (!go) return false;
  // Components are tried in order and the first call that succeeds ends the search, so at most one
  // component handles the method. A null object gives false, like an object without the method.
  for (auto& c : go->components())
    if (c && c->IsAlive() && c->CallMethod(metodo, tav::Arg{})) return true;
  return false;
}

void EtiquetaDe(const std::string& boton, const std::string& texto) {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive(boton);
  tav::Text* t = go ? go->GetComponentInChildren<tav::Text>(true) : nullptr;
  if (!t) {
    tav::Log::Write("menu: no label on \"" + boton + "\"");
    return;
  }
  t->text = texto;
}

}  // namespace

void MenuEditor::CambioMenu(EscenaEditor& cj, const std::string& valor) {
  cj.sonidoClick();
  Dialogos::Mostrar(cj.CapaDragables(), false);
  if (valor == "save") {
    BibliotecaPersonajes::PreguntaGuardar(cj);
  } else if (valor == "load") {
    CerrarResultado();
    Dialogos::Mostrar(cj.infoGuardar.get(), true);
    if (!Dialogos::EscribirEn(cj.infoGuardar.get(), "textoSave1", tav::Tr("LOAD CHARACTER")) ||
        !Dialogos::EscribirEn(cj.infoGuardar.get(), "textoSave2", tav::Tr("Load your character.")))
      tav::Log::Write("menu: the load panel lacks its title lines");
    BibliotecaPersonajes::CargarPersonajes(cj);
  } else if (valor == "Bio") {
    Biografia::Abrir(cj);
  } else if (valor == "exit") {
    EscenaEditor* c = &cj;
    Dialogos::Preguntar(cj, std::string(tav::Tr("ARE YOU SURE?")),
                        tav::Tr("You will lose your character if you did not save."), false,
                        [c] { CambioMenu(*c, "exit1"); });
  } else if (valor == "exit1") {
    // Outside a frame the scene changes at once and takes this controller
    // with it: nothing of the editor may be touched afterwards.
    Dialogos::Mostrar(cj.panelMenu.get(), false);
    Salir(cj);
    return;
  } else if (valor == "music") {
    Dialogos::Mostrar(cj.CapaDragables(), true);
    CambiarMusica(cj);
  } else if (valor == "share") {
    Dialogos::Mostrar(cj.CapaDragables(), true);
    Compartir(cj);
  }
  Dialogos::Mostrar(cj.panelMenu.get(), false);
}

void MenuEditor::Salir(EscenaEditor&) {
  if (introScript* intro = introScript::Instance()) {
    intro->closeApp();
    return;
  }
  if (LlamarMetodo(tav::Scene::Current().FindIncludingInactive("introController"), "closeApp")) return;
  std::error_code ec;
  if (std::filesystem::exists(tav::SceneManager::ScenePath("Start"), ec)) {
    tav::SceneLoadResult r = tav::SceneManager::LoadScene("Start");
    if (!r.ok) tav::Log::Write("exit: " + r.error);
    return;
  }
  tav::Log::Write("exit: this build has no start scene");
}

tav::AudioSource* MenuEditor::Musica() {
  tav::GameObject* intro = tav::Scene::Current().FindIncludingInactive("introController");
  if (!intro) return nullptr;
  // When the intro script is present its `ad` field is the final answer, even if null; child audio
  // sources are searched only without that script.
  if (auto* s = intro->GetComponent<introScript>()) return s->ad.get();
  return intro->GetComponentInChildren<tav::AudioSource>(true);
}

void MenuEditor::CambiarMusica(EscenaEditor&) {
  tav::AudioSource* musica = Musica();
  if (!musica) {
    tav::Log::Write("music: no intro music in this scene");
    return;
  }
  if (musica->isPlaying()) {
    musica->Stop();
    EtiquetaDe("btnSonido", tav::Tr("Music on"));
  } else {
    musica->Play();
    EtiquetaDe("btnSonido", tav::Tr("Music off"));
  }
}

void MenuEditor::Compartir(EscenaEditor& cj) {
  if (!LlamarMetodo(cj.uploader.get(), "enviarImagen")) tav::Log::Write("share: no picture component to share with");
}

void MenuEditor::MostrarMenu(EscenaEditor& cj) {
  tav::GameObject* menu = cj.panelMenu.get();
  if (menu) menu->SetActive(!menu->activeSelf());
  if (!menu) tav::Log::Write("menu: no panelMenu");
  if (menu && menu->activeSelf()) CerrarResultado();
  if (menu && !tav::Application::CanQuit())
    Dialogos::Mostrar(tav::Scene::Current().FindIncludingInactive("btnCerrarApp"), false);
  // The music may have been switched on the start screen: the label names
  // what the next press does to the music as it is now.
  if (menu && menu->activeSelf())
    if (tav::AudioSource* musica = Musica())
      EtiquetaDe("btnSonido", musica->isPlaying() ? tav::Tr("Music off") : tav::Tr("Music on"));
  cj.sonidoClick();
}

void MenuEditor::OcultarMostrar(EscenaEditor& cj, const std::string& tema) {
  cj.sonidoClick();
  if (tema == "Bio") {
    tav::GameObject* bio = cj.bio.get();
    if (!bio) {
      tav::Log::Write("OcultarMostrar: no bio display");
      return;
    }
    const bool visible = bio->activeSelf();
    EtiquetaDe("btnOcultar", visible ? tav::Tr("SHOW") : tav::Tr("HIDE"));
    bio->SetActive(!visible);
  } else if (tema == "pantallaCompleta") {
    MostrarOpciones(cj);
  }
}

void MenuEditor::MostrarOpciones(EscenaEditor& cj) {
  tav::GameObject* canvas = tav::Scene::Current().Find("Canvas");
  tav::Animator* anim = canvas ? canvas->GetComponent<tav::Animator>() : nullptr;
  if (!anim) {
    tav::Log::Write("MostrarOpciones: no animator on \"Canvas\"");
    return;
  }
  anim->SetTrigger(Dialogos::Visible(cj.panelPrincipal.get()) ? "isHide" : "isShow");
}

void MenuEditor::CerrarApplicacion() { tav::Application::Quit(); }

void MenuEditor::CerrarResultado() {
  if (tav::GameObject* info = tav::Scene::Current().FindIncludingInactive("infoGuardado"))
    Dialogos::Mostrar(info, false);
}
