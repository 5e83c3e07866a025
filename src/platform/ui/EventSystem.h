#pragma once
// Turns the primary pointer into presses, clicks, drags and wheel scrolls
// for the UI, and keeps the selected object.
//
// One instance is current (the last one enabled; EventSystem::current()). A
// scene may carry one (<EventSystem dragThreshold="20"/>); otherwise the first
// selectable enabled creates a root object "EventSystem" with one.
// Each frame, before any Update (a Scene PreUpdate hook), it reads Input:
//   pointer down  → raycast: the top-most hit is the last drawn (latest in
//                   scene order) graphic with raycastTarget, enabled, on an
//                   object active in the hierarchy, containing the point and
//                   not clipped away by a RectMask2D of an ancestor. Graphics
//                   whose nearest selectable (on the object or an ancestor)
//                   is not interactable are passed over, so such a button is
//                   never hit. The nearest selectable of the hit is pressed
//                   and becomes the selected object; a hit without one (a
//                   panel background) blocks what is under it and clears the
//                   selection.
//   pointer moves → once it is farther than the drag threshold from the
//                   press point, the nearest drag handler of the hit (a
//                   scroll view, a scroll bar) begins a drag and the press is
//                   cancelled: no click follows.
//   pointer up    → a press released over the same selectable without a drag
//                   is a click: the element becomes the selected object (again)
//                   and then runs its click (Button.onClick, a toggle flips, a
//                   drop-down opens).
//   wheel         → the nearest scroll handler of the hit under the pointer.
//   mouse hover   → a pointer moving with nothing held puts the selectable
//                   under it in its hover state (Selectable::SetHovered).
//
// Scripts and the scenario driver use Press / PressObject, which select and
// click exactly as a tap would, and SetText / Choose / SetToggle.
// Main thread only.
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace tav {

class Button;
class ComponentInfo;
class Dropdown;
class Graphic;
class InputField;
class Selectable;
class Toggle;

struct UiHit {
  GameObject* object = nullptr;  // owner of the hit graphic; nullptr: nothing hit
  Graphic* graphic = nullptr;
  Selectable* selectable = nullptr;  // nearest on the object or an ancestor
  DragHandler* drag = nullptr;
  ScrollHandler* scroll = nullptr;
};

class EventSystem : public Component {
 public:
  static void Describe(ComponentInfo& d);

  // The current event system, nullptr when none is enabled.
  static EventSystem* current();
  // The current one, or a new root object "EventSystem" carrying one.
  static EventSystem& Ensure();

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object and selects the new one (OnDeselect / OnSelect
  // of their selectables); nullptr clears the selection.
  void SetSelectedGameObject(GameObject* go);

  // Top-most element under a canvas point, as a press would find it.
  UiHit Raycast(Vec2 canvasPoint) const;

  // ---- scripted input. Each returns false (and logs why) when a tap would
  // not reach the element: inactive, disabled or not interactable.
  // Selects the button and runs its onClick.
  bool Press(Button& button);
  // The same for the first selectable on `go` (a toggle flips, a drop-down
  // opens, an input field takes the focus).
  bool PressObject(GameObject* go);
  // Sets an input field's text as if typed and confirmed: onValueChanged (when
  // it changed), then onEndEdit.
  bool SetText(InputField& field, const std::string& text);
  // Picks option `index` (clamped) of a drop-down; onValueChanged when it changed.
  bool Choose(Dropdown& dropdown, int index);
  // Sets a toggle; onValueChanged when it changed.
  bool SetToggle(Toggle& toggle, bool on);

  // Handles this frame's pointer input (normally run by the PreUpdate hook).
  void Process();
  // The selectable held down by the pointer (pressed, not yet released or
  // dragged), or nullptr.
  Selectable* pressedSelectable() const;
  // Ends the current press without a click (a long press that did something
  // else, for example).
  void CancelPress();

  // Canvas units the pointer travels before a press turns into a drag.
  float dragThreshold = 20;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Reachable(Selectable& s, const char* what) const;
  void Click(Selectable& s);
  void UpdateHover();

  Ref<GameObject> selected_;
  Ref<Selectable> hovered_;
  Vec2 hoverLast_;
  bool hoverSeen_ = false, hovering_ = false;
  Ref<Selectable> pressed_;
  Ref<Component> dragComponent_;  // the component behind drag_, for liveness
  DragHandler* drag_ = nullptr;
  Vec2 pressPoint_, lastPoint_;
  bool pointerTracking_ = false;
  bool dragging_ = false;
  int hook_ = 0;
};

}  // namespace tav
