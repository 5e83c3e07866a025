#pragma once
// Plays small clips on its object and the object's descendants, driven by
// bool and trigger parameters through a state machine. Everything is scene
// data, written inside the component element:
//
//   <Animator default="idle">
//     <bool name="Cicloo" value="true"/>           declared parameters (optional;
//     <trigger name="isClose"/>                     setting an undeclared one declares it)
//     <clip name="close" length="0.4">              one-shot; loop="true" repeats
//       <track property="scale" keys="0:1,1,1; 0.4:0.1,0.1,1"/>
//       <track property="alpha" keys="0:1; 0.4:0"/>
//     </clip>
//     <clip name="blink" loop="true">
//       <track property="position" target="Pupil" relative="true" keys="0:0,0,0; 0.5:0,8,0; 1:0,0,0"/>
//       <track property="sprite" keys="0:Sprites/x/x_0; 0.2:Sprites/x/x_1"/>
//     </clip>
//     <state name="idle"/>                          no clip: the rest pose
//     <state name="close" clip="close"/>            stays at its last pose
//     <state name="pop" clip="pop" next="idle"/>    goes to "idle" when the one-shot ends
//     <state name="loop" clip="blink"/>
//     <transition to="close" trigger="isClose"/>    no from: from any state
//     <transition from="idle" to="loop" bool="Cicloo" is="true"/>
//     <transition from="loop" to="idle" bool="Cicloo" is="false"/>
//   </Animator>
//
// Tracks: property position | scale (x,y,z local) | rotation (z degrees) |
// color (r,g,b,a) | alpha | sprite (a resource path or "none") | variant (a
// suffix for the Image's variant: "~2" draws "eye_3~2" in place of "eye_3",
// empty the sprite itself; it steps like sprites and never changes the
// sprite the app reads back, so an eye can blink whatever eye is chosen) |
// pivot (x,y of
// the rectangle: with scale, squeezes a picture about a line other than its
// position, leaving the position to its owner) | active (1 shown, 0 hidden;
// steps like sprites, so a target can hide at the end of a slide and stay
// hidden in the state's last pose); colour, alpha
// and sprite act on the target's Image, else SpriteRenderer (colour and alpha
// also on a Text). target is a child path ("Eye/Pupil") below the animator's
// object. Keys "time:value; …" in time order; values in between are linear,
// sprites step. relative="true": position, rotation and pivot add to, scale and
// colour multiply, the value the property had when the clip took it over.
//
// Rest pose: when a state's clip starts animating a property, its current
// value is kept; when the machine enters a state whose clip does not animate
// it, that value is put back. Becoming active again (OnEnable) returns to the
// default state, so a panel shown again after its closing clip looks as
// before.
//
// Transitions are checked in document order once per Update; the first that
// holds fires (a trigger it names is consumed). Triggers stay set until
// consumed. A transition into the current state fires only on a trigger (and
// restarts the clip).
//
// An Animator without states logs "no animation detected" lines and does
// nothing else. Main thread only.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

namespace pugi {
class xml_node;
}

namespace tav {

class ComponentInfo;
class Image;
struct FieldInput;

class Animator : public Component {
 public:
  struct State {
    std::string name;
    int clip = -1;  // index into clips, -1: none
    std::string next;
  };
  struct Transition {
    std::string from;  // empty: any state
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
  };

  static void Describe(ComponentInfo& d);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  bool hasStates() const { return !states_.empty(); }
  // Name of the current state; empty without states.
  const std::string& currentState() const;
  // Seconds since the current state was entered.
  float stateTime() const { return time_; }
  // Whether the current state's one-shot clip has reached its end (false for
  // loops and states without a clip).
  bool finished() const;
  // Whether the current state plays a clip that still moves (a loop, or a
  // one-shot clip before its end).
  bool playing() const;
  // Seconds during which the pose stays as it is now (every track between
  // two equal keys): 0 while it moves, infinity when not playing. An idle
  // window sleeps that long. With a loop step, a looping clip's pose holds
  // until the next sample that differs.
  double SecondsPoseHolds() const;
  // Looping clips (idle animations: a flutter, a blink) are posed at
  // multiples of `seconds` of their own time only, so they change the
  // picture at most 1 / seconds times a second; 0 (the default) poses them
  // every frame. One-shot clips (a panel opening) always move every frame.
  // For all animators; the window loop sets it from the window's focus.
  static void SetLoopStep(double seconds);
  static double loopStep();

  // Reads the XML form above from the component element; false with a message.
  bool Load(const pugi::xml_node& element, std::string& err);

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  struct Base {
    Ref<GameObject> object;
    AnimProperty property;
    float v[4];
    Quat rotation;
    SpritePtr sprite;
    std::string text;
    // Variant tracks: the sprite whose variants were last asked to decode.
    mutable const Sprite* warmed = nullptr;
  };
  static bool LoadOnce(Animator& a, const FieldInput& in, std::string& err);
  int FindState(const std::string& name) const;
  void Enter(int state);
  void Apply(float t);
  void CheckTransitions();
  // The time of a looping clip the pose is taken at: time_ within the clip,
  // down to a multiple of the loop step.
  float LoopTime(const AnimClip& clip) const;
  bool Holds(const Transition& tr) const;
  void NoAnimation(const std::string& what) const;
  GameObject* Target(const std::string& path) const;
  Base* FindBase(GameObject* go, AnimProperty p);
  Base Capture(GameObject* go, AnimProperty p) const;
  void Restore(const Base& b) const;
  static void WarmVariants(const Image& img, const AnimTrack& tr, const Base& base);
  void Write(GameObject* go, const AnimTrack& tr, const Base& base, const float v[4], float t) const;

  std::vector<AnimClip> clips_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string defaultState_;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;  // declared
  std::set<std::string> pending_;   // set and not yet consumed
  std::vector<Base> owned_;
  int current_ = -1;
  float time_ = 0;
  bool loaded_ = false;
};

}  // namespace tav
