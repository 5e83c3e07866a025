#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "platform/log/Log.h"
#include "platform/render/Prefetch.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace tav {

namespace {
bool ParseBoolText(const std::string& s, bool& out) {
  if (s == "true" || s == "1")
    out = true;
  else if (s == "false" || s == "0")
    out = false;
  else
    return false;
  return true;
}

// Returns a pointer into the component, so writing through it recolours the object directly. If an
// object has several of these components, only the first in this order is animated; capture,
// restore and write all use this lookup and so agree on which one.
Color* ColorOf(GameObject* go) {
  if (auto* i = go->GetComponent<Image>()) return &i->color;
  if (auto* s = go->GetComponent<SpriteRenderer>()) return &s->color;
  if (auto* t = go->GetComponent<Text>()) return &t->color;
  return nullptr;
}

SpritePtr* SpriteSlot(GameObject* go) {
  if (auto* i = go->GetComponent<Image>()) return &i->sprite;
  if (auto* s = go->GetComponent<SpriteRenderer>()) return &s->sprite;
  return nullptr;
}
}  // namespace

// Once an image shows a sprite new to the track, the variants its keys name
// are decoded in the background, so the first poses of a blink are ready
// when they come.
void Animator::WarmVariants(const Image& img, const AnimTrack& tr, const Base& base) {
  if (!img.sprite || base.warmed == img.sprite.get()) return;
  base.warmed = img.sprite.get();
  std::vector<SpritePtr> poses;
  for (const AnimKey& k : tr.keys)
    if (!k.text.empty())
      if (SpritePtr v = Resources::LoadVariant(*img.sprite, k.text)) poses.push_back(std::move(v));
  PrefetchSprites(poses);
}

// Every child element kind of the XML form routes here; the whole element is
// read the first time, so the order of the elements does not matter.
bool Animator::LoadOnce(Animator& a, const FieldInput& in, std::string& err) {
  // Describe registers this handler for several element names, so it runs again for later
  // children; without this test the whole definition would be rebuilt for each.
  if (a.loaded_) return true;
  if (!in.node) {
    err = "the animator's clips and states are child elements";
    return false;
  }
  return a.Load(*in.node, err);
}

void Animator::Describe(ComponentInfo& d) {
  for (const char* child : {"clip", "state", "transition", "bool", "trigger"}) d.FieldFn<Animator>(child, LoadOnce);
  d.FieldFn<Animator>("default", [](Animator& a, const FieldInput& in, std::string& err) {
    // The definition has to be loaded before the name can be checked against its states.
    if (!LoadOnce(a, in, err)) return false;
    a.defaultState_ = in.text;
    if (!a.states_.empty() && a.FindState(in.text) < 0) {
      err = "no state \"" + in.text + "\" for default";
      return false;
    }
    return true;
  });
}

// Reads in dependency order: clips before the states that name them, and states before the
// transitions that join them. The first error stops the load with a message in err, leaving what
// was read up to then.
bool Animator::Load(const pugi::xml_node& el, std::string& err) {
  loaded_ = true;
  clips_.clear();
  states_.clear();
  transitions_.clear();
  for (pugi::xml_node p : el.children("bool")) {
    bool v = false;
    if (!ParseBoolText(p.attribute("value").as_string("false"), v)) {
      err = std::string("bool ") + p.attribute("name").value() + ": value must be true or false";
      return false;
    }
    bools_[p.attribute("name").value()] = v;
  }
  for (pugi::xml_node p : el.children("trigger")) triggers_.insert(p.attribute("name").value());

  for (pugi::xml_node c : el.children("clip")) {
    AnimClip clip;
    clip.name = c.attribute("name").value();
    if (clip.name.empty()) {
      err = "a clip needs a name";
      return false;
    }
    if (!ParseBoolText(c.attribute("loop").as_string("false"), clip.loop)) {
      err = "clip " + clip.name + ": loop must be true or false";
      return false;
    }
    for (pugi::xml_node t : c.children("track")) {
      AnimTrack tr;
      tr.target = t.attribute("target").value();
      if (!ParseAnimProperty(t.attribute("property").value(), tr.property)) {
        err = "clip " + clip.name + ": unknown property \"" + t.attribute("property").value() + "\"";
        return false;
      }
      if (!ParseBoolText(t.attribute("relative").as_string("false"), tr.relative)) {
        err = "clip " + clip.name + ": relative must be true or false";
        return false;
      }
      std::string e;
      if (!tr.ParseKeys(t.attribute("keys").value(), e)) {
        err = "clip " + clip.name + ": " + e;
        return false;
      }
      // Keys are in time order, so the last key is the track's end. Tracks ending at 0.5 and 1.2
      // give a length of 1.2.
      clip.length = std::max(clip.length, tr.keys.back().time);
      clip.tracks.push_back(std::move(tr));
    }
    // An explicit length replaces the computed one, longer or shorter. With keys ending at 1.2 and
    // a length of 2, the last pose is held for the remaining 0.8 seconds.
    if (auto len = c.attribute("length")) clip.length = len.as_float();
    // Looping takes the time modulo the length, which has no usable result for a length of 0.
    if (clip.length <= 0 && clip.loop) {
      err = "clip " + clip.name + ": a looping clip needs a length above 0";
      return false;
    }
    clips_.push_back(std::move(clip));
  }

  for (pugi::xml_node s : el.children("state")) {
    State st;
    st.name = s.attribute("name").value();
    st.next = s.attribute("next").value();
    if (st.name.empty()) {
      err = "a state needs a name";
      return false;
    }
    if (auto c = s.attribute("clip")) {
      // The search does not stop at a match, so among clips of the same name the last one is used.
      for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == c.value()) st.clip = static_cast<int>(i);
      if (st.clip < 0) {
        err = "state " + st.name + ": no clip \"" + c.value() + "\"";
        return false;
      }
    }
    states_.push_back(std::move(st));
  }
  // Checked in a second pass because a state may name one that is declared after it.
  for (const State& st : states_)
    if (!st.next.empty() && FindState(st.next) < 0) {
      err = "state " + st.name + ": no next state \"" + st.next + "\"";
      return false;
    }

  for (pugi::xml_node t : el.children("transition")) {
    Transition tr;
    tr.from = t.attribute("from").value();
    // An empty source stands for every state, so "any" and a missing attribute mean the same.
    if (tr.from == "any") tr.from.clear();
    tr.to = t.attribute("to").value();
    tr.trigger = t.attribute("trigger").value();
    tr.boolName = t.attribute("bool").value();
    if (FindState(tr.to) < 0 || (!tr.from.empty() && FindState(tr.from) < 0)) {
      err = "transition from \"" + tr.from + "\" to \"" + tr.to + "\": no such state";
      return false;
    }
    // A transition with neither condition would fire on the first check from its source state.
    if (tr.trigger.empty() && tr.boolName.empty()) {
      err = "transition to " + tr.to + " needs a trigger or a bool";
      return false;
    }
    if (!ParseBoolText(t.attribute("is").as_string("true"), tr.boolValue)) {
      err = "transition to " + tr.to + ": is must be true or false";
      return false;
    }
    // Names used by transitions count as declared parameters, so HasParameter finds them without a
    // bool or trigger element.
    if (!tr.trigger.empty()) triggers_.insert(tr.trigger);
    // emplace leaves an existing entry alone, so a starting value given by a bool element is not
    // reset to false.
    if (!tr.boolName.empty()) bools_.emplace(tr.boolName, false);
    transitions_.push_back(std::move(tr));
  }
  if (auto d = el.attribute("default")) defaultState_ = d.value();
  return true;
}

// ---- parameters

void Animator::NoAnimation(const std::string& what) const {
  Log::Write("Animator " + gameObject()->Path() + ": no animation detected (" + what + ")");
}

void Animator::SetBool(const std::string& name, bool value) {
  // The value is stored even when there are no states; SetTrigger, by contrast, drops the request
  // in that case.
  if (states_.empty()) NoAnimation("bool " + name);
  bools_[name] = value;
}

// An unknown name reads as false and is not added to the map.
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  if (states_.empty()) {
    NoAnimation("trigger " + name);
    return;
  }
  triggers_.insert(name);
  // The trigger stays pending across frames until a transition uses it or ResetTrigger removes it,
  // so it may be set before the state that reacts to it is reached.
  pending_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { pending_.erase(name); }

bool Animator::HasParameter(const std::string& name) const {
  return bools_.count(name) > 0 || triggers_.count(name) > 0;
}

const std::string& Animator::currentState() const {
  // A static empty string lets the method return a reference even when no state has been entered.
  static const std::string kNone;
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNone;
}

bool Animator::finished() const {
  if (current_ < 0) return false;
  const int c = states_[static_cast<size_t>(current_)].clip;
  if (c < 0) return false;
  const AnimClip& clip = clips_[static_cast<size_t>(c)];
  return !clip.loop && time_ >= clip.length;
}

// A state without a clip is neither playing nor finished.
bool Animator::playing() const {
  if (current_ < 0) return false;
  const int c = states_[static_cast<size_t>(current_)].clip;
  return c >= 0 && !finished();
}

namespace {
double gLoopStep = 0;
}  // namespace

void Animator::SetLoopStep(double seconds) { gLoopStep = seconds > 0 ? seconds : 0; }
double Animator::loopStep() { return gLoopStep; }

float Animator::LoopTime(const AnimClip& clip) const {
  if (clip.length <= 0) return time_;
  const float t = std::fmod(time_, clip.length);
  if (gLoopStep <= 0) return t;
  const double step = gLoopStep;
  return static_cast<float>(std::floor(static_cast<double>(t) / step + 1e-6) * step);
}

double Animator::SecondsPoseHolds() const {
  if (!playing()) return std::numeric_limits<double>::infinity();
  const AnimClip& clip = clips_[static_cast<size_t>(states_[static_cast<size_t>(current_)].clip)];
  const float t = clip.loop ? LoopTime(clip) : time_;
  double holds = std::numeric_limits<double>::infinity();
  for (const AnimTrack& tr : clip.tracks) {
    const std::vector<AnimKey>& k = tr.keys;
    if (k.size() < 2) continue;
    size_t i = 0;
    while (i + 1 < k.size() && k[i + 1].time <= t) ++i;
    if (i + 1 >= k.size()) {
      if (clip.loop) holds = std::min(holds, static_cast<double>(clip.length - t));  // wraps to the first key
      continue;
    }
    const bool steps = tr.property == AnimProperty::Sprite || tr.property == AnimProperty::Variant;
    const bool same = tr.property == AnimProperty::Sprite    ? k[i].sprite == k[i + 1].sprite
                      : tr.property == AnimProperty::Variant ? k[i].text == k[i + 1].text
                                                             : std::equal(k[i].v, k[i].v + 4, k[i + 1].v);
    // Sprites and variants step at keys; numbers move between unequal keys.
    holds = std::min(holds, same || steps ? static_cast<double>(k[i + 1].time - t) : 0.0);
  }
  if (clip.loop && gLoopStep > 0 && clip.length > 0) {
    // Posed at samples only: the next change is the first sample after
    // this one at or past the end of the hold (the wrap is a sample too).
    const double now = std::fmod(static_cast<double>(time_), static_cast<double>(clip.length));
    const double next =
        std::min(static_cast<double>(t) + std::max(gLoopStep, std::ceil(holds / gLoopStep - 1e-6) * gLoopStep),
                 static_cast<double>(clip.length));
    return std::max(0.0, next - now);
  }
  return std::max(0.0, holds);
}

// Returns the first match, or -1, which Enter ignores.
int Animator::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

// ---- life cycle

void Animator::Start() {
  if (states_.empty()) NoAnimation("it has no states");
}

// Each enabling starts again from the default state, or from the first state when the default is
// empty or unknown.
void Animator::OnEnable() {
  if (states_.empty()) return;
  int d = FindState(defaultState_);
  Enter(d >= 0 ? d : 0);
}

void Animator::Update() {
  if (current_ < 0) return;
  CheckTransitions();
  time_ += Time::deltaTime();
  const State& st = states_[static_cast<size_t>(current_)];
  if (st.clip < 0) return;
  const AnimClip& clip = clips_[static_cast<size_t>(st.clip)];
  const bool done = !clip.loop && time_ >= clip.length;
  Apply(clip.loop ? LoopTime(clip) : std::min(time_, clip.length));
  if (done && !st.next.empty()) Enter(FindState(st.next));
}

// All the conditions given must hold together: the source state, the pending trigger and the
// bool's value.
bool Animator::Holds(const Transition& tr) const {
  if (!tr.from.empty() && tr.from != currentState()) return false;
  if (!tr.trigger.empty() && !pending_.count(tr.trigger)) return false;
  if (!tr.boolName.empty() && GetBool(tr.boolName) != tr.boolValue) return false;
  // Only a trigger re-enters the state the machine is in.
  if (tr.to == currentState() && tr.trigger.empty()) return false;
  return true;
}

void Animator::CheckTransitions() {
  for (const Transition& tr : transitions_) {
    if (!Holds(tr)) continue;
    // Only the trigger of the transition taken is used up; other pending triggers wait for a later
    // frame.
    if (!tr.trigger.empty()) pending_.erase(tr.trigger);
    Enter(FindState(tr.to));
    // At most one transition is taken per call, and tr order decides: the one listed first in the
    // XML wins when several hold.
    return;
  }
}

// ---- poses

GameObject* Animator::Target(const std::string& path) const {
  // Resolved by path on each use, so a missing child gives null and its track is skipped.
  return path.empty() ? gameObject() : gameObject()->FindChild(path);
}

Animator::Base* Animator::FindBase(GameObject* go, AnimProperty p) {
  for (Base& b : owned_)
    if (b.object == go && b.property == p) return &b;
  return nullptr;
}

Animator::Base Animator::Capture(GameObject* go, AnimProperty p) const {
  Base b{go, p, {0, 0, 0, 0}, {}, nullptr, {}};
  const Transform& t = go->transform();
  switch (p) {
    case AnimProperty::Position: {
      Vec3 v = t.localPosition();
      b.v[0] = v.x, b.v[1] = v.y, b.v[2] = v.z;
      break;
    }
    case AnimProperty::Scale: {
      Vec3 v = t.localScale();
      b.v[0] = v.x, b.v[1] = v.y, b.v[2] = v.z;
      break;
    }
    case AnimProperty::Rotation:
      b.rotation = t.localRotation();
      break;
    case AnimProperty::Pivot:
      b.v[0] = t.pivot().x, b.v[1] = t.pivot().y;
      break;
    case AnimProperty::Color:
    case AnimProperty::Alpha:
      if (Color* c = ColorOf(go)) b.v[0] = c->r, b.v[1] = c->g, b.v[2] = c->b, b.v[3] = c->a;
      break;
    case AnimProperty::Sprite:
      if (SpritePtr* s = SpriteSlot(go)) b.sprite = *s;
      break;
    case AnimProperty::Variant:
      if (auto* i = go->GetComponent<Image>()) b.text = i->variant;
      break;
    case AnimProperty::Active:
      b.v[0] = go->activeSelf() ? 1.0f : 0.0f;
      break;
  }
  return b;
}

void Animator::Restore(const Base& b) const {
  GameObject* go = b.object.get();
  if (!go) return;
  Transform& t = go->transform();
  switch (b.property) {
    case AnimProperty::Position:
      t.SetLocalPosition({b.v[0], b.v[1], b.v[2]});
      break;
    case AnimProperty::Scale:
      t.SetLocalScale({b.v[0], b.v[1], b.v[2]});
      break;
    case AnimProperty::Rotation:
      t.SetLocalRotation(b.rotation);
      break;
    case AnimProperty::Pivot:
      t.SetPivot({b.v[0], b.v[1]});
      break;
    case AnimProperty::Color:
      if (Color* c = ColorOf(go)) *c = {b.v[0], b.v[1], b.v[2], b.v[3]};
      break;
    case AnimProperty::Alpha:
      if (Color* c = ColorOf(go)) c->a = b.v[3];
      break;
    case AnimProperty::Sprite:
      if (SpritePtr* s = SpriteSlot(go)) *s = b.sprite;
      break;
    case AnimProperty::Variant:
      if (auto* i = go->GetComponent<Image>()) i->variant = b.text;
      break;
    case AnimProperty::Active:
      go->SetActive(b.v[0] >= 0.5f);
      break;
  }
}

void Animator::Write(GameObject* go, const AnimTrack& tr, const Base& base, const float v[4], float t) const {
  Transform& tf = go->transform();
  const bool rel = tr.relative;
  switch (tr.property) {
    case AnimProperty::Position:
      tf.SetLocalPosition(rel ? Vec3{base.v[0] + v[0], base.v[1] + v[1], base.v[2] + v[2]} : Vec3{v[0], v[1], v[2]});
      break;
    case AnimProperty::Scale:
      tf.SetLocalScale(rel ? Vec3{base.v[0] * v[0], base.v[1] * v[1], base.v[2] * v[2]} : Vec3{v[0], v[1], v[2]});
      break;
    case AnimProperty::Pivot:
      tf.SetPivot(rel ? Vec2{base.v[0] + v[0], base.v[1] + v[1]} : Vec2{v[0], v[1]});
      break;
    case AnimProperty::Rotation: {
      const Quat z = Quat::AngleAxis(v[0], {0, 0, 1});
      tf.SetLocalRotation(rel ? (base.rotation * z).Normalized() : z);
      break;
    }
    case AnimProperty::Color:
      if (Color* c = ColorOf(go)) {
        const Color k{v[0], v[1], v[2], v[3]};
        *c = rel ? Color{base.v[0], base.v[1], base.v[2], base.v[3]} * k : k;
      }
      break;
    case AnimProperty::Alpha:
      if (Color* c = ColorOf(go)) c->a = rel ? base.v[3] * v[0] : v[0];
      break;
    case AnimProperty::Sprite:
      if (SpritePtr* s = SpriteSlot(go)) *s = tr.SampleSprite(t);
      break;
    case AnimProperty::Variant:
      if (auto* i = go->GetComponent<Image>()) {
        i->variant = tr.SampleText(t);
        WarmVariants(*i, tr, base);
      }
      break;
    case AnimProperty::Active: {
      const bool on = tr.SampleActive(t);
      if (go->activeSelf() != on) go->SetActive(on);
      break;
    }
  }
}

void Animator::Enter(int state) {
  if (state < 0) return;
  current_ = state;
  time_ = 0;
  const int ci = states_[static_cast<size_t>(state)].clip;
  const AnimClip* clip = ci >= 0 ? &clips_[static_cast<size_t>(ci)] : nullptr;
  // Hand back what the new clip does not animate.
  std::vector<Base> keep;
  for (const Base& b : owned_) {
    bool animated = false;
    if (clip)
      for (const AnimTrack& tr : clip->tracks)
        if (b.property == tr.property && b.object == Target(tr.target)) animated = true;
    if (animated)
      keep.push_back(b);
    else
      Restore(b);
  }
  owned_ = std::move(keep);
  if (!clip) return;
  for (const AnimTrack& tr : clip->tracks) {
    GameObject* go = Target(tr.target);
    if (go && !FindBase(go, tr.property)) owned_.push_back(Capture(go, tr.property));
  }
  Apply(0);
}

void Animator::Apply(float t) {
  const int ci = states_[static_cast<size_t>(current_)].clip;
  if (ci < 0) return;
  for (const AnimTrack& tr : clips_[static_cast<size_t>(ci)].tracks) {
    GameObject* go = Target(tr.target);
    if (!go) continue;
    const Base* base = FindBase(go, tr.property);
    // A target that did not exist when the state was entered has no base, so it is left alone
    // until a later Enter captures one.
    if (!base) continue;
    float v[4];
    tr.Sample(t, v);
    Write(go, tr, *base, v, t);
  }
}

TAV_REGISTER_COMPONENT(Animator)

}  // namespace tav
