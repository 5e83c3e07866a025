/*
 * Cuts the height of tagged scroll panels that reach too high and records what it changed, so that
 * it can be undone. OnEnable and Update run the same scan, which passes over panels already in
 * encogidos_; OnDisable plays the records back and empties the list. Edges are compared in world
 * units and turned into local size only at the moment of resizing.
 */
#include "editor/EncogerPaneles.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace {

// World y of the bottom and top edges of an object's rectangle (no rotation
// in the UI tree; a scale is honoured).
float Abajo(const tav::Transform& t) {
  const tav::Vec2 m = t.RectMin();
  const tav::Affine w = t.WorldMatrix();
  // Taking the smaller of the two transformed edges gives the lower one even under a negative
  // scale.
  return std::min(w.Apply({m.x, m.y, 0}).y, w.Apply({m.x, m.y + t.size().y, 0}).y);
}
float Arriba(const tav::Transform& t) {
  const tav::Vec2 m = t.RectMin();
  const tav::Affine w = t.WorldMatrix();
  return std::max(w.Apply({m.x, m.y, 0}).y, w.Apply({m.x, m.y + t.size().y, 0}).y);
}

// Takes `alto` world units off the top of the rectangle and puts its bottom
// edge back at world y `abajo`.
void RecortarArriba(tav::Transform& t, float alto, float abajo) {
  // World height of one local unit: at a scale of 2, an alto of 30 takes 15 off the local height.
  // Zero or negative leaves the rectangle as it is, which also avoids dividing by zero.
  const float escala = t.WorldMatrix().ApplyLinear({0, 1, 0}).y;
  if (escala <= 0) return;
  t.SetSize({t.size().x, std::max(0.0f, t.size().y - alto / escala)});
  const tav::Vec3 p = t.position();
  // Abajo is measured again because the resize may have moved the bottom edge; adding the
  // difference puts it back whatever point the rectangle shrinks towards.
  t.SetPosition({p.x, p.y + (abajo - Abajo(t)), p.z});
}

}  // namespace

void EncogerPaneles::Describe(tav::ComponentInfo& d) {
  d.Field("paneles", &EncogerPaneles::paneles).Field("margen", &EncogerPaneles::margen);
}

void EncogerPaneles::OnEnable() { EncogerNuevos(); }
void EncogerPaneles::Update() { EncogerNuevos(); }
void EncogerPaneles::OnDisable() { RestaurarTodos(); }

void EncogerPaneles::EncogerNuevos() {
  // Drops records whose panel no longer exists, even when there is no parent to scan.
  std::erase_if(encogidos_, [](const Encogido& e) { return !e.panel; });
  tav::GameObject* padre = paneles.get();
  if (!padre) return;
  const float limite = Abajo(transform()) - margen;
  for (const auto& hijo : padre->children()) {
    tav::GameObject* panel = hijo.get();
    if (panel->destroyed() || !panel->CompareTag("pnlElemento")) continue;
    // A panel is cut once per showing, so the recorded rectangles are the uncut ones; a row that
    // moves later does not change it.
    if (std::any_of(encogidos_.begin(), encogidos_.end(), [&](const Encogido& e) { return e.panel.get() == panel; }))
      continue;
    auto* vista = panel->GetComponentInChildren<tav::ScrollRect>(true);
    if (!vista) continue;
    // With the row's bottom at 500 and a margen of 8 the limit is 492, so a panel top at 600 gives
    // 108 to remove.
    const float alto = Arriba(panel->transform()) - limite;
    if (alto > 0) Encoger(panel, *vista, alto);
  }
}

void EncogerPaneles::Encoger(tav::GameObject* panel, tav::ScrollRect& vista, float alto) {
  tav::GameObject* viewport = vista.viewport ? vista.viewport.get() : vista.gameObject();
  tav::GameObject* barra = vista.verticalScrollbar() ? vista.verticalScrollbar()->gameObject() : nullptr;
  Encogido e;
  e.panel = panel;
  e.contenido = vista.content;
  e.alto = alto;
  // Parents first; the same object only once (the viewport may be the scroll
  // view's own object).
  for (tav::GameObject* g : {panel, viewport, barra}) {
    if (!g ||
        std::any_of(e.originales.begin(), e.originales.end(), [&](const Rectangulo& r) { return r.objeto.get() == g; }))
      continue;
    e.originales.push_back({g, g->transform().localPosition(), g->transform().size()});
  }
  // Measured before anything moves: a parent's change carries its children.
  std::vector<float> abajos;
  for (const Rectangulo& r : e.originales) abajos.push_back(Abajo(r.objeto->transform()));
  tav::GameObject* c = e.contenido.get();
  const tav::Vec3 contenido = c ? c->transform().position() : tav::Vec3{};
  for (size_t i = 0; i < e.originales.size(); ++i) RecortarArriba(e.originales[i].objeto->transform(), alto, abajos[i]);
  // Set from the position saved before the cuts, which overrides any shift the content picked up
  // from its parents.
  if (c) c->transform().SetPosition({contenido.x, contenido.y - alto, contenido.z});
  encogidos_.push_back(std::move(e));
}

void EncogerPaneles::RestaurarTodos() {
  for (Encogido& e : encogidos_) {
    if (!e.panel) continue;
    tav::GameObject* c = e.contenido.get();
    // Read before the rectangles go back, so scrolling done while the panel was short is kept.
    const tav::Vec3 contenido = c ? c->transform().position() : tav::Vec3{};
    for (const Rectangulo& r : e.originales)
      if (tav::GameObject* g = r.objeto.get()) {
        g->transform().SetLocalPosition(r.posicion);
        g->transform().SetSize(r.tamano);
      }
    if (c) c->transform().SetPosition({contenido.x, contenido.y + e.alto, contenido.z});
  }
  encogidos_.clear();
}

TAV_REGISTER_COMPONENT(EncogerPaneles)
