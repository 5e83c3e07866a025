#pragma once
// Keyboard focus: one pressable control at a time holds it and a ring is
// drawn around it. The screen is cut into regions (groups of objects, each a
// list of roots); Next/Previous move between regions, Move goes to the
// nearest control in a direction inside the region, Activate presses the
// focused control as a tap would. While a dialog is shown (the latest shown
// in scene order when several are), it is the only region: focus cannot
// leave it, and Next/Previous walk its controls.
//
//   <KeyboardFocus ringColor="..." innerColor="..." width="5">
//     <region roots="barraSuperior"/>
//     <region roots="barraCategorias" pressOnMove="true"/>
//     <region roots="panelMenu" dialog="true"/>
//   </KeyboardFocus>
//
// Controls are the interactable selectables (buttons, toggles, fields,
// drop-downs; not scroll bars) active under a region's roots. pressOnMove:
// moving onto a control presses it (a bar of tabs whose focus is the open
// tab). wrap: a move with nothing ahead comes round from the far end. Entering a region focuses the control last
// focused there, or the selected object of the EventSystem when it lies in the region, or the first control. A control
// inside a scroll view is scrolled into view when it takes the focus.
//
// The ring is hidden until the first call (a keyboard user's first Tab or
// arrow shows it where the focus is, without moving it); a pointer press
// or Hide() puts it away, a press also moving the focus to what it pressed. When the focused control goes away
// (its panel closed), focus goes back to the control that had it before
// the dialog opened, or into the region of the EventSystem's selected
// object, or the start region (start="true"), or the first with controls.
//
// An open drop-down's list holds the focus like a dialog until it closes;
// the focus then goes back to the drop-down.
//
// The ring follows the control's shape: round (an ellipse in its box) when
// the control's picture is one of `roundSprites` (sprite names, e.g. a round
// button's), else the box.
//
// Draw this object last (the last root of the scene) so the ring lies over
// everything. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/draw/Graphic.h"
#include "platform/math/Math.h"
#include "platform/scene/Object.h"

namespace tav {

class ComponentInfo;
class GameObject;
class Dropdown;
class Selectable;

class KeyboardFocus : public Graphic {
 public:
  enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

  static void Describe(ComponentInfo& d);
  // The enabled instance, nullptr when none.
  static KeyboardFocus* Instance();

  struct Region {
    std::vector<Ref<GameObject>> roots;
    bool pressOnMove = false;
    bool wrap = false;   // a move past the last control comes round to the first
    bool start = false;  // where the focus goes first when nothing else says
    bool popup = false;  // an open drop-down's list, added while it is open
    bool dialog = false;
    Ref<GameObject> last;  // the control last focused here
  };

  // Each shows the ring first; only with the ring already shown does it move.
  void Next() { Step(+1); }
  void Previous() { Step(-1); }
  void Move(int direction);
  // Presses the focused control (shows the ring when it was hidden).
  void Activate();
  void Hide() { shown_ = false; }

  bool shown() const { return shown_; }
  GameObject* focused() const;
  // A region's controls, in scene order.
  std::vector<Selectable*> Controls(const Region& r) const;
  const std::vector<Region>& regions() const { return regions_; }

  void Draw(DrawContext& ctx) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  Color ringColor{0.42f, 0.2f, 0.55f, 1};
  Color innerColor{1, 1, 1, 1};
  float width = 5;
  std::vector<std::string> roundSprites;

 private:
  void Step(int step);
  bool IsRound(const GameObject& go) const;
  // The region the focus belongs to now: the topmost shown dialog, or the
  // region holding the focused control (or -1).
  int ActiveDialog() const;
  int RegionOf(const GameObject* go) const;
  bool Usable(const GameObject* go, const Region& r) const;
  // Makes sure focus is on a usable control; true when there is one.
  bool Settle();
  void FollowPopup();
  void Focus(Selectable& s, int region);
  void EnterRegion(int region, bool fromEnd);

  std::vector<Region> regions_;
  Ref<GameObject> focused_;
  Ref<GameObject> beforeDialog_;
  Ref<Dropdown> popupOf_;
  int dialog_ = -1;  // the dialog the focus was last trapped in
  bool shown_ = false;
};

}  // namespace tav
