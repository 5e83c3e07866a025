#include "editor/AlargarPaneles.h"

#include <algorithm>

#include "editor/EncogerPaneles.h"
#include "editor/PantallaAlta.h"
#include "platform/draw/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

void AlargarPaneles::Describe(tav::ComponentInfo& d) {
  d.Field("extra", &AlargarPaneles::extra).Field("encoger", &AlargarPaneles::encoger);
}
TAV_REGISTER_COMPONENT(AlargarPaneles)

namespace {

EncogerPaneles* Encoger(const tav::Ref<tav::GameObject>& g) { return g ? g->GetComponent<EncogerPaneles>() : nullptr; }

void Mover(tav::GameObject* g, float dy) {
  if (!g) return;
  const tav::Vec3 p = g->transform().localPosition();
  g->transform().SetLocalPosition({p.x, p.y + dy, p.z});
}
void Crecer(tav::GameObject* g, float dy) {
  if (!g) return;
  const tav::Vec2 s = g->transform().size();
  g->transform().SetSize({s.x, std::max(0.0f, s.y + dy)});
}

}  // namespace

// Local units throughout: the panels are direct children of this object,
// the viewport and the bar direct children of their panel, the content a
// direct child of the viewport, none of them scaled. A panel `d` taller with
// its top kept moves its centre down by d/2; its viewport and bar grow by d
// at the same local place (their tops stay), its other parts move up by d/2
// to stay put, and the content moves up by d/2 inside the viewport whose
// centre went down.
void AlargarPaneles::Alargar(tav::GameObject* panel, float d) {
  Mover(panel, -d / 2);
  Crecer(panel, d);
  auto* vista = panel->GetComponentInChildren<tav::ScrollRect>(true);
  tav::GameObject* viewport = vista ? (vista->viewport ? vista->viewport.get() : vista->gameObject()) : nullptr;
  tav::GameObject* barra = vista && vista->verticalScrollbar() ? vista->verticalScrollbar()->gameObject() : nullptr;
  for (const auto& hijo : panel->children()) {
    tav::GameObject* h = hijo.get();
    if (h == viewport || h == barra)
      Crecer(h, d);
    else
      Mover(h, d / 2);
  }
  if (vista && vista->content) Mover(vista->content.get(), d / 2);
}

void AlargarPaneles::Devolver() {
  for (Alargado& a : alargados_)
    if (tav::GameObject* p = a.panel.get()) Alargar(p, -a.por);
  alargados_.clear();
}

void AlargarPaneles::Update() {
  std::erase_if(alargados_, [](const Alargado& a) { return !a.panel; });
  // A wide window's fixed length, or a taller-than-9:16 window's extra height.
  const bool ancho = tav::Screen::width() > tav::Screen::height();
  const float largo = ancho ? extra : AltoExtra();
  const bool cambia =
      std::any_of(alargados_.begin(), alargados_.end(), [&](const Alargado& a) { return a.por != largo; });
  std::vector<tav::GameObject*> nuevos;
  if (largo > 0)
    for (const auto& hijo : gameObject()->children()) {
      tav::GameObject* p = hijo.get();
      if (p->destroyed() || !p->CompareTag("pnlElemento") || !p->GetComponentInChildren<tav::ScrollRect>(true))
        continue;
      if (cambia ||
          std::none_of(alargados_.begin(), alargados_.end(), [&](const Alargado& a) { return a.panel.get() == p; }))
        nuevos.push_back(p);
    }
  if (nuevos.empty() && !cambia) return;
  EncogerPaneles* e = Encoger(encoger);
  if (e) e->Soltar();
  if (cambia) Devolver();
  for (tav::GameObject* p : nuevos) {
    Alargar(p, largo);
    alargados_.push_back({p, largo});
  }
  if (e) e->Retomar();
}

void AlargarPaneles::OnDestroy() { alargados_.clear(); }
