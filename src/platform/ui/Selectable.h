#pragma once
// Base of the UI elements a press can reach (buttons, toggles, input fields,
// drop-downs, scroll bars). The EventSystem calls the pointer hooks; the
// element shows its state as a tint of its target graphic: normal, hovered
// while a mouse rests on it, pressed while held, disabled while not
// interactable.
//
// Scene fields of every selectable: interactable, targetGraphic (a Graphic
// on the named object; defaults to the first graphic of this object),
// normalColor, highlightedColor, pressedColor, disabledColor.
#include "platform/draw/Graphic.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {

class Selectable : public Component {
 public:
  // Adds the fields above to a derived type's describe table.
  static void DescribeSelectable(ComponentInfo& d);

  // Interactable, enabled and active in the hierarchy.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  void SetInteractable(bool on);
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  // Called by the EventSystem as a mouse comes onto / leaves the element.
  void SetHovered(bool on);

  // ---- called by the EventSystem
  virtual void OnPointerDown(Vec2 point);
  virtual void OnPointerUp();
  // Released over this element without a drag (or pressed by a script).
  virtual void OnPointerClick() {}
  // A drag began under the press: no click follows.
  virtual void OnPressCanceled();
  // The element became / stopped being the selected object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor{0.9f, 0.86f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

 protected:
  void UpdateLook();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace tav
