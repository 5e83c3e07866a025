#include "editor/PantallaAlta.h"

#include <algorithm>

#include "platform/draw/Screen.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

float AltoExtra() {
  const int w = tav::Screen::width(), h = tav::Screen::height();
  if (w <= 0 || h <= w) return 0;
  const float extra =
      tav::Screen::kReferenceWidth * static_cast<float>(h) / static_cast<float>(w) - tav::Screen::kReferenceHeight;
  // Less than a unit is rounding of a 9 : 16 size, not a taller window.
  return extra < 1 ? 0 : extra;
}

void PantallaAlta::Describe(tav::ComponentInfo& d) { d.Field("modo", &PantallaAlta::modo); }
TAV_REGISTER_COMPONENT(PantallaAlta)

namespace {

void Mover(tav::Transform& t, float dy) {
  const tav::Vec3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y + dy, p.z});
}

}  // namespace

// Local units: the object's parent is not scaled in the portrait layout, so a
// canvas unit of height is a local one.
void PantallaAlta::Aplicar(float extra) {
  const float d = extra - aplicado_;
  if (d == 0) return;
  tav::Transform& t = transform();
  if (modo == "pie") {
    Mover(t, -d);
  } else if (modo == "medio") {
    Mover(t, -d / 2);
  } else if (modo == "cubrir" || modo == "alargar") {
    Mover(t, -d / 2);
    const tav::Vec2 s = t.size();
    t.SetSize({s.x, std::max(0.0f, s.y + d)});
    if (modo == "alargar")
      for (const auto& hijo : gameObject()->children()) Mover(hijo->transform(), d / 2);
  } else {
    tav::Log::Write("PantallaAlta: unknown mode " + modo + " on " + gameObject()->name());
    return;
  }
  aplicado_ = extra;
}
