#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "platform/draw/Graphic.h"
#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace tav {

namespace {
Ref<EventSystem>& Current() {
  static Ref<EventSystem> c;
  return c;
}

// The point is in the object's own space, so rotated and scaled rectangles need no special care;
// the edges count as inside.
bool InRect(const Transform& t, Vec3 local) {
  const Vec2 mn = t.RectMin(), sz = t.size();
  return local.x >= mn.x && local.x <= mn.x + sz.x && local.y >= mn.y && local.y <= mn.y + sz.y;
}

// World-space bounding box of the object's rectangle: the area a RectMask2D
// clips its descendants to (the same box the renderer clips drawing to).
bool InsideMask(const Transform& t, const Affine& world, Vec2 p) {
  const Vec2 mn = t.RectMin(), mx = t.RectMin() + t.size();
  // Starts inverted so the first corner sets all four bounds. A 2 by 2 square turned by 45 degrees
  // gets a box reaching about 1.41 from its centre, larger than the square itself.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : {mn, Vec2{mx.x, mn.y}, Vec2{mn.x, mx.y}, mx}) {
    Vec3 w = world.Apply({c.x, c.y, 0});
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

// What a component type can be to the raycast, found once per type: a
// dynamic_cast per component and role is most of a raycast's cost otherwise.
enum : unsigned { kSelectable = 1, kDrag = 2, kScroll = 4, kGraphic = 8, kMask = 16 };
unsigned RolesOf(Component* c) {
  struct Kind {
    const std::type_info* type;
    unsigned roles;
  };
  static std::vector<Kind> kinds;
  const std::type_info* t = &typeid(*c);
  for (const Kind& k : kinds)
    if (k.type == t) return k.roles;
  // A type with no role is stored as 0 as well, so it too is tested only once.
  unsigned r = 0;
  if (dynamic_cast<Selectable*>(c)) r |= kSelectable;
  if (dynamic_cast<DragHandler*>(c)) r |= kDrag;
  if (dynamic_cast<ScrollHandler*>(c)) r |= kScroll;
  if (dynamic_cast<Graphic*>(c)) r |= kGraphic;
  if (dynamic_cast<RectMask2D*>(c)) r |= kMask;
  kinds.push_back({t, r});
  return r;
}

// Depth-first in scene order; every later hit replaces the earlier one, so
// the last drawn wins. World matrices are built on the way down.
struct RaycastWalk {
  Vec2 point;
  UiHit best;

  // The three handlers are passed by value: a child inherits the nearest one above it, and what a
  // child finds does not leak to its siblings.
  void Visit(GameObject* g, const Affine& parentWorld, Selectable* sel, DragHandler* drag, ScrollHandler* scroll) {
    const Affine world = parentWorld * g->transform().LocalMatrix();
    bool masks = false;
    Graphic* graphic = nullptr;
    for (const auto& up : g->components()) {
      Component* c = up.get();
      if (!c->IsAlive() || !c->enabled()) continue;
      const unsigned roles = RolesOf(c);
      if (!roles) continue;
      // Selectable and Graphic derive from Component alone; the handlers are
      // side interfaces and need the checked cast.
      if (roles & kSelectable) sel = static_cast<Selectable*>(c);
      // A handler that declines leaves the one inherited from an ancestor in force.
      if (roles & kDrag)
        if (auto* d = dynamic_cast<DragHandler*>(c); d->acceptsDrag()) drag = d;
      if (roles & kScroll)
        if (auto* sh = dynamic_cast<ScrollHandler*>(c); sh->acceptsScroll()) scroll = sh;
      if (roles & kGraphic)
        if (auto* gr = static_cast<Graphic*>(c); gr->raycastTarget) graphic = gr;
      if (roles & kMask) masks = true;
    }
    // Tested after the loop so that the order of components on the object does not matter. Under a
    // selectable that is not interactable the graphic is skipped, and an earlier hit behind it
    // stays.
    if (graphic && (!sel || sel->interactable)) {
      const Vec3 local = world.Inverse().Apply({point.x, point.y, 0});
      if (InRect(g->transform(), local)) best = {g, graphic, sel, drag, scroll};
    }
    // Comes after the object's own test because a mask limits its descendants only.
    if (masks && !InsideMask(g->transform(), world, point)) return;
    for (const auto& ch : g->children())
      if (ch->activeSelf() && !ch->destroyed()) Visit(ch.get(), world, sel, drag, scroll);
  }
};

// Returns null when no touch has finger 0, so the caller must check it.
const Touch* PrimaryTouch() {
  for (const Touch& t : Input::touches())
    if (t.fingerId == 0) return &t;
  return nullptr;
}
}  // namespace

void EventSystem::Describe(ComponentInfo& d) { d.Field("dragThreshold", &EventSystem::dragThreshold); }

EventSystem* EventSystem::current() { return Current().get(); }

EventSystem& EventSystem::Ensure() {
  if (EventSystem* es = current()) return *es;
  GameObject* go = Scene::Current().CreateObject("EventSystem");
  return go->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
  Current() = this;
  // A hook_ of 0 means no hook; the test keeps Process from being registered twice.
  if (!hook_) hook_ = gameObject()->scene()->AddHook(Scene::Phase::PreUpdate, [this] { Process(); });
}

void EventSystem::OnDisable() {
  if (hook_) gameObject()->scene()->RemoveHook(hook_);
  hook_ = 0;
  CancelPress();
  pointerTracking_ = false;
  // Another instance may have been enabled since and taken over, in which case it stays current.
  if (Current() == this) Current().reset();
}

void EventSystem::OnDestroy() {
  if (hook_) gameObject()->scene()->RemoveHook(hook_);
  hook_ = 0;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  // Stored before OnDeselect runs, so a handler that reads or changes the selection sees the new
  // state.
  selected_ = go;
  if (old)
    if (auto* s = old->GetComponent<Selectable>()) s->OnDeselect();
  // OnDeselect may have changed the selection itself.
  if (go && selected_ == go)
    if (auto* s = go->GetComponent<Selectable>()) s->OnSelect();
}

UiHit EventSystem::Raycast(Vec2 canvasPoint) const {
  RaycastWalk w{canvasPoint, {}};
  const Affine identity;
  for (const auto& r : gameObject()->scene()->roots())
    if (r->activeSelf() && !r->destroyed()) w.Visit(r.get(), identity, nullptr, nullptr, nullptr);
  // A selectable that is disabled or whose object is inactive cannot be hit
  // (it would not have been visited), but one that is merely not
  // interactable was passed over above.
  return w.best;
}

bool EventSystem::Reachable(Selectable& s, const char* what) const {
  if (s.IsInteractable()) return true;
  Log::Write(
      std::string("EventSystem: cannot ") + what + " " + s.gameObject()->Path() +
      (s.gameObject()->activeInHierarchy() ? (s.enabled() ? ": not interactable" : ": disabled") : ": inactive"));
  return false;
}

void EventSystem::Click(Selectable& s) {
  // Selecting runs other handlers, which may destroy s; the reference shows whether it is still
  // there.
  Ref<Selectable> keep = &s;
  SetSelectedGameObject(s.gameObject());
  if (keep) s.OnPointerClick();
}

Selectable* EventSystem::pressedSelectable() const { return pressed_.get(); }

// Ends the gesture without a click. A running drag gets its OnEndDrag at the last known point, so
// a handler that saw a beginning also sees an end if it is still alive.
void EventSystem::CancelPress() {
  if (Selectable* s = pressed_.get()) s->OnPressCanceled();
  pressed_.reset();
  if (dragging_ && dragComponent_ && drag_) drag_->OnEndDrag(lastPoint_);
  dragging_ = false;
  drag_ = nullptr;
  dragComponent_.reset();
}

bool EventSystem::Press(Button& button) {
  if (!Reachable(button, "press")) return false;
  Click(button);
  return true;
}

bool EventSystem::PressObject(GameObject* go) {
  if (!go) return false;
  auto* s = go->GetComponent<Selectable>();
  if (!s) {
    Log::Write("EventSystem: " + go->Path() + " has nothing to press");
    return false;
  }
  if (!Reachable(*s, "press")) return false;
  Click(*s);
  return true;
}

bool EventSystem::SetText(InputField& field, const std::string& text) {
  if (!Reachable(field, "type into")) return false;
  field.SetText(text);
  field.EndEdit();
  return true;
}

bool EventSystem::Choose(Dropdown& dropdown, int index) {
  if (!Reachable(dropdown, "choose in")) return false;
  // An open list is closed first; SetValue then clamps the index and notifies only on a change.
  dropdown.Hide();
  dropdown.SetValue(index);
  return true;
}

bool EventSystem::SetToggle(Toggle& toggle, bool on) {
  if (!Reachable(toggle, "toggle")) return false;
  toggle.SetIsOn(on);
  return true;
}

void EventSystem::UpdateHover() {
  // A pointer that moves with nothing held is a mouse (a finger only moves
  // while it touches): the selectable under it shows its hover state until
  // the pointer leaves it or presses.
  const Vec2 at = Input::pointerPosition();
  const bool held = Input::pointerHeld() || Input::pointerDown() || Input::pointerUp();
  const bool moved = hoverSeen_ && (at.x != hoverLast_.x || at.y != hoverLast_.y);
  hoverSeen_ = true;
  hoverLast_ = at;
  if (held)
    hovering_ = false;
  else if (moved)
    hovering_ = true;
  Selectable* now = hovering_ ? Raycast(Screen::ScreenToCanvas(at)).selectable : nullptr;
  Selectable* before = hovered_.get();
  if (now == before) return;
  if (before) before->SetHovered(false);
  hovered_ = now;
  if (now) now->SetHovered(true);
}

void EventSystem::Process() {
  const float wheel = Input::scrollDelta();
  // Runs before the early return, since hovering needs neither a press nor the wheel.
  UpdateHover();
  if (!Input::pointerDown() && !pointerTracking_ && wheel == 0) return;
  const Vec2 p = Screen::ScreenToCanvas(Input::pointerPosition());

  if (Input::pointerDown()) {
    // A press left over from before is closed properly before its state is overwritten.
    CancelPress();
    const UiHit hit = Raycast(p);
    pressed_ = hit.selectable;
    drag_ = hit.drag;
    // DragHandler is a side interface, so the handler's lifetime is followed through its
    // component; drag_ is used only while this reference holds.
    dragComponent_ = dynamic_cast<Component*>(hit.drag);
    pressPoint_ = lastPoint_ = p;
    pointerTracking_ = true;
    dragging_ = false;
    SetSelectedGameObject(hit.selectable ? hit.selectable->gameObject() : nullptr);
    if (Selectable* s = pressed_.get()) s->OnPointerDown(p);
  }

  // Not an else branch: a pointer that goes down and up within one frame passes through all the
  // stages and still clicks.
  if (pointerTracking_ && (Input::pointerHeld() || Input::pointerUp())) {
    DragHandler* d = dragComponent_ ? drag_ : nullptr;
    if (!dragging_ && d && d->acceptsDrag()) {
      // A negative threshold from the handler selects the event system's own.
      const float threshold = d->dragThreshold() >= 0 ? d->dragThreshold() : dragThreshold;
      const Vec2 moved = p - pressPoint_;
      // With a threshold of 10, a move of (6, 8) is exactly 10 and still a press; (9, 8) is about
      // 12 and starts the drag.
      if (std::sqrt(moved.x * moved.x + moved.y * moved.y) > threshold) {
        dragging_ = true;
        if (Selectable* s = pressed_.get()) s->OnPressCanceled();
        // Forgetting the selectable is what keeps the release after a drag from clicking it.
        pressed_.reset();
        d->OnBeginDrag(pressPoint_);
        // Makes the first OnDrag cover the whole way from the press: from x 100 to 112 its delta
        // is 12, so the distance spent on the threshold is not lost.
        lastPoint_ = pressPoint_;
      }
    }
    d = dragComponent_ ? drag_ : nullptr;  // a handler may destroy itself
    if (dragging_ && d && !(p == lastPoint_)) d->OnDrag(p, p - lastPoint_);
    lastPoint_ = p;
  }

  if (Input::pointerUp() && pointerTracking_) {
    pointerTracking_ = false;
    const Touch* t = PrimaryTouch();
    // A touch the system cancelled still releases the press but must not click.
    const bool canceled = t && t->phase == TouchPhase::Canceled;
    if (dragging_) {
      if (dragComponent_ && drag_) drag_->OnEndDrag(p);
    } else if (Selectable* s = pressed_.get()) {
      s->OnPointerUp();
      // A click needs the release to hit the same selectable as the press, so sliding off before
      // letting go abandons it.
      if (!canceled && s->IsInteractable() && Raycast(p).selectable == s) Click(*s);
    }
    pressed_.reset();
    dragging_ = false;
    drag_ = nullptr;
    dragComponent_.reset();
  }

  // Handled apart from the press state, so the wheel also scrolls during a press; the nearest
  // accepting handler at or above the hit object gets it.
  if (wheel != 0)
    if (ScrollHandler* sh = Raycast(p).scroll) sh->OnScroll(wheel);
}

TAV_REGISTER_COMPONENT(EventSystem)

}  // namespace tav
