#include "editor/DisposicionEditor.h"

#include "editor/Apaisado.h"
#include "platform/anim/Animator.h"
#include "platform/draw/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void DisposicionEditor::Describe(tav::ComponentInfo& d) {
  d.Field("animador", &DisposicionEditor::animador)
      .Field("estadoCompleto", &DisposicionEditor::estadoCompleto)
      .Field("apaisadoMin", &DisposicionEditor::apaisadoMin)
      .Field("apaisadoTam", &DisposicionEditor::apaisadoTam)
      .Field("completoMin", &DisposicionEditor::completoMin)
      .Field("completoTam", &DisposicionEditor::completoTam);
}
TAV_REGISTER_COMPONENT(DisposicionEditor)

void DisposicionEditor::Start() {
  tav::Screen::ResetArea();
  Update();
}

void DisposicionEditor::OnDestroy() { tav::Screen::ResetArea(); }

void DisposicionEditor::Disponer(bool apaisado) {
  apaisado_ = apaisado;
  tav::Scene::Current().Walk([&](tav::GameObject* g) {
    for (Apaisado* a : g->GetComponents<Apaisado>()) a->Aplicar(apaisado);
    return true;
  });
}

void DisposicionEditor::Update() {
  const bool ancho = tav::Screen::width() > tav::Screen::height();
  if (ancho != apaisado_) Disponer(ancho);
  const tav::Animator* anim = animador ? animador->GetComponent<tav::Animator>() : nullptr;
  completo_ = ancho && anim && anim->currentState() == estadoCompleto;
  if (completo_)
    tav::Screen::SetArea(completoMin, completoTam, true);
  else if (ancho)
    tav::Screen::SetArea(apaisadoMin, apaisadoTam, true);
  else
    tav::Screen::ResetArea();
}
