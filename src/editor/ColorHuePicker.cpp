/*
 * Links the hue strip to the picker by messages: a drag is broadcast from the parent as a hue, and
 * an incoming colour moves this object's own drag point.
 */
#include "editor/ColorHuePicker.h"

#include <any>

#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"

void ColorHuePicker::Describe(tav::ComponentInfo& d) {
  d.Message("OnDrag", &ColorHuePicker::OnDrag).Message("SetColor", &ColorHuePicker::SetColor);
}

void ColorHuePicker::OnDrag(tav::Vec3 p) { tav::BroadcastMessage(gameObject()->parent(), "SetHue", std::any(p.x)); }

void ColorHuePicker::SetColor(HSBColor c) {
  tav::SendMessage(gameObject(), "SetDragPoint", std::any(tav::Vec3{c.h, 0, 0}));
}

TAV_REGISTER_COMPONENT(ColorHuePicker)
