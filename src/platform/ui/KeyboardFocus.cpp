#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>
#include <sstream>

#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardFocus_Box.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"

namespace tav {

namespace {

KeyboardFocus*& Live() {
  static KeyboardFocus* live = nullptr;
  return live;
}

using focus::BoxOf;
using focus::WorldBox;

// Depth-first scene order of every object (parents before children).
int SceneOrder(const GameObject* target) {
  int i = 0, found = -1;
  std::vector<const GameObject*> pila;
  const auto& roots = Scene::Current().roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) pila.push_back(it->get());
  while (!pila.empty() && found < 0) {
    const GameObject* g = pila.back();
    pila.pop_back();
    if (g == target) found = i;
    ++i;
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) pila.push_back(it->get());
  }
  return found;
}

void Collect(const GameObject& go, std::vector<Selectable*>& out) {
  if (go.destroyed() || !go.activeInHierarchy()) return;
  for (Selectable* s : go.GetComponents<Selectable>())
    if (s->IsInteractable() && !dynamic_cast<Scrollbar*>(s)) {
      out.push_back(s);
      break;
    }
  for (const auto& ch : go.children()) Collect(*ch, out);
}

bool ReadRegion(const pugi::xml_node& n, LoadContext& ctx, std::vector<KeyboardFocus::Region>& regions, bool dialog,
                std::string& err) {
  std::istringstream names(n.attribute("roots").value());
  std::vector<std::string> list;
  for (std::string s; names >> s;) list.push_back(s);
  if (list.empty()) {
    err = "region: roots names no object";
    return false;
  }
  const size_t ri = regions.size();
  regions.push_back({});
  regions.back().roots.resize(list.size());
  regions.back().pressOnMove = n.attribute("pressOnMove").as_bool();
  regions.back().wrap = n.attribute("wrap").as_bool();
  regions.back().start = n.attribute("start").as_bool();
  regions.back().dialog = dialog;
  for (size_t i = 0; i < list.size(); ++i)
    ctx.ResolveLater(list[i], [&regions, ri, i](GameObject* go) { regions[ri].roots[i] = go; });
  return true;
}

}  // namespace

void KeyboardFocus::Describe(ComponentInfo& d) {
  d.Field("ringColor", &KeyboardFocus::ringColor)
      .Field("innerColor", &KeyboardFocus::innerColor)
      .Field("width", &KeyboardFocus::width)
      .Field("roundSprites", &KeyboardFocus::roundSprites)
      .Method("Next", &KeyboardFocus::Next)
      .Method("Previous", &KeyboardFocus::Previous)
      .Method("Move", &KeyboardFocus::Move)
      .Method("Activate", &KeyboardFocus::Activate)
      .Method("Hide", &KeyboardFocus::Hide)
      .FieldFn<KeyboardFocus>("region", [](KeyboardFocus& kf, const FieldInput& in, std::string& err) {
        if (!in.node || !in.ctx) {
          err = "regions are <region> elements";
          return false;
        }
        for (pugi::xml_node n : in.node->children("region"))
          if (!ReadRegion(n, *in.ctx, kf.regions_, n.attribute("dialog").as_bool(), err)) return false;
        return true;
      });
}
TAV_REGISTER_COMPONENT(KeyboardFocus)

KeyboardFocus* KeyboardFocus::Instance() { return Live(); }

void KeyboardFocus::OnEnable() {
  Graphic::OnEnable();
  raycastTarget = false;
  Live() = this;
}

void KeyboardFocus::OnDisable() {
  if (Live() == this) Live() = nullptr;
  Graphic::OnDisable();
}

GameObject* KeyboardFocus::focused() const { return focused_.get(); }

std::vector<Selectable*> KeyboardFocus::Controls(const Region& r) const {
  std::vector<Selectable*> out;
  for (const auto& root : r.roots)
    if (GameObject* g = root.get()) Collect(*g, out);
  return out;
}

int KeyboardFocus::ActiveDialog() const {
  int best = -1, bestOrder = -1;
  for (size_t i = 0; i < regions_.size(); ++i) {
    const Region& r = regions_[i];
    if (!r.dialog) continue;
    for (const auto& root : r.roots) {
      GameObject* g = root.get();
      if (!g || !g->activeInHierarchy()) continue;
      const int order = SceneOrder(g);
      if (order > bestOrder) {
        bestOrder = order;
        best = static_cast<int>(i);
      }
    }
  }
  return best;
}

int KeyboardFocus::RegionOf(const GameObject* go) const {
  if (!go) return -1;
  for (size_t i = 0; i < regions_.size(); ++i)
    for (const auto& root : regions_[i].roots)
      if (GameObject* g = root.get(); g && (g == go || go->IsDescendantOf(g))) return static_cast<int>(i);
  return -1;
}

bool KeyboardFocus::Usable(const GameObject* go, const Region& r) const {
  if (!go || go->destroyed() || !go->activeInHierarchy()) return false;
  for (Selectable* s : Controls(r))
    if (s->gameObject() == go) return true;
  return false;
}

void KeyboardFocus::Focus(Selectable& s, int region) {
  focused_ = s.gameObject();
  // Leaving a text field being typed in ends the typing.
  if (EventSystem* es = EventSystem::current())
    if (GameObject* sel = es->currentSelectedGameObject();
        sel && sel != s.gameObject() && sel->GetComponent<InputField>())
      es->SetSelectedGameObject(nullptr);
  regions_[static_cast<size_t>(region)].last = s.gameObject();
  // A control inside a scroll view is brought into sight.
  for (GameObject* g = s.gameObject()->parent(); g; g = g->parent())
    if (auto* sr = g->GetComponent<ScrollRect>()) {
      sr->ScrollIntoView(*s.gameObject());
      break;
    }
}

void KeyboardFocus::EnterRegion(int region, bool fromEnd) {
  Region& r = regions_[static_cast<size_t>(region)];
  const auto controls = Controls(r);
  if (controls.empty()) return;
  GameObject* pick = nullptr;
  if (Usable(r.last.get(), r)) pick = r.last.get();
  EventSystem* es = EventSystem::current();
  if (GameObject* sel = es ? es->currentSelectedGameObject() : nullptr; Usable(sel, r) && (!pick || r.pressOnMove))
    pick = sel;
  Selectable* s = fromEnd ? controls.back() : controls.front();
  for (Selectable* c : controls)
    if (c->gameObject() == pick) s = c;
  Focus(*s, region);
}

// An open drop-down list is a dialog of its own while it is open: its
// options (not the blocker behind them), the chosen one focused first.
void KeyboardFocus::FollowPopup() {
  if (popupOf_ && !popupOf_->isExpanded()) {
    if (!regions_.empty() && regions_.back().popup) regions_.pop_back();
    if (dialog_ >= static_cast<int>(regions_.size())) dialog_ = -1;
    focused_ = popupOf_->gameObject();
    popupOf_.reset();
  }
  GameObject* f = focused();
  Dropdown* d = f ? f->GetComponent<Dropdown>() : nullptr;
  if (popupOf_ || !d || !d->isExpanded() || !d->list()) return;
  Region popup;
  popup.dialog = popup.popup = true;
  for (const auto& ch : d->list()->children())
    if (ch->name() != "Blocker") popup.roots.push_back(ch.get());
  const size_t chosen = static_cast<size_t>(std::max(0, d->value()));
  if (chosen < popup.roots.size()) popup.last = popup.roots[chosen];
  popupOf_ = d;
  regions_.push_back(std::move(popup));
  // The list was put last under its top ancestor: the ring goes after it.
  if (GameObject* me = gameObject(); me->parent() && me->parent() == d->list()->parent())
    me->SetSiblingIndex(me->parent()->childCount() - 1);
}

bool KeyboardFocus::Settle() {
  FollowPopup();
  const int dialog = ActiveDialog();
  if (dialog >= 0) {
    if (dialog_ != dialog) {
      if (dialog_ < 0) beforeDialog_ = focused_;
      dialog_ = dialog;
      EnterRegion(dialog, false);
    } else if (!Usable(focused_.get(), regions_[static_cast<size_t>(dialog)])) {
      EnterRegion(dialog, false);
    }
    return Usable(focused_.get(), regions_[static_cast<size_t>(dialog)]);
  }
  if (dialog_ >= 0) {
    dialog_ = -1;
    if (GameObject* back = beforeDialog_.get()) focused_ = back;
    beforeDialog_.reset();
  }
  const int now = RegionOf(focused_.get());
  if (now >= 0 && !regions_[static_cast<size_t>(now)].dialog &&
      Usable(focused_.get(), regions_[static_cast<size_t>(now)]))
    return true;
  // Lost: the region it was in (if it still has controls), else the one of
  // the selected object (what the pointer pressed last), else the first one.
  EventSystem* es = EventSystem::current();
  if (const int sel = RegionOf(es ? es->currentSelectedGameObject() : nullptr);
      now < 0 && sel >= 0 && !regions_[static_cast<size_t>(sel)].dialog &&
      !Controls(regions_[static_cast<size_t>(sel)]).empty()) {
    EnterRegion(sel, false);
    return true;
  }
  if (now >= 0 && !regions_[static_cast<size_t>(now)].dialog && !Controls(regions_[static_cast<size_t>(now)]).empty()) {
    EnterRegion(now, false);
    return true;
  }
  for (size_t i = 0; i < regions_.size(); ++i)
    if (regions_[i].start && !regions_[i].dialog && !Controls(regions_[i]).empty()) {
      EnterRegion(static_cast<int>(i), false);
      return true;
    }
  for (size_t i = 0; i < regions_.size(); ++i)
    if (!regions_[i].dialog && !Controls(regions_[i]).empty()) {
      EnterRegion(static_cast<int>(i), false);
      return true;
    }
  focused_.reset();
  return false;
}

void KeyboardFocus::Step(int step) {
  if (!shown_) {
    shown_ = true;
    Settle();
    return;
  }
  if (!Settle()) return;
  if (dialog_ >= 0) {
    // Inside a dialog Tab walks its controls, round and round.
    const auto controls = Controls(regions_[static_cast<size_t>(dialog_)]);
    auto it =
        std::find_if(controls.begin(), controls.end(), [&](Selectable* s) { return s->gameObject() == focused(); });
    const int n = static_cast<int>(controls.size());
    const int at = it == controls.end() ? 0 : static_cast<int>(it - controls.begin());
    Focus(*controls[static_cast<size_t>(((at + step) % n + n) % n)], dialog_);
    return;
  }
  const int n = static_cast<int>(regions_.size());
  int at = RegionOf(focused());
  for (int k = 0; k < n; ++k) {
    at = ((at + step) % n + n) % n;
    const Region& r = regions_[static_cast<size_t>(at)];
    if (r.dialog || Controls(r).empty()) continue;
    EnterRegion(at, false);
    return;
  }
}

void KeyboardFocus::Move(int direction) {
  if (!shown_) {
    shown_ = true;
    Settle();
    return;
  }
  if (!Settle()) return;
  const int region = dialog_ >= 0 ? dialog_ : RegionOf(focused());
  if (region < 0) return;
  Region& r = regions_[static_cast<size_t>(region)];
  const WorldBox here = BoxOf(*focused());
  const Vec2 from = here.centre();
  const bool horizontal = direction == kLeft || direction == kRight;
  // Along: centre distance in the asked direction. Sideways: the gap between
  // the two boxes across it (none when they overlap, so a wide field's
  // neighbours below count as straight below), weighed more, with the
  // centres' offset to break ties.
  auto score = [&](const Selectable& s, float& along) {
    const WorldBox box = BoxOf(*s.gameObject());
    const Vec2 d = box.centre() - from;
    along = direction == kLeft ? -d.x : direction == kRight ? d.x : direction == kUp ? d.y : -d.y;
    const float lo = horizontal ? box.min.y : box.min.x, hi = horizontal ? box.max.y : box.max.x;
    const float hlo = horizontal ? here.min.y : here.min.x, hhi = horizontal ? here.max.y : here.max.x;
    const float gap = std::max(0.0f, std::max(lo - hhi, hlo - hi));
    return along + 2.5f * gap + 0.25f * std::fabs(horizontal ? d.y : d.x);
  };
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  const auto controls = Controls(r);
  for (Selectable* s : controls) {
    if (s->gameObject() == focused()) continue;
    float along = 0;
    const float sc = score(*s, along);
    if (along > 0.5f && sc < bestScore) bestScore = sc, best = s;
  }
  // Nothing ahead: a wrapping region comes round from its far end.
  if (!best && r.wrap)
    for (Selectable* s : controls) {
      float along = 0;
      const float sc = score(*s, along);
      if (along < -0.5f && sc < bestScore) bestScore = sc, best = s;
    }
  if (!best) return;
  Focus(*best, region);
  if (r.pressOnMove)
    if (EventSystem* es = EventSystem::current()) es->PressObject(best->gameObject());
}

void KeyboardFocus::Activate() {
  if (!shown_) {
    shown_ = true;
    Settle();
    return;
  }
  if (!Settle()) return;
  if (EventSystem* es = EventSystem::current()) es->PressObject(focused());
}

// Follows panels opening and closing between key presses.
// A pointer press puts the ring away and moves the focus to the pressed
// control, so the keys carry on from where the pointer was.
void KeyboardFocus::Update() {
  EventSystem* es = EventSystem::current();
  if (Selectable* p = es ? es->pressedSelectable() : nullptr) {
    shown_ = false;
    if (RegionOf(p->gameObject()) >= 0) focused_ = p->gameObject();
    return;
  }
  if (shown_) Settle();
}

}  // namespace tav
