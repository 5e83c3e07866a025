#pragma once
// An on/off switch. A click flips isOn; the graphic (a check mark) is drawn
// only while on. onValueChanged passes the new state to run-time listeners,
// then runs the calls bound in the scene file (with their fixed arguments).
//
// Scene fields: those of Selectable, isOn, graphic, onValueChanged.
#include "platform/scene/Event.h"
#include "platform/ui/Selectable.h"

namespace tav {

class Toggle : public Selectable {
 public:
  static void Describe(ComponentInfo& d);

  bool isOn() const { return isOn_; }
  // Fires onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick() override;
  void Start() override;

  Ref<Graphic> graphic;
  ValueEvent<bool> onValueChanged;
  Event onValueChangedBound;  // the scene file's <onValueChanged …/> calls

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace tav
