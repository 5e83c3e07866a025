/*
 * Turns drags on the square into a saturation/brightness pair broadcast from the parent, and
 * follows incoming hues and colours with its background and thumb.
 */
#include "editor/ColorSaturationBrightnessPicker.h"

#include <any>

#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"

void ColorSaturationBrightnessPicker::Describe(tav::ComponentInfo& d) {
  d.Field("backgroundMaterial", &ColorSaturationBrightnessPicker::backgroundMaterial)
      .Message("OnDrag", &ColorSaturationBrightnessPicker::OnDrag)
      .Message("SetHue", &ColorSaturationBrightnessPicker::SetHue)
      .Message("SetColor", &ColorSaturationBrightnessPicker::SetColor);
}

void ColorSaturationBrightnessPicker::OnDrag(tav::Vec3 p) {
  tav::BroadcastMessage(gameObject()->parent(), "SetSaturationBrightness", std::any(tav::Vec2{p.x, p.y}));
}

void ColorSaturationBrightnessPicker::SetHue(float hue) {
  // Saturation and brightness are fixed at 1, so the background depends on the hue alone and does
  // not change while the thumb is dragged.
  if (auto* bg = backgroundMaterial.get()) bg->color = HSBColor::ToColor(HSBColor(hue, 1, 1));
}

void ColorSaturationBrightnessPicker::SetColor(HSBColor c) {
  SetHue(c.h);
  tav::SendMessage(gameObject(), "SetDragPoint", std::any(tav::Vec3{c.s, c.b, 0}));
}

TAV_REGISTER_COMPONENT(ColorSaturationBrightnessPicker)
