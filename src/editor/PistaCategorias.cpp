#include "editor/PistaCategorias.h"

#include "catalog/NombresCategorias.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

void PistaCategorias::Describe(tav::ComponentInfo& d) {
  d.Field("pista", &PistaCategorias::pista).Field("botones", &PistaCategorias::botones);
}

void PistaCategorias::Update() {
  tav::GameObject* p = pista.get();
  tav::GameObject* barra = botones.get();
  if (!p || !barra) return;
  const tav::Vec2 pos = tav::Input::pointerPosition();
  if (tav::Input::pointerHeld() || tav::Input::pointerDown() || tav::Input::pointerUp())
    flotando_ = false;
  else if (pos.x != ultima_.x || pos.y != ultima_.y)
    flotando_ = ultima_.x >= 0;
  ultima_ = pos;

  tav::GameObject* boton = nullptr;
  if (flotando_)
    if (tav::EventSystem* es = tav::EventSystem::current())
      for (tav::GameObject* g = es->Raycast(tav::Screen::ScreenToCanvas(pos)).object; g; g = g->parent())
        if (g->parent() == barra) {
          if (g->name().rfind("Btn", 0) == 0) boton = g;
          break;
        }
  if (!boton) {
    if (p->activeSelf()) p->SetActive(false);
    return;
  }
  if (tav::GameObject* texto = p->FindChild("texto"))
    if (auto* t = texto->GetComponent<tav::Text>()) t->text = Categorias::NombreVisible(boton->name().substr(3));
  tav::Vec3 at = p->transform().position();
  at.x = boton->transform().position().x;
  p->transform().SetPosition(at);
  if (!p->activeSelf()) p->SetActive(true);
}

TAV_REGISTER_COMPONENT(PistaCategorias)
