#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"

namespace tav {

void Selectable::DescribeSelectable(ComponentInfo& d) {
  d.Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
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

void Selectable::OnEnable() { UpdateLook(); }

void Selectable::OnDisable() {
  pressed_ = false;
  UpdateLook();
}

// Interactable may be changed directly by code: follow it every frame.
void Selectable::Update() { UpdateLook(); }

void Selectable::UpdateLook() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->stateTint = !interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace tav
