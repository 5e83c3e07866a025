#pragma once
// A pressable element. onClick holds the calls bound in the scene file
// (<onClick target=… component=… method=…/>) followed by the listeners added
// at run time; RemoveAllListeners drops only the run-time ones.
//
// Scene fields: those of Selectable, onClick.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace tav {

class Button : public Selectable {
 public:
  static void Describe(ComponentInfo& d);
  // Runs onClick when interactable.
  void OnPointerClick() override;

  Event onClick;
};

}  // namespace tav
