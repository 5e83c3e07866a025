#include "editor/ColorIndicator.h"

#include <any>

#include "platform/scene/GameObject.h"
#include "platform/scene/Messages.h"
#include "platform/ui/Image.h"

void ColorIndicator::Describe(tav::ComponentInfo& d) {
  d.Message("SetHue", &ColorIndicator::SetHue)
      .Message("SetSaturationBrightness", &ColorIndicator::SetSaturationBrightness)
      .Message("SetColor", &ColorIndicator::SetColor);
}

void ColorIndicator::Start() {
  if (recibido_) return;
  tav::Image* img = gameObject()->GetComponent<tav::Image>();
  color = HSBColor::FromColor(img ? img->color : tav::Color::White());
  tav::BroadcastMessage(gameObject()->parent(), "SetColor", std::any(color));
}

void ColorIndicator::SetHue(float hue) {
  color.h = hue;
  Aplicar();
}

void ColorIndicator::SetSaturationBrightness(tav::Vec2 sb) {
  color.s = sb.x;
  color.b = sb.y;
  Aplicar();
}

void ColorIndicator::SetColor(HSBColor c) {
  recibido_ = true;
  color = c;
  if (tav::Image* img = gameObject()->GetComponent<tav::Image>()) img->color = color.ToColor();
}

// Shared last step of the two widget messages. SetColor does not pass through here, so a colour
// set from outside sends no "OnColorChange". The picker may have no listener, hence
// DontRequireReceiver.
void ColorIndicator::Aplicar() {
  if (tav::Image* img = gameObject()->GetComponent<tav::Image>()) img->color = color.ToColor();
  tav::BroadcastMessage(gameObject()->parent(), "OnColorChange", std::any(color),
                        tav::SendMessageOptions::DontRequireReceiver);
}

TAV_REGISTER_COMPONENT(ColorIndicator)
