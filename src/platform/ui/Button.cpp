/*
 * Invokes onClick when a click arrives, provided the button is interactable then.
 */
#include "platform/ui/Button.h"

namespace tav {

void Button::Describe(ComponentInfo& d) {
  DescribeSelectable(d);
  d.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick() {
  if (IsInteractable()) onClick.Invoke();
}

TAV_REGISTER_COMPONENT(Button)

}  // namespace tav
