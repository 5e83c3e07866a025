#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace tav {

void Selectable::DescribeSelectable(ComponentInfo& d) {
  d.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("highlightedColor", &Selectable::highlightedColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor);
}

void Selectable::SetInteractable(bool on) {
  interactable = on;
  if (!on) pressed_ = false;
  UpdateLook();
}

void Selectable::OnPointerDown(Vec2) {
  pressed_ = true;
  UpdateLook();
}

void Selectable::OnPointerUp() {
  pressed_ = false;
  UpdateLook();
}

void Selectable::OnPressCanceled() {
  pressed_ = false;
  UpdateLook();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

// A pressable element needs someone to deliver presses: the first one
// enabled in a scene without an event system brings one.
void Selectable::OnEnable() {
  if (!EventSystem::current()) EventSystem::Ensure();
  UpdateLook();
}

void Selectable::SetHovered(bool on) {
  hovered_ = on;
  UpdateLook();
}

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  UpdateLook();
}

// Interactable may be changed directly by code: follow it every frame.
void Selectable::Update() { UpdateLook(); }

void Selectable::UpdateLook() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor;
}

}  // namespace tav
