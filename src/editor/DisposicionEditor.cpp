#include "editor/DisposicionEditor.h"

#include <algorithm>
#include <cmath>

#include "editor/Apaisado.h"
#include "editor/EnPantallaCompleta.h"
#include "editor/PantallaAlta.h"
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
      .Field("completoTam", &DisposicionEditor::completoTam)
      .Field("campo", &DisposicionEditor::campo)
      .Field("personaje", &DisposicionEditor::personaje)
      .Field("stickers", &DisposicionEditor::stickers)
      .Field("sinMedir", &DisposicionEditor::sinMedir)
      .Field("margen", &DisposicionEditor::margen);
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

void DisposicionEditor::Estirar(float extra) {
  if (extra == estirado_) return;
  estirado_ = extra;
  tav::Scene::Current().Walk([&](tav::GameObject* g) {
    for (PantallaAlta* a : g->GetComponents<PantallaAlta>()) a->Aplicar(extra);
    return true;
  });
}

void DisposicionEditor::Anclar(bool anclar) {
  if (!anclar && !anclado_) return;
  RectoMundo vista;
  vista.Incluir(tav::Screen::areaMin());
  vista.Incluir(tav::Screen::areaMin() + tav::Screen::areaSize());
  // Nothing to move while the view and the field in sight stay as they were.
  if (anclar && anclado_ && vista.min == vistaAnclada_.min && vista.max == vistaAnclada_.max &&
      campoVisible_.min == campoAnclado_.min && campoVisible_.max == campoAnclado_.max)
    return;
  anclado_ = anclar;
  vistaAnclada_ = vista;
  campoAnclado_ = campoVisible_;
  // Parents before children (Walk's order), so a child pinned to the field
  // lands there after its parent moved.
  tav::Scene::Current().Walk([&](tav::GameObject* g) {
    for (EnPantallaCompleta* e : g->GetComponents<EnPantallaCompleta>()) {
      if (anclar)
        e->Colocar(campoVisible_, vista);
      else
        e->Devolver();
    }
    return true;
  });
}

void DisposicionEditor::CompletoAlto() {
  if (!campo) {
    tav::Screen::ResetArea();
    return;
  }
  const tav::Transform& t = campo->transform();
  const tav::Vec3 c = t.position();
  const tav::Vec2 medio = t.size() * 0.5f;
  // Symmetric about the field's centre, so the character keeps its place in
  // the middle of the window.
  float mitad = medio.x;
  const RectoMundo dibujo = MedirPersonaje(personaje.get(), sinMedir, stickers.get());
  if (!dibujo.vacio)
    mitad = std::clamp(std::max(std::fabs(dibujo.min.x - c.x), std::fabs(dibujo.max.x - c.x)) + margen, 1.0f, medio.x);
  tav::Screen::SetArea({c.x - mitad, c.y - medio.y}, {2 * mitad, 2 * medio.y}, true);
  const tav::Vec2 min = tav::Screen::areaMin(), max = min + tav::Screen::areaSize();
  campoVisible_ = RectoMundo{};
  campoVisible_.Incluir({std::max(min.x, c.x - medio.x), std::max(min.y, c.y - medio.y)});
  campoVisible_.Incluir({std::min(max.x, c.x + medio.x), std::min(max.y, c.y + medio.y)});
}

void DisposicionEditor::Update() {
  const bool ancho = tav::Screen::width() > tav::Screen::height();
  const tav::Animator* anim = animador ? animador->GetComponent<tav::Animator>() : nullptr;
  completo_ = anim && anim->currentState() == estadoCompleto;
  const bool alto = completo_ && !ancho;
  // Pinned objects go back to their own places before a layout switch moves
  // them (and their parents) to the wide ones.
  if (!alto) {
    Anclar(false);
    campoVisible_ = RectoMundo{};
  }
  // The taller-than-9:16 placements are undone before the wide ones are
  // taken, and taken after the wide ones are undone.
  const float extra = ancho ? 0 : AltoExtra();
  if (ancho) Estirar(0);
  if (ancho != apaisado_) Disponer(ancho);
  if (!ancho) Estirar(extra);
  if (alto) {
    CompletoAlto();
    Anclar(true);
  } else if (completo_) {
    tav::Screen::SetArea(completoMin, completoTam, true);
  } else if (ancho) {
    tav::Screen::SetArea(apaisadoMin, apaisadoTam, true);
  } else if (extra > 0) {
    tav::Screen::SetArea({0, -extra}, {tav::Screen::kReferenceWidth, tav::Screen::kReferenceHeight + extra}, true);
  } else {
    tav::Screen::ResetArea();
  }
}
